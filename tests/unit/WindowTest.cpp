#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QWidget>
#include <thread>

#include "layout/LayoutRecord.h"
#include "runtime/WeakRef.h"
#include "support/TestWindow.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/Listbox.h"
#include "ui/NativeMenuBar.h"
#include "ui/PushButton.h"
#include "ui/TextArea.h"
#include "ui/TextField.h"
#include "ui/Timer.h"

namespace {

class WindowTest : public WindowTestBase { };

Ref<Canvas> AddCanvas(TestWindow& window, const std::string& name, int64_t index = Control::kNoIndex)
{
    auto canvas = window.__New<Canvas>();
    canvas->SetIndex(index);
    canvas->Constructor();
    window._AddControl(name, canvas);
    return canvas;
}

template <class T>
Ref<T> Add(TestWindow& window, const std::string& name)
{
    auto control = window.__New<T>();
    if constexpr (std::is_base_of_v<RectControl, T>)
        control->Constructor();
    window._AddControl(name, control);
    return control;
}

// A bar with one menu, and in it an item whose shortcut counts its uses.
class CountingItem : public MenuItem {
public:
    void PerformAction() override { ++actions; }
    int actions = 0;
};

Ref<MenuBar> BarWithOneMenu(Ref<CountingItem>* counting = nullptr)
{
    auto bar = RuntimeNewObject<MenuBar>();
    auto menu = RuntimeNewObject<MenuItem>();
    menu->SetName("FileMenu");
    menu->SetText("File");
    auto item = RuntimeNewObject<CountingItem>();
    item->SetName("FileCount");
    item->SetText("Count");
    item->SetKeyboardShortcut("Cmd+K");
    menu->Append(item);
    bar->Append(menu);
    if (counting)
        *counting = item;
    return bar;
}

TEST_F(WindowTest, ConstructionRaisesLayoutThenCreateControlsThenEachControlsOpenThenOpen)
{
    std::vector<std::string> order;
    auto window = RuntimeNewObject<TestWindow>();
    window->layout = [&](TestWindow&) { order.push_back("Layout"); };
    window->createControls = [&](TestWindow& w) {
        order.push_back("CreateControls");
        for (auto name : { "First", "Second" }) {
            auto canvas = AddCanvas(w, name);
            canvas->Open.Bind([&order, name](Ref<Canvas>) { order.push_back(std::string(name) + ".Open"); });
        }
        auto field = w.__New<TextField>();
        field->Constructor();
        w._AddControl("Field", field);
        field->Open.Bind([&order](Ref<TextField>) { order.push_back("Field.Open"); });
    };
    window->open = [&](TestWindow&) { order.push_back("Open"); };

    window->Constructor();

    EXPECT_EQ(order, (std::vector<std::string> { "Layout", "CreateControls", "First.Open", "Second.Open",
                         "Field.Open", "Open" }));
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(window->Native().isVisible());
}

TEST_F(WindowTest, PropertiesSetBeforeConstructionReachTheNativeWindow)
{
    auto window = RuntimeNewObject<TestWindow>();
    window->SetTitle("Tesselune（てせるーね）");
    window->SetWidth(320);
    window->SetHeight(240);
    window->SetResizeable(false);
    window->Constructor();

    auto* topLevel = &window->Native();
    EXPECT_EQ(topLevel->windowTitle(), QString("Tesselune（てせるーね）"));
    EXPECT_EQ(window->Native().Content()->size(), QSize(320, 240));
    EXPECT_EQ(topLevel->minimumSize(), topLevel->maximumSize());

    window->SetWidth(570);
    window->SetHeight(510);
    EXPECT_EQ(window->Native().Content()->size(), QSize(570, 510));
    EXPECT_EQ(window->Width(), 570);
}

struct SizeCase {
    bool resizeable;
    bool withMenuBar;
};

void PrintTo(const SizeCase& sizeCase, std::ostream* out)
{
    *out << (sizeCase.resizeable ? "resizeable" : "fixed") << (sizeCase.withMenuBar ? " with menu bar" : "");
}

class WindowSizeTest : public WindowTestBase, public testing::WithParamInterface<SizeCase> { };

TEST_P(WindowSizeTest, WidthAndHeightAreTheContentSizeOnScreen)
{
    auto window = RuntimeNewObject<TestWindow>();
    window->SetResizeable(GetParam().resizeable);
    window->layout = [](TestWindow& w) {
        if (GetParam().withMenuBar)
            w.SetMenuBar(BarWithOneMenu());
        w.SetWidth(628);
        w.SetHeight(620);
        w.SetMinWidth(64);
        w.SetMinHeight(64);
        w.SetMaxWidth(32000);
        w.SetMaxHeight(32000);
    };
    window->open = [](TestWindow& w) {
        w.SetWidth(570);
        w.SetHeight(510);
    };
    window->Constructor();
    auto* topLevel = &window->Native();
    auto* content = window->Native().Content();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(topLevel));
    ASSERT_EQ(topLevel->menuWidget() != nullptr, GetParam().withMenuBar);

