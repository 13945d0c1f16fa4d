#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>
#include <thread>

#include "runtime/WeakRef.h"
#include "support/TestWindow.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/NativeMenuBar.h"
#include "ui/TextField.h"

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
        if (GetParam().withMenuBar) {
            auto* bar = new QMenuBar;
            bar->addMenu("File");
            w.Native().setMenuBar(bar);
        }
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

// One operation of each kind that must stay on the main thread.
struct OffThreadCase {
    const char* name;
    std::function<void(TestWindow&, MenuItem&)> operation;
};

void PrintTo(const OffThreadCase& offThreadCase, std::ostream* out)
{
    *out << offThreadCase.name;
}

class OffMainThreadTest : public WindowTestBase, public testing::WithParamInterface<OffThreadCase> { };

TEST_P(OffMainThreadTest, Raises)
{
    auto bar = RuntimeNewObject<MenuBar>();
    auto item = RuntimeNewObject<MenuItem>();
    item->SetName("FileMenu");
    bar->Append(item);
    auto window = OpenWindow([](TestWindow& w) { AddCanvas(w, "CardCanvas", 0); });
    window->SetMenuBar(bar);

    bool raised = false;
    std::thread worker([&] {
        try {
            GetParam().operation(*window, *item);
        } catch (const ThreadAccessingUIException&) {
            raised = true;
        }
    });
    worker.join();
    EXPECT_TRUE(raised);
    EXPECT_EQ(item->Name(), "FileMenu");
}

INSTANTIATE_TEST_SUITE_P(Operations, OffMainThreadTest,
    testing::Values(
        OffThreadCase { "RenamingAMenuItem", [](TestWindow&, MenuItem& item) { item.SetName("Elsewhere"); } },
        OffThreadCase { "FindingAMenuEntry", [](TestWindow&, MenuItem& item) { item.Child("FileQuit"); } },
        OffThreadCase { "InstallingTheNativeMenuBar",
            [](TestWindow& w, MenuItem&) { InstallNativeMenuBar(w.Native(), w.MenuBar()); } },
        OffThreadCase { "ControlByName", [](TestWindow& w, MenuItem&) { w._ControlByName("CardCanvas"); } },
        OffThreadCase { "ControlByNameIndex",
            [](TestWindow& w, MenuItem&) { w._ControlByNameIndex("CardCanvas", 0); } },
        OffThreadCase { "GetImplicitWindow",
            [](TestWindow&, MenuItem&) { _GetImplicitWindow("TestWindow.TestWindow"); } }),
    [](const auto& info) { return std::string(info.param.name); });

}
