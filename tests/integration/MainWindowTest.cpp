#include "GameFixture.h"

#include <QListWidget>
#include <QMainWindow>
#include <QTest>
#include <QWidget>

#include "app/MenuBar1.h"
#include "app/MessageWindow.h"
#include "runtime/Delegate.h"
#include "runtime/NewObject.h"
#include "support/RunLoopGuard.h"
#include "ui/QtWindow.h"
#include "window/CardCanvas.h"
#include "window/FudaCanvas.h"
#include "window/_wrapper_MyTimer.h"

using MainWindowTest = GameFixture;

TEST_F(MainWindowTest, NewWindowStartsZeroedWithItsArrays)
{
    auto fresh = RuntimeNewObject<KarutaWindowClass>();
    EXPECT_EQ(fresh->OdaiNum, 0);
    EXPECT_EQ(fresh->StartTime, 0.0);
    EXPECT_FALSE(fresh->GameStarted);
    EXPECT_EQ(fresh->shogo, "");
    EXPECT_EQ(fresh->FudaNum->Ubound(), 9);
    EXPECT_EQ(fresh->OdaiString->Ubound(), 99);
    EXPECT_EQ((*fresh->OdaiString)(99), "");
    EXPECT_EQ(fresh->Memory->Ubound(), 15);
    EXPECT_EQ((*fresh->Great)(9, 9), 0);
    EXPECT_THROW((*fresh->GTO)(10, 0), OutOfBoundsException);
}

TEST_F(MainWindowTest, AccessorReturnsTheOneLiveWindow)
{
    EXPECT_EQ(KarutaWindow(), window);
    EXPECT_EQ(window->MenuBar(), MenuBar1());
}

TEST_F(MainWindowTest, ClassRecordListsTheWindowsOperationsThenItsOwn)
{
    auto& record = KarutaWindowClass::StaticClassInfo();
    EXPECT_EQ(&record, &window->ClassInfo());
    EXPECT_EQ(record.classTable.size(), 36u + 58u);
    EXPECT_EQ(record.classTable[36], "KarutaWindow.Layout");
    EXPECT_EQ(record.classTable.back(), "Fuda");
    EXPECT_EQ(record.methods.size(), 40u + 58u);
    EXPECT_EQ(record.eventTable.size(), 34u);
    EXPECT_EQ(record.fields.size(), 23u);
    EXPECT_EQ(record.fields[22].typeText, "A2i8");
}

TEST_F(MainWindowTest, SlotsAreFoundByNameAndIndex)
{
    for (int64_t slot = 0; slot <= 9; ++slot) {
        auto frame = window->CardCanvas(slot);
        auto card = window->FudaCanvas(slot);
        ASSERT_NE(dynamic_cast<CardCanvas*>(frame.Get()), nullptr);
        ASSERT_NE(dynamic_cast<FudaCanvas*>(card.Get()), nullptr);
        EXPECT_EQ(frame->Index(), slot);
        EXPECT_EQ(card->Index(), slot);
        // The card lies wholly inside its frame.
        EXPECT_GE(card->Left(), frame->Left());
        EXPECT_LE(card->Left() + card->Width(), frame->Left() + frame->Width());
        EXPECT_GE(card->Top(), frame->Top());
        EXPECT_LE(card->Top() + card->Height(), frame->Top() + frame->Height());
    }
}

TEST_F(MainWindowTest, MenuItemsAreFoundThroughTheWindowsMenuBar)
{
    EXPECT_EQ(window->FileQuit(), MenuBar1()->_Lookup("FileQuit"));
    EXPECT_EQ(window->EditUndo()->Text(), "取り消し");
    EXPECT_EQ(window->UntitledMenu0()->Text(), "-");
    EXPECT_EQ(window->UntitledMenu5(), MenuBar1()->Child("UntitledMenu1")->Child("UntitledMenu5"));
}

// Its record's MenuBarVisible is 0: the window is its 570 x 510 content alone,
// while the shared bar stays its menu bar.
TEST_F(MainWindowTest, TheWindowShowsNoMenuBar)
{
    auto* shown = &window->Native();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    EXPECT_FALSE(window->MenuBarVisible());
    EXPECT_EQ(shown->menuWidget(), nullptr);
    EXPECT_EQ(shown->size(), QSize(570, 510));
    EXPECT_EQ(window->Native().Content()->size(), QSize(570, 510));
}

