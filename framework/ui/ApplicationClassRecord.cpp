#include "runtime/ClassRecord.h"
#include "ui/Application.h"
#include "ui/PropertyRecords.h"

namespace {

std::vector<MethodRecord> ClassTableMethods()
{
    return {
        { "AddTrayItem", { "TrayItem" }, "Boolean", {} },
        { "DoEvents", { "Integer" }, "", {} },
        { "NewDocument", {}, "", {} },
        { "OpenDocument", { "FolderItem" }, "", {} },
        { "RemoveTrayItem", { "TrayItem" }, "", {} },
        { "SleepCurrentThread", { "Integer" }, "", {} },
        { "YieldToNextThread", {}, "", {} },
        { "_AddMenuHandler", { "String", "Ptr" }, "", { { "Hidden", "" } } },
        { "_AddPollableObject", { "Object" }, "", { { "Hidden", "" } } },
        { "_DependencyList", {}, "Object", { { "Hidden", "" } } },
        { "_DoSingleEvent", {}, "", { { "Hidden", "" } } },
        { "_RemovePollableObject", { "Object" }, "", { { "Hidden", "" } } },
        { "_x_SetVersionData", { "Ptr" }, "", { { "Hidden", "" } } },
    };
}

// Reached by the framework alone, never through the class table.
std::vector<MethodRecord> FrameworkOnlyMethods()
{
    return {
        { "Application.__Init", {}, "", { { "Hidden", "" } } },
        { "Application.__Exit", {}, "", { { "Hidden", "" } } },
        { "_Initialize", {}, "", { { "Hidden", "" } } },
        { "_Terminate", {}, "", { { "Hidden", "" } } },
    };
}

std::vector<EventRecord> ApplicationEvents()
{
    return {
        { "Activate", {}, "" },
        { "CancelClose", {}, "Boolean" },
        { "Close", {}, "" },
        { "Deactivate", {}, "" },
        { "EnableMenuItems", {}, "" },
        { "HandleAppleEvent", { "AppleEvent", "String", "String" }, "Boolean" },
        { "NewDocument", {}, "" },
        { "Open", {}, "" },
        { "OpenDocument", { "FolderItem" }, "" },
        { "UnhandledException", { "RuntimeException" }, "Boolean" },
    };
}

std::vector<PropertyRecord> ApplicationProperties()
{
    return {
        // Object-valued: set in code through SetMenuBar.
        { "MenuBar", "MenuBar", {}, {} },
        { "AutoQuit", "b", {}, {} },
        { "BugVersion", "i8", {}, {} },
        { "BuildDate", "Date", {}, {} },
        { "Copyright", "s", {}, {} },
        { "CurrentThread", "Thread", {}, {} },
        { "DockItem", "DockItem", {}, {} },
        { "ExecutableFile", "FolderItem", {}, {} },
        { "Handle", "Ptr", {}, {} },
        { "Identifier", "s", {}, {} },
        { "IsActive", "b", {}, {} },
        { "LongVersion", "s", {}, {} },
        { "MajorVersion", "i8", {}, {} },
        { "MinorVersion", "i8", {}, {} },
        { "MouseCursor", "MouseCursor", {}, {} },
        { "Name", "s", {}, {} },
        { "NonReleaseVersion", "i8", {}, {} },
        { "PackageInfo", "s", {}, {} },
        { "RegionCode", "i8", {}, {} },
        { "ScaleFactor", "f8", {}, {} },
        { "ShortVersion", "s", {}, {} },
        { "StageCode", "i8", {}, {} },
        { "SupportsDarkMode", "b", {}, {} },
        { "SupportsHiDPI", "b", {}, [](const Object&) { return PropertyValue(Application::SupportsHiDPI()); } },
        { "TrayItemCount", "i8", {}, {} },
        { "Version", "s", {}, {} },
        { "WindowCount", "i8", {}, {} },
        { "ApplicationIcon", "Picture", {}, {} },
    };
}

}

const ClassRecord& Application::StaticClassInfo()
{
    return RuntimeClassRecord("Application", [] {
        auto record = RecordWithClassTable(ClassTableMethods(), FrameworkOnlyMethods());
        record.events = ApplicationEvents();
        record.properties = ApplicationProperties();
        return record;
    });
}