    EXPECT_TRUE(WaitUntil([&] { return content->size() == QSize(570, 510); }))
        << content->width() << " x " << content->height();
    EXPECT_EQ(topLevel->minimumSize() == topLevel->maximumSize(), !GetParam().resizeable);
    if (GetParam().resizeable) {
        // The user's resizing stops at the limits, which bound the content area.
        topLevel->resize(30, 30);
        EXPECT_TRUE(WaitUntil([&] { return content->size() == QSize(64, 64); }))
            << content->width() << " x " << content->height();
        int menuBar = topLevel->height() - content->height();
        EXPECT_EQ(topLevel->maximumSize(), QSize(32000, 32000 + menuBar));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, WindowSizeTest,
    testing::Values(SizeCase { false, false }, SizeCase { false, true }, SizeCase { true, false },
        SizeCase { true, true }));

// MenuBarVisible false: the window shows no bar and is its content area alone,
// yet its bar stays its own and the bar's shortcuts answer in it.
TEST_F(WindowTest, AHiddenMenuBarLeavesTheWindowItsContentAndItsShortcuts)
{
    Ref<CountingItem> counting;
    auto bar = BarWithOneMenu(&counting);
    auto window = RuntimeNewObject<TestWindow>();
    window->SetResizeable(false);
    window->layout = [&bar](TestWindow& w) {
        w.SetMenuBar(bar);
        w.SetMenuBarVisible(false);
        w.SetWidth(570);
        w.SetHeight(510);
    };
    window->Constructor();
    auto* topLevel = &window->Native();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(topLevel));

    EXPECT_EQ(topLevel->menuWidget(), nullptr);
    EXPECT_TRUE(WaitUntil([&] { return topLevel->size() == QSize(570, 510); }))
        << topLevel->width() << " x " << topLevel->height();
    EXPECT_EQ(window->MenuBar(), bar);
    EXPECT_EQ(window->MenuBar()->_Lookup("FileCount"), counting);
    topLevel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(topLevel));
    QTest::keyClick(topLevel, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(counting->actions, 1);

    // Shown again, the bar takes its place above the content.
    window->SetMenuBarVisible(true);
    ASSERT_NE(topLevel->menuWidget(), nullptr);
    EXPECT_EQ(window->Native().Content()->size(), QSize(570, 510));
}

// Return (or Enter) presses the window's default button and Escape its
// cancel button, wherever the focus is, except in a widget that takes the key
// itself.
struct ButtonKeyCase {
    const char* name;
    const char* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int okPresses;
    int cancelPresses;
};

void PrintTo(const ButtonKeyCase& keyCase, std::ostream* out)
{
    *out << keyCase.name;
}

class ButtonKeyTest : public WindowTestBase, public testing::WithParamInterface<ButtonKeyCase> {
protected:
    void SetUp() override
    {
        WindowTestBase::SetUp();
        window = OpenWindow([this](TestWindow& w) {
            Add<TextField>(w, "Field")->SetTop(0);
            Add<TextArea>(w, "Area")->SetTop(30);
            Add<Listbox>(w, "List")->SetTop(60);
            Add<PushButton>(w, "Other")->SetTop(90);
            auto ok = Add<PushButton>(w, "OK");
            ok->SetDefault(true);
            ok->Action.Bind([this](Ref<PushButton>) { ++okPresses; });
            auto cancel = Add<PushButton>(w, "Cancel");
            cancel->SetCancel(true);
            cancel->Action.Bind([this](Ref<PushButton>) { ++cancelPresses; });
            for (auto& control : w.Controls())
                Cast<RectControl>(control)->SetHeight(24);
        });
    }