namespace {

QWidget* mainWindowShown = nullptr;

void PressQuitShortcut()
{
    QTest::keyClick(mainWindowShown, Qt::Key_Q, Qt::ControlModifier);
}

}

TEST_F(MainWindowTest, TheQuitShortcutEndsTheApplicationFromTheMainWindow)
{
    mainWindowShown = &window->Native();
    mainWindowShown->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindowShown));
    _RunFrameworkInitialization(RoutineEntry(&PressQuitShortcut));
    EXPECT_TRUE(RunLoopEndingOnItsOwn()) << "Ctrl+Q in the main window did not quit";
    EXPECT_EQ(RuntimeExit(), 0);
}

// 開始 is the window's default button.
TEST_F(MainWindowTest, ReturnInATextFieldStartsARound)
{
    auto* field = window->TimeField()->NativeWidget();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(window->GameStarted);
    EXPECT_EQ(window->KaisuField()->Text(), "1");
}

// OK is the message window's default button.
TEST_F(MainWindowTest, ReturnClosesTheMessageWindow)
{
    for (int round = 1; round <= 10; ++round)
        PlayRightRound(5.0);
    ASSERT_EQ(MessageWindowCount(), 1);
    QTest::keyClick(&MessageWindow()->Native(), Qt::Key_Return);
    EXPECT_EQ(MessageWindowCount(), 0);
}

TEST_F(MainWindowTest, ClickOnACardReachesTheHandlerWithItsSlot)
{
    PressStart();
    clock->Advance(2.5);
    auto slot = RightSlot();
    QTest::mouseClick(window->FudaCanvas(slot)->NativeWidget(), Qt::LeftButton, {}, QPoint(30, 60));
    EXPECT_FALSE(window->GameStarted);
    EXPECT_EQ(window->TotalPoint, 17);
}

TEST_F(MainWindowTest, ClickOnAFrameOutsideItsCardReachesNoHandler)
{
    PressStart();
    QTest::mouseClick(window->CardCanvas(RightSlot())->NativeWidget(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(window->GameStarted);
    EXPECT_EQ(window->ScoreFiled()->Text(), "0");
}

TEST_F(MainWindowTest, TimerTicksOnItsOwn)
{
    EXPECT_EQ(window->MyTimer()->Mode(), 2);
    EXPECT_EQ(window->MyTimer()->Period(), 1000);
    EXPECT_EQ(window->TimeField()->Text(), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->TimeField()->Text() == "0"; }, 5000));
}

TEST_F(MainWindowTest, ScreenshotShowsBackColourSeparatorAndSlots)
{
    auto* top = &window->Native();
    QImage shot = window->Native().Content()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.pixelColor(560, 200), QColor(255, 128, 0));
    EXPECT_NE(shot.pixelColor(10, 250), QColor(255, 128, 0)) << "separator line at y 249";
    auto frame = shot.pixelColor(24, 200);
    EXPECT_GT(frame.green(), frame.red()) << "green cloth on the frame of slot 0";
    EXPECT_NE(top, nullptr);
}

TEST_F(MainWindowTest, TheTitleBarAsksForTheCloseButtonOnly)
{
    auto flags = window->Native().windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << "without it the platform adds every button";
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(MainWindowTest, ListBoxesShowNoHorizontalScrollBar)
{
    for (auto list : { window->ListBox1(), window->ListBox2(), window->ListBox3(), window->ListBox4() }) {
        auto* shown = static_cast<QListWidget*>(list->NativeWidget());
        EXPECT_EQ(shown->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << list->Name();
        EXPECT_EQ(shown->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded) << list->Name();
    }
}

TEST_F(MainWindowTest, TimerLearnsItsWindowWhenRegistered)
{
    auto timer = Cast<_wrapper_MyTimer>(window->MyTimer());
    ASSERT_FALSE(timer.IsNil());
    EXPECT_EQ(timer->Window(), window);
}
