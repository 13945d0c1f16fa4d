#include "runtime/ClassRecord.h"
#include "runtime/PropertyAccessors.h"
#include "ui/MenuItem.h"
#include "ui/PropertyRecords.h"

namespace {

template <auto Convert, auto Setter>
PropertySetter SetterOf()
{
    return MemberSetter<MenuItem, Convert, Setter>();
}

template <auto Getter>
PropertyGetter GetterOf()
{
    return MemberGetter<MenuItem, Getter>();
}

std::vector<MethodRecord> ClassTableMethods()
{
    return {
        { "Append", { "MenuItem" }, "", {} },
        { "Child", { "String" }, "MenuItem", {} },
        { "Clone", {}, "MenuItem", {} },
        { "Close", {}, "", {} },
        { "Constructor", {}, "", {} },
        { "Constructor", { "MenuItem" }, "", {} },
        { "Constructor", { "String", "Variant" }, "", {} },
        { "Count", {}, "Integer", {} },
        { "Enable", {}, "", {} },
        { "Handle", { "MenuItem.HandleType" }, "Integer", {} },
        { "Insert", { "Integer", "MenuItem" }, "", {} },
        { "Item", { "Integer" }, "MenuItem", {} },
        { "MenuItem", {}, "", {} },
        { "MenuItem", { "String", "Variant" }, "", {} },
        { "PopUp", {}, "MenuItem", {} },
        { "PopUp", { "Integer", "Integer" }, "MenuItem", {} },
        { "Remove", { "Integer" }, "", {} },
        { "Remove", { "MenuItem" }, "", {} },
        { "Remove", { "String" }, "", {} },
        { "_DependencyList", {}, "Object", { { "Hidden", "" } } },
        { "_DisableEntirely", {}, "", { { "Hidden", "" } } },
        { "_Lookup", { "String" }, "MenuItem", { { "Hidden", "" } } },
        { "_Lookup", { "String", "Integer" }, "MenuItem", { { "Hidden", "" } } },
        { "_SelfEnable", {}, "", { { "Hidden", "" } } },
        { "_Swap", { "String", "MenuItem" }, "", { { "Hidden", "" } } },
    };
}

std::vector<PropertyRecord> MenuItemProperties()
{
    return {
        { "Name", "s", SetterOf<&PropertyAsString, &MenuItem::SetName>(), GetterOf<&MenuItem::Name>() },
        { "Text", "s", SetterOf<&PropertyAsString, &MenuItem::SetText>(), GetterOf<&MenuItem::Text>() },
        { "KeyboardShortcut", "s", SetterOf<&PropertyAsString, &MenuItem::SetKeyboardShortcut>(),
            GetterOf<&MenuItem::KeyboardShortcut>() },
        { "AutoEnable", "b", SetterOf<&PropertyAsBoolean, &MenuItem::SetAutoEnable>(),
            GetterOf<&MenuItem::AutoEnable>() },
        { "Visible", "b", SetterOf<&PropertyAsBoolean, &MenuItem::SetVisible>(), GetterOf<&MenuItem::Visible>() },
        { "Enabled", "b", {}, {} },
        { "Checked", "b", {}, {} },
        { "Icon", "Picture", {}, {} },
        { "Tag", "Variant", {}, {} },
        { "Index", "i8", {}, {} },
        { "Bold", "b", {}, {} },
        { "Italic", "b", {}, {} },
        { "Underline", "b", {}, {} },
        { "MacOptionKey", "b", {}, {} },
        { "MacControlKey", "b", {}, {} },
        { "AlternateMenuModifier", "b", {}, {} },
    };
}

ClassRecord MenuItemRecord()
{
    // The field initialiser and finaliser run without a class-table entry.
    auto record = RecordWithClassTable(ClassTableMethods(),
        { { "MenuItem.__Init", {}, "", { { "Hidden", "" } } }, { "MenuItem.__Exit", {}, "", { { "Hidden", "" } } } });
    record.events = { { "Action", {}, "Boolean" }, { "EnableMenu", {}, "" } };
    record.properties = MenuItemProperties();
    return record;
}

}

const ClassRecord& MenuItem::StaticClassInfo()
{
    return RuntimeClassRecord("MenuItem", &MenuItemRecord);
}

// Records list inherited members too, so a bar's record starts as a copy of
// the item's.
const ClassRecord& MenuBar::StaticClassInfo()
{
    return RuntimeClassRecord("MenuBar", [] {
        ClassRecord record = MenuItem::StaticClassInfo();
        record.parent = &MenuItem::StaticClassInfo();
        record.classTable.push_back("_InstallClone");
        record.methods.push_back({ "_InstallClone", { "MenuItem" }, "", { { "Hidden", "" } } });
        record.methods.push_back({ "MenuBar.__Init", {}, "", { { "Hidden", "" } } });
        return record;
    });
}

const ClassRecord& QuitMenuItem::StaticClassInfo()
{
    return RuntimeClassRecord("QuitMenuItem", [] {
        ClassRecord record = MenuItem::StaticClassInfo();
        record.parent = &MenuItem::StaticClassInfo();
        return record;
    });
}