    QWidget* Widget(const char* name) const
    {
        return Cast<RectControl>(window->_ControlByName(name))->NativeWidget();
    }

    Ref<TestWindow> window;
    int okPresses = 0;
    int cancelPresses = 0;
};

TEST_P(ButtonKeyTest, PressesTheButtonThatAnswersTheKey)
{
    auto& keyCase = GetParam();
    QWidget* focus = Widget(keyCase.focus);
    focus->setFocus();
    QTest::keyClick(focus, keyCase.key, keyCase.modifiers);

    EXPECT_EQ(okPresses, keyCase.okPresses);
    EXPECT_EQ(cancelPresses, keyCase.cancelPresses);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeyTest,
    testing::Values(ButtonKeyCase { "ReturnInATextField", "Field", Qt::Key_Return, {}, 1, 0 },
        ButtonKeyCase { "KeypadEnterInATextField", "Field", Qt::Key_Enter, Qt::KeypadModifier, 1, 0 },
        ButtonKeyCase { "ReturnInAList", "List", Qt::Key_Return, {}, 1, 0 },
        ButtonKeyCase { "ReturnOnAnotherButton", "Other", Qt::Key_Return, {}, 1, 0 },
        ButtonKeyCase { "ReturnOnTheDefaultButtonItself", "OK", Qt::Key_Return, {}, 1, 0 },
        ButtonKeyCase { "ReturnInATextAreaBreaksTheLine", "Area", Qt::Key_Return, {}, 0, 0 },
        ButtonKeyCase { "ControlReturnInATextField", "Field", Qt::Key_Return, Qt::ControlModifier, 0, 0 },
        ButtonKeyCase { "EscapeInATextField", "Field", Qt::Key_Escape, {}, 0, 1 },
        ButtonKeyCase { "EscapeInATextArea", "Area", Qt::Key_Escape, {}, 0, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonKeyTest, ADisabledDefaultButtonLetsReturnGoBy)
{
    Cast<PushButton>(window->_ControlByName("OK"))->SetEnabled(false);
    QTest::keyClick(Widget("Field"), Qt::Key_Return);
    EXPECT_EQ(okPresses, 0);
}

TEST_F(WindowTest, BackColorFillsTheContentArea)
{
    auto window = OpenWindow();
    // The record's colour bytes 00 80 FF 00, read as a little-endian word.
    window->SetBackColor(Color { 0x00FF8000 });
    window->SetHasBackColor(true);

    QImage content = window->Native().Content()->grab().toImage();
    EXPECT_EQ(QColor(content.pixel(5, 5)), QColor(255, 128, 0));
    EXPECT_EQ(QColor(content.pixel(190, 140)), QColor(255, 128, 0));
}

TEST_F(WindowTest, RegistryFindsControlsByNameAndByNameAndIndex)
{
    Ref<Canvas> single, memberOne, memberZero;
    auto window = OpenWindow([&](TestWindow& w) {
        single = AddCanvas(w, "MyCanvas");
        memberOne = AddCanvas(w, "CardCanvas", 1);
        memberZero = AddCanvas(w, "CardCanvas", 0);
    });

    EXPECT_EQ(window->_ControlByName("MyCanvas"), single);
    EXPECT_EQ(window->_ControlByNameIndex("CardCanvas", 0), memberZero);
    EXPECT_EQ(window->_ControlByNameIndex("CardCanvas", 1), memberOne);
    EXPECT_TRUE(window->_ControlByNameIndex("CardCanvas", 2).IsNil());
    EXPECT_TRUE(window->_ControlByNameIndex("MyCanvas", 0).IsNil());
    EXPECT_TRUE(window->_ControlByName("Missing").IsNil());
    EXPECT_EQ(window->Controls(), (std::vector<Ref<Control>> { single, memberOne, memberZero }));
}

TEST_F(WindowTest, TheIndexAtRegistrationCounts)
{
    auto window = OpenWindow([](TestWindow& w) {
        auto canvas = AddCanvas(w, "Slot", 4);
        canvas->SetIndex(7);
    });
    EXPECT_FALSE(window->_ControlByNameIndex("Slot", 4).IsNil());
    EXPECT_TRUE(window->_ControlByNameIndex("Slot", 7).IsNil());
}

TEST_F(WindowTest, AClosedWindowIsNoLongerFoundByItsClassName)
{
    auto window = OpenWindow();
    EXPECT_EQ(_GetImplicitWindow("TestWindow.TestWindow"), window);
    EXPECT_TRUE(_GetImplicitWindow("OtherWindow.OtherWindow").IsNil());

    window->Close();

    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(window->Native().isVisible());
    EXPECT_TRUE(_GetImplicitWindow("TestWindow.TestWindow").IsNil());
}

TEST_F(WindowTest, TheCloseBoxClosesTheWindowAndTheListLetsGoOfIt)
{
    WeakRef watch;
    {
        auto window = OpenWindow();
        watch.Constructor(window);
        window->Native().close();
        EXPECT_FALSE(window->IsOpen());
        EXPECT_TRUE(RuntimeLiveWindows().empty());
    }
    EXPECT_FALSE(watch.Value().IsNil()) << "released inside its own close event";
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(watch.Value().IsNil());
}

TEST_F(WindowTest, TheLiveListKeepsAWindowThatNobodyElseHolds)
{
    OpenWindow();
    ASSERT_EQ(RuntimeLiveWindows().size(), 1u);
    EXPECT_EQ(RuntimeLiveWindows()[0]->ClassInfo().name, "TestWindow.TestWindow");
}

TEST_F(WindowTest, ANewWindowOpensCentredOverTheOneActivatedLast)
{
    auto first = OpenWindow();
    auto second = OpenWindow();
    auto* front = &first->Native();
    front->move(100, 80);
    second->Native().move(400, 300);
    front->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(front));

    auto message = OpenWindow({}, 388, 100);

    EXPECT_EQ(message->Native().frameGeometry().center(), front->frameGeometry().center());
}

TEST_F(WindowTest, ShowAndHideFollowVisible)
{
    auto window = OpenWindow();
    window->Hide();
    EXPECT_FALSE(window->Native().isVisible());
    window->Show();
    EXPECT_TRUE(window->Native().isVisible());
    EXPECT_TRUE(window->Visible());
}

TEST_F(WindowTest, WindowOperationsRaiseOffTheMainThread)
{
    auto window = OpenWindow();
    bool raised = false;
    std::thread worker([&] {
        try {
            window->SetTitle("elsewhere");
        } catch (const ThreadAccessingUIException&) {
            raised = true;
        }
    });
    worker.join();
    EXPECT_TRUE(raised);
    EXPECT_EQ(window->Title(), "");
}

// What the operations below act on, all made on the main thread.
struct OffThreadTargets {
    TestWindow& window;
    QtWindow& native;
    MenuItem& item;
    Canvas& canvas;
    Label& label;
    TextField& field;
    TextArea& area;
    Listbox& list;
    Timer& timer;
    Ref<Object> receiver;
};

class Receiver : public Object, public actionNotificationReceiver {
public:
    void PerformAction() override { }
};

// One operation of each kind that must stay on the main thread.
struct OffThreadCase {
    const char* name;
    std::function<void(OffThreadTargets&)> operation;
};

void PrintTo(const OffThreadCase& offThreadCase, std::ostream* out)
{
    *out << offThreadCase.name;
}

class OffMainThreadTest : public WindowTestBase, public testing::WithParamInterface<OffThreadCase> { };

TEST_P(OffMainThreadTest, RaisesAndChangesNothing)
{
    auto bar = RuntimeNewObject<MenuBar>();
    auto item = RuntimeNewObject<MenuItem>();
    item->SetName("FileMenu");
    bar->Append(item);
    auto window = OpenWindow([](TestWindow& w) {
        AddCanvas(w, "CardCanvas", 0);
        Add<Label>(w, "Label");
        Add<TextField>(w, "Field");
        Add<TextArea>(w, "Area");
        Add<Listbox>(w, "List")->SetInitialValue("one\rtwo");
        Add<Timer>(w, "Timer");
    });
    window->SetMenuBar(bar);
    auto canvas = Cast<Canvas>(window->_ControlByNameIndex("CardCanvas", 0));
    OffThreadTargets targets { *window, window->Native(), *item, *canvas,
        *Cast<Label>(window->_ControlByName("Label")), *Cast<TextField>(window->_ControlByName("Field")),
        *Cast<TextArea>(window->_ControlByName("Area")), *Cast<Listbox>(window->_ControlByName("List")),
        *Cast<Timer>(window->_ControlByName("Timer")), MakeRef<Receiver>() };
    auto controls = window->Controls().size();

    bool raised = false;
    std::thread worker([&] {
        try {
            GetParam().operation(targets);
        } catch (const ThreadAccessingUIException&) {
            raised = true;
        }
    });
    worker.join();
    EXPECT_TRUE(raised);
    EXPECT_EQ(item->Name(), "FileMenu");
    EXPECT_EQ(canvas->Name(), "CardCanvas");
    EXPECT_EQ(canvas->Index(), 0);
    EXPECT_EQ(window->Controls().size(), controls);
}

INSTANTIATE_TEST_SUITE_P(Operations, OffMainThreadTest,
    testing::Values(
        OffThreadCase { "RenamingAMenuItem", [](OffThreadTargets& t) { t.item.SetName("Elsewhere"); } },
        OffThreadCase { "ReadingAMenuItem", [](OffThreadTargets& t) { t.item.Text(); } },
        OffThreadCase { "CountingAMenusItems", [](OffThreadTargets& t) { t.item.Count(); } },
        OffThreadCase { "FindingAMenuEntry", [](OffThreadTargets& t) { t.item.Child("FileQuit"); } },
        OffThreadCase { "InstallingTheNativeMenuBar",
            [](OffThreadTargets& t) { InstallNativeMenuBar(t.native, Ref<MenuBar>()); } },
        OffThreadCase { "AllocatingAControl", [](OffThreadTargets& t) { t.window.__New<Timer>(); } },
        OffThreadCase { "ReadingAWindowProperty", [](OffThreadTargets& t) { t.window.Width(); } },
        OffThreadCase { "ReadingTheWindowsMenuBar", [](OffThreadTargets& t) { t.window.MenuBar(); } },
        OffThreadCase { "ListingTheWindowsControls", [](OffThreadTargets& t) { t.window.Controls(); } },
        OffThreadCase { "ControlByName", [](OffThreadTargets& t) { t.window._ControlByName("CardCanvas"); } },
        OffThreadCase { "ControlByNameIndex",
            [](OffThreadTargets& t) { t.window._ControlByNameIndex("CardCanvas", 0); } },
        OffThreadCase { "GetImplicitWindow",
            [](OffThreadTargets&) { _GetImplicitWindow("TestWindow.TestWindow"); } },
        OffThreadCase { "RenamingAControl", [](OffThreadTargets& t) { t.canvas.SetName("Elsewhere"); } },
        OffThreadCase { "ReindexingAControl", [](OffThreadTargets& t) { t.canvas.SetIndex(5); } },
        OffThreadCase { "ApplyingAControlsRecord",
            [](OffThreadTargets& t) {
                _SetProperties(t.canvas, WriteLayoutRecord({ { "Name", std::string("Elsewhere") }, { "Index", int64_t(5) } }));
            } },
        OffThreadCase { "ReadingAControlsWidth", [](OffThreadTargets& t) { t.canvas.Width(); } },
        OffThreadCase { "ReadingAControlsHeight", [](OffThreadTargets& t) { t.canvas.Height(); } },
        OffThreadCase { "ReadingACanvasBackdrop", [](OffThreadTargets& t) { t.canvas.Backdrop(); } },
        OffThreadCase { "ReadingAListRow", [](OffThreadTargets& t) { t.list.List(0); } },
        OffThreadCase { "ReadingALabelsText", [](OffThreadTargets& t) { t.label.Text(); } },
        OffThreadCase { "ReadingATextFieldsText", [](OffThreadTargets& t) { t.field.Text(); } },
        OffThreadCase { "ReadingATextAreasText", [](OffThreadTargets& t) { t.area.Text(); } },
        OffThreadCase { "AddingATimersReceiver",
            [](OffThreadTargets& t) { t.timer.addActionNotificationReceiver(t.receiver); } },
        OffThreadCase { "RemovingATimersReceiver",
            [](OffThreadTargets& t) { t.timer.removeActionNotificationReceiver(t.receiver); } }),
    [](const auto& info) { return std::string(info.param.name); });

}
