#include <gtest/gtest.h>

#include <set>

#include "runtime/ClassRecord.h"
#include "runtime/Exceptions.h"
#include "ui/Application.h"
#include "ui/MenuItem.h"
#include "ui/Window.h"

namespace {

std::vector<std::string> Names(const auto& members)
{
    std::vector<std::string> names;
    for (auto& member : members)
        names.push_back(member.name);
    return names;
}

struct RecordCounts {
    const char* className;
    const ClassRecord& (*info)();
    std::size_t classTable, methods, events, properties;
};

class FrameworkClassRecordCounts : public testing::TestWithParam<RecordCounts> { };

TEST_P(FrameworkClassRecordCounts, HoldEveryMemberOnce)
{
    auto& expected = GetParam();
    auto& record = expected.info();
    EXPECT_EQ(record.name, expected.className);
    EXPECT_EQ(record.classTable.size(), expected.classTable);
    EXPECT_EQ(record.methods.size(), expected.methods);
    EXPECT_EQ(record.events.size(), expected.events);
    EXPECT_EQ(record.properties.size(), expected.properties);
    auto properties = Names(record.properties);
    EXPECT_EQ(std::set<std::string>(properties.begin(), properties.end()).size(), properties.size());
    EXPECT_EQ(&expected.info(), &record) << "a second request gives the same record";
}

INSTANTIATE_TEST_SUITE_P(Framework, FrameworkClassRecordCounts,
    testing::Values(RecordCounts { "Window", &Window::StaticClassInfo, 36, 40, 34, 48 },
        RecordCounts { "Application", &Application::StaticClassInfo, 13, 17, 10, 28 },
        RecordCounts { "MenuItem", &MenuItem::StaticClassInfo, 25, 27, 2, 16 },
        RecordCounts { "MenuBar", &MenuBar::StaticClassInfo, 26, 29, 2, 16 },
        RecordCounts { "QuitMenuItem", &QuitMenuItem::StaticClassInfo, 25, 27, 2, 16 }),
    [](const auto& info) { return std::string(info.param.className); });

TEST(FrameworkClassRecords, WindowListsItsOperationsAndEventsInTheFrameworkOrder)
{
    auto& record = Window::StaticClassInfo();
    EXPECT_EQ(record.classTable,
        (std::vector<std::string> { "AcceptFileDrop", "AcceptMacDataDrop", "AcceptPictureDrop", "AcceptRawDataDrop",
            "AcceptTextDrop", "BitmapForCaching", "Close", "Constructor", "Control", "DrawInto", "FocusNext",
            "FocusPrevious", "Hide", "Invalidate", "Invalidate", "Maximize", "Minimize", "Operator_Convert",
            "Refresh", "RefreshRect", "Restore", "SetFocus", "Show", "ShowModal", "ShowModalWithin", "ShowWithin",
            "TrueWindow", "UpdateNow", "Window", "_AddControl", "_AddMenuHandler", "_ControlByName",
            "_ControlByNameIndex", "_DependencyList", "_Move", "__New" }));
    EXPECT_EQ(Names(record.events),
        (std::vector<std::string> { "Activate", "AddMenuHandlers", "CancelClose", "Close",
            "ConstructContextualMenu", "ContentsChanged", "ContextualMenuAction", "CreateControls", "Deactivate",
            "DragEnter", "DragExit", "DragOver", "DropObject", "EnableMenuItems", "KeyDown", "KeyUp", "Layout",
            "Maximize", "Minimize", "MouseDown", "MouseDrag", "MouseEnter", "MouseExit", "MouseMove", "MouseUp",
            "MouseWheel", "Moved", "Open", "Paint", "Resized", "Resizing", "Restore", "ScaleFactorChanged",
            "SetupBindings" }));
    bool dependsOnPaneChild = false;
    for (auto& attribute : record.attributes)
        dependsOnPaneChild |= attribute.value == "_PaneChild";
    EXPECT_TRUE(dependsOnPaneChild);
}

TEST(FrameworkClassRecords, EveryWindowLayoutKeyIsAWindowProperty)
{
    auto& record = Window::StaticClassInfo();
    for (auto* key : { "Width", "Height", "MinWidth", "MinHeight", "MaxWidth", "MaxHeight", "Frame", "Title",
             "CloseButton", "Resizeable", "MaximizeButton", "MinimizeButton", "FullScreenButton", "Composite",
             "MacProcID", "Placement", "Visible", "LiveResize", "FullScreen", "HasBackColor", "BackColor",
             "MenuBarVisible" })
        EXPECT_NE(record.FindProperty(key), nullptr) << key;
    for (auto* implemented : { "Width", "Height", "Title", "Visible", "HasBackColor", "BackColor", "Resizeable" })
        EXPECT_TRUE(record.FindProperty(implemented)->setter) << implemented;
    EXPECT_FALSE(record.FindProperty("Frame")->setter) << "an option without effect has no setter";
}

TEST(FrameworkClassRecords, ApplicationListsItsOperationsAndEvents)
{
    auto& record = Application::StaticClassInfo();
    EXPECT_EQ(record.classTable,
        (std::vector<std::string> { "AddTrayItem", "DoEvents", "NewDocument", "OpenDocument", "RemoveTrayItem",
            "SleepCurrentThread", "YieldToNextThread", "_AddMenuHandler", "_AddPollableObject", "_DependencyList",
            "_DoSingleEvent", "_RemovePollableObject", "_x_SetVersionData" }));
    EXPECT_EQ(Names(record.events),
        (std::vector<std::string> { "Activate", "CancelClose", "Close", "Deactivate", "EnableMenuItems",
            "HandleAppleEvent", "NewDocument", "Open", "OpenDocument", "UnhandledException" }));
    EXPECT_NE(record.FindProperty("MenuBar"), nullptr);
}

TEST(FrameworkClassRecords, MenuBarKeepsTheItemOrderAndAddsInstallCloneLast)
{
    auto& record = MenuBar::StaticClassInfo();
    EXPECT_EQ(record.classTable,
        (std::vector<std::string> { "Append", "Child", "Clone", "Close", "Constructor", "Constructor",
            "Constructor", "Count", "Enable", "Handle", "Insert", "Item", "MenuItem", "MenuItem", "PopUp", "PopUp",
            "Remove", "Remove", "Remove", "_DependencyList", "_DisableEntirely", "_Lookup", "_Lookup",
            "_SelfEnable", "_Swap", "_InstallClone" }));
    EXPECT_EQ(Names(record.events), (std::vector<std::string> { "Action", "EnableMenu" }));
    EXPECT_EQ(record.parent, &MenuItem::StaticClassInfo());
    EXPECT_EQ(QuitMenuItem::StaticClassInfo().parent, &MenuItem::StaticClassInfo());
}

TEST(FrameworkClassRecords, MenuPropertySettersReachTheItem)
{
    auto item = MakeRef<MenuItem>();
    auto& record = MenuBar::StaticClassInfo();
    record.FindProperty("name")->setter(*item, std::string("FileMenu"));
    record.FindProperty("KeyboardShortcut")->setter(*item, std::string("Cmd+Q"));
    record.FindProperty("AutoEnable")->setter(*item, true);
    EXPECT_EQ(item->Name(), "FileMenu");
    EXPECT_EQ(item->KeyboardShortcut(), "Cmd+Q");
    EXPECT_TRUE(item->AutoEnable());
    EXPECT_EQ(std::get<std::string>(record.FindProperty("Name")->getter(*item)), "FileMenu");
    EXPECT_THROW(record.FindProperty("Visible")->setter(*item, std::string("yes")), TypeMismatchException);
}

}
