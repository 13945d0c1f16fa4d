#include "runtime/ClassRecord.h"
#include "runtime/PropertyAccessors.h"
#include "ui/PaneChild.h"
#include "ui/PropertyRecords.h"
#include "ui/Window.h"

namespace {

template <auto Convert, auto Setter>
PropertySetter SetterOf()
{
    return MemberSetter<Window, Convert, Setter>();
}

template <auto Getter>
PropertyGetter GetterOf()
{
    return MemberGetter<Window, Getter>();
}

std::vector<MethodRecord> ClassTableMethods()
{
    return {
        { "AcceptFileDrop", { "String" }, "", {} },
        { "AcceptMacDataDrop", { "String" }, "", {} },
        { "AcceptPictureDrop", {}, "", {} },
        { "AcceptRawDataDrop", { "String" }, "", {} },
        { "AcceptTextDrop", {}, "", {} },
        { "BitmapForCaching", { "Integer", "Integer" }, "Picture", {} },
        { "Close", {}, "", {} },
        { "Constructor", {}, "", {} },
        { "Control", { "Integer" }, "Control", {} },
        { "DrawInto", { "Graphics", "Integer", "Integer" }, "", {} },
        { "FocusNext", {}, "", {} },
        { "FocusPrevious", {}, "", {} },
        { "Hide", {}, "", {} },
        { "Invalidate", { "Boolean" }, "", {} },
        { "Invalidate", { "Integer", "Integer", "Integer", "Integer", "Boolean" }, "", {} },
        { "Maximize", {}, "", {} },
        { "Minimize", {}, "", {} },
        { "Operator_Convert", {}, "String", {} },
        { "Refresh", { "Boolean" }, "", {} },
        { "RefreshRect", { "Integer", "Integer", "Integer", "Integer", "Boolean" }, "", {} },
        { "Restore", {}, "", {} },
        { "SetFocus", {}, "", {} },
        { "Show", {}, "", {} },
        { "ShowModal", {}, "", {} },
        { "ShowModalWithin", { "Window" }, "", {} },
        { "ShowWithin", { "Window", "Boolean" }, "", {} },
        { "TrueWindow", {}, "Window", {} },
        { "UpdateNow", {}, "", {} },
        { "Window", {}, "Window", {} },
        { "_AddControl", { "String", "Control" }, "", { { "Hidden", "" } } },
        { "_AddMenuHandler", { "String", "Ptr" }, "", { { "Hidden", "" } } },
        { "_ControlByName", { "String" }, "Control", { { "Hidden", "" } } },
        { "_ControlByNameIndex", { "String", "Integer" }, "Control", { { "Hidden", "" } } },
        { "_DependencyList", {}, "Object", { { "Hidden", "" } } },
        { "_Move", { "Integer", "Integer" }, "", { { "Hidden", "" } } },
        { "__New", { "String" }, "Control", { { "Hidden", "" } } },
    };
}

// Reached by the framework alone, never through the class table.
std::vector<MethodRecord> FrameworkOnlyMethods()
{
    return {
        { "Window.__Init", {}, "", { { "Hidden", "" } } },
        { "Window.__Exit", {}, "", { { "Hidden", "" } } },
        { "Destructor", {}, "", {} },
        { "_RegisterPaneChild", { "_PaneChild" }, "", { { "Hidden", "" } } },
    };
}

std::vector<EventRecord> WindowEvents()
{
    return {
        { "Activate", {}, "" },
        { "AddMenuHandlers", {}, "" },
        { "CancelClose", { "Boolean" }, "Boolean" },
        { "Close", {}, "" },
        { "ConstructContextualMenu", { "MenuItem", "Integer", "Integer" }, "Boolean" },
        { "ContentsChanged", {}, "" },
        { "ContextualMenuAction", { "MenuItem" }, "Boolean" },
        { "CreateControls", {}, "" },
        { "Deactivate", {}, "" },
        { "DragEnter", { "DragItem", "Integer" }, "Boolean" },
        { "DragExit", { "DragItem", "Integer" }, "" },
        { "DragOver", { "Integer", "Integer", "DragItem", "Integer" }, "Boolean" },
        { "DropObject", { "DragItem", "Integer" }, "" },
        { "EnableMenuItems", {}, "" },
        { "KeyDown", { "String" }, "Boolean" },
        { "KeyUp", { "String" }, "" },
        { "Layout", {}, "" },
        { "Maximize", {}, "" },
        { "Minimize", {}, "" },
        { "MouseDown", { "Integer", "Integer" }, "Boolean" },
        { "MouseDrag", { "Integer", "Integer" }, "" },
        { "MouseEnter", {}, "" },
        { "MouseExit", {}, "" },
        { "MouseMove", { "Integer", "Integer" }, "" },
        { "MouseUp", { "Integer", "Integer" }, "" },
        { "MouseWheel", { "Integer", "Integer", "Integer", "Integer" }, "Boolean" },
        { "Moved", {}, "" },
        { "Open", {}, "" },
        { "Paint", { "Graphics", "Rect()" }, "" },
        { "Resized", {}, "" },
        { "Resizing", {}, "" },
        { "Restore", {}, "" },
        { "ScaleFactorChanged", { "Double" }, "" },
        { "SetupBindings", {}, "" },
    };
}

std::vector<PropertyRecord> WindowProperties()
{
    return {
        // Every key a window's layout record holds, in the records' order.
        { "Width", "i8", SetterOf<&PropertyAsInteger, &Window::SetWidth>(), GetterOf<&Window::Width>() },
        { "Height", "i8", SetterOf<&PropertyAsInteger, &Window::SetHeight>(), GetterOf<&Window::Height>() },
        { "MinWidth", "i8", SetterOf<&PropertyAsInteger, &Window::SetMinWidth>(), GetterOf<&Window::MinWidth>() },
        { "MinHeight", "i8", SetterOf<&PropertyAsInteger, &Window::SetMinHeight>(), GetterOf<&Window::MinHeight>() },
        { "MaxWidth", "i8", SetterOf<&PropertyAsInteger, &Window::SetMaxWidth>(), GetterOf<&Window::MaxWidth>() },
        { "MaxHeight", "i8", SetterOf<&PropertyAsInteger, &Window::SetMaxHeight>(), GetterOf<&Window::MaxHeight>() },
        { "Frame", "i8", {}, {} },
        { "Title", "s", SetterOf<&PropertyAsString, &Window::SetTitle>(), GetterOf<&Window::Title>() },
        { "CloseButton", "b", SetterOf<&PropertyAsBoolean, &Window::SetCloseButton>(),
            GetterOf<&Window::CloseButton>() },
        { "Resizeable", "b", SetterOf<&PropertyAsBoolean, &Window::SetResizeable>(),
            GetterOf<&Window::Resizeable>() },
        { "MaximizeButton", "b", SetterOf<&PropertyAsBoolean, &Window::SetMaximizeButton>(),
            GetterOf<&Window::MaximizeButton>() },
        { "MinimizeButton", "b", SetterOf<&PropertyAsBoolean, &Window::SetMinimizeButton>(),
            GetterOf<&Window::MinimizeButton>() },
        { "FullScreenButton", "b", {}, {} },
        { "Composite", "b", {}, {} },
        { "MacProcID", "i8", {}, {} },
        { "Placement", "i8", SetterOf<&PropertyAsInteger, &Window::SetPlacement>(), GetterOf<&Window::Placement>() },
        { "Visible", "b", SetterOf<&PropertyAsBoolean, &Window::SetVisible>(), GetterOf<&Window::Visible>() },
        { "LiveResize", "b", {}, {} },
        { "FullScreen", "b", {}, {} },
        { "HasBackColor", "b", SetterOf<&PropertyAsBoolean, &Window::SetHasBackColor>(),
            GetterOf<&Window::HasBackColor>() },
        { "BackColor", "c", SetterOf<&PropertyAsColor, &Window::SetBackColor>(), GetterOf<&Window::BackColor>() },
        { "MenuBarVisible", "b", SetterOf<&PropertyAsBoolean, &Window::SetMenuBarVisible>(),
            GetterOf<&Window::MenuBarVisible>() },
        // Object-valued: set in code through SetMenuBar, never from a record.
        { "MenuBar", "MenuBar", {}, {} },
        { "Left", "i8", {}, {} },
        { "Top", "i8", {}, {} },
        { "Backdrop", "Picture", {}, {} },
        { "Focus", "RectControl", {}, {} },
        { "Handle", "Ptr", {}, {} },
        { "MouseCursor", "MouseCursor", {}, {} },
        { "MouseX", "i8", {}, {} },
        { "MouseY", "i8", {}, {} },
        { "ScaleFactor", "f8", {}, {} },
        { "ControlCount", "i8", {}, {} },
        { "DockItem", "DockItem", {}, {} },
        { "ImplicitInstance", "b", {}, {} },
        { "Modified", "b", {}, {} },
        { "ContentsChanged", "b", {}, {} },
        { "DocumentFile", "FolderItem", {}, {} },
        { "SystemUIVisible", "b", {}, {} },
        { "Bounds", "Rect", {}, {} },
        { "DefaultButton", "PushButton", {}, {} },
        { "CancelButton", "PushButton", {}, {} },
        { "IsActive", "b", {}, {} },
        { "Modal", "b", {}, {} },
        { "Parent", "Window", {}, {} },
        { "Toolbar", "Toolbar", {}, {} },
        { "Transparency", "f8", {}, {} },
        { "HasShadow", "b", {}, {} },
    };
}

}

const ClassRecord& Window::StaticClassInfo()
{
    return RuntimeClassRecord("Window", [] {
        auto record = RecordWithClassTable(ClassTableMethods(), FrameworkOnlyMethods());
        record.events = WindowEvents();
        record.properties = WindowProperties();
        // Non-visual children (a window's timers) come through this interface.
        record.attributes = { { "DependsOn", PaneChildClassInfo().name } };
        return record;
    });
}
