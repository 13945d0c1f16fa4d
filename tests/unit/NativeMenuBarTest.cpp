#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "runtime/Exceptions.h"
#include "runtime/NewObject.h"
#include "runtime/TestSeams.h"
#include "support/RunLoopGuard.h"
#include "ui/NativeMenuBar.h"

namespace {

class CountingItem : public MenuItem {
public:
    void PerformAction() override
    {
        ++actions;
        if (raises)
            throw NilObjectException("menu entry");
    }
    int actions = 0;
    bool raises = false;
};

template <class T = MenuItem>
Ref<T> NewItem(const std::string& name, const std::string& text, const char* shortcut = "")
{
    auto item = RuntimeNewObject<T>();
    item->SetName(name);
    item->SetText(text);
    if (text != "-")
        item->SetKeyboardShortcut(shortcut);
    return item;
}

QStringList Texts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (auto* action : actions)
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// The program's bar: untitled menus and entries around File and Edit.
class NativeMenuBar : public testing::Test {
protected:
    void SetUp() override
    {
        RuntimeResetForTesting();
        bar = RuntimeNewObject<MenuBar>();
        auto untitled = NewItem("UntitledMenu1", "");
        untitled->Append(NewItem("UntitledMenu5", ""));
        auto file = NewItem("FileMenu", "ファイル(&F)");
        quit = NewItem<QuitMenuItem>("FileQuit", "終了(&X)", "Cmd+Q");
        file->Append(quit);
        file->Append(NewItem("UntitledMenu4", ""));
        auto edit = NewItem("EditMenu", "編集(&E)");
        undo = NewItem<CountingItem>("EditUndo", "取り消し", "Cmd+Z");
        edit->Append(undo);
        edit->Append(NewItem("UntitledMenu0", "-"));
        edit->Append(NewItem("EditCut", "カット", "Cmd+X"));
        edit->Append(NewItem("EditClear", "クリア"));
        for (auto& menu : { untitled, file, edit, NewItem("UntitledMenu2", "") })
            bar->Append(menu);
        InstallNativeMenuBar(window, bar);
    }
    void TearDown() override { RuntimeResetForTesting(); }

    QMenu* Menu(int index) const { return window.menuBar()->actions().at(index)->menu(); }
    QAction* Entry(int menu, int entry) const { return Menu(menu)->actions().at(entry); }

    QMainWindow window;
    Ref<MenuBar> bar;
    Ref<QuitMenuItem> quit;
    Ref<CountingItem> undo;
};

TEST_F(NativeMenuBar, ShowsCaptionsAsTheyStandWithoutUntitledItems)
{
    EXPECT_EQ(Texts(window.menuBar()->actions()), (QStringList { "ファイル(&F)", "編集(&E)" }));
    EXPECT_EQ(Texts(Menu(0)->actions()), (QStringList { "終了(&X)" }));
    EXPECT_EQ(Texts(Menu(1)->actions()), (QStringList { "取り消し", "-", "カット", "クリア" }));
}

TEST_F(NativeMenuBar, ShortcutsUseControlAndBelongToTheWindow)
{
    EXPECT_EQ(Entry(0, 0)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(Entry(1, 2)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    EXPECT_TRUE(Entry(1, 3)->shortcut().isEmpty());
    EXPECT_TRUE(window.actions().contains(Entry(0, 0)));
    EXPECT_EQ(window.actions().size(), 4);
}

TEST_F(NativeMenuBar, InstallingAgainReplacesTheMenusAndShortcuts)
{
    InstallNativeMenuBar(window, bar);
    EXPECT_EQ(Texts(window.menuBar()->actions()), (QStringList { "ファイル(&F)", "編集(&E)" }));
    EXPECT_EQ(window.actions().size(), 4);

    InstallNativeMenuBar(window, Nil);
    EXPECT_TRUE(window.menuBar()->actions().isEmpty());
    EXPECT_TRUE(window.actions().isEmpty());
}

TEST_F(NativeMenuBar, ChoosingAnEntryRunsItsActionAndOutlivesTheProgramsReferences)
{
    auto* undoAction = Entry(1, 0);
    auto* item = undo.Get();
    bar.Reset();
    undo.Reset();
    undoAction->trigger();
    EXPECT_EQ(item->actions, 1);
}

TEST_F(NativeMenuBar, AnExceptionFromAnEntryGoesToTheReport)
{
    std::exception_ptr reported;
    RuntimeSetUnhandledExceptionReporter([&](std::exception_ptr exception) { reported = exception; });
    undo->raises = true;
    Entry(1, 0)->trigger();
    ASSERT_TRUE(reported);
    EXPECT_THROW(std::rethrow_exception(reported), NilObjectException);
}

TEST_F(NativeMenuBar, ShortcutWorksWhileTheBarIsHidden)
{
    window.menuBar()->hide();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undo->actions, 1);
}

TEST_F(NativeMenuBar, AWindowWithoutABarTakesTheShortcutsAlone)
{
    QMainWindow message;
    InstallMenuShortcuts(message, bar);
    EXPECT_EQ(message.menuWidget(), nullptr);
    QStringList shortcuts;
    for (auto* action : message.actions())
        shortcuts << action->shortcut().toString();
    EXPECT_EQ(shortcuts, (QStringList { "Ctrl+Q", "Ctrl+Z", "Ctrl+X" }));

    message.show();
    message.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&message));
    QTest::keyClick(&message, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undo->actions, 1);
}

TEST_F(NativeMenuBar, TheShortcutsAloneTakeAwayTheBarShownBefore)
{
    InstallMenuShortcuts(window, bar);
    EXPECT_EQ(window.menuWidget(), nullptr);

    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undo->actions, 1) << "the shortcut answers once, from the one installation left";
}

QAction* quitAction = nullptr;

TEST_F(NativeMenuBar, TheQuitEntryEndsTheRunningLoop)
{
    quitAction = Entry(0, 0);
    _RunFrameworkInitialization(RoutineEntry(+[] { quitAction->trigger(); }));
    EXPECT_TRUE(RunLoopEndingOnItsOwn());
    EXPECT_EQ(RuntimeExit(), 0);
}

}
