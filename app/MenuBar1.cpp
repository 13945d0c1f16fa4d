#include "app/MenuBar1.h"

#include <algorithm>
#include <optional>

#include "runtime/NewObject.h"
#include "runtime/SubclassRecord.h"

Ref<MenuBar1Class> MenuBar1Class::_implicitInstance;

namespace {

// One item of the bar: its class, name, caption, shortcut (none for the
// separator) and the menu it is appended to (empty: the bar itself).
struct MenuItemPlan {
    bool quitsApplication;
    const char* name;
    const char* caption;
    std::optional<const char*> shortcut;
    const char* menu;
};

void AddItem(MenuBar1Class& bar, const MenuItemPlan& plan)
{
    Ref<MenuItem> item;
    if (plan.quitsApplication)
        item = RuntimeNewObject<QuitMenuItem>();
    else
        item = RuntimeNewObject<MenuItem>();
    item->Constructor();
    item->SetName(plan.name);
    item->SetAutoEnable(true);
    item->SetText(plan.caption);
    item->SetVisible(true);
    if (plan.shortcut)
        item->SetKeyboardShortcut(*plan.shortcut);
    if (*plan.menu == '\0') {
        bar.Append(item);
        return;
    }
    // The menu is found again by name for every entry; no reference is kept.
    bar.Child(plan.menu)->Append(item);
}

}

Ref<MenuBar1Class> MenuBar1()
{
    if (MenuBar1Class::_implicitInstance)
        return MenuBar1Class::_implicitInstance;
    auto bar = RuntimeNewObject<MenuBar1Class>();
    bar->Constructor();
    MenuBar1Class::_implicitInstance = bar;
    return bar;
}

void MenuBar1Class::Constructor()
{
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

void MenuBar1Class::Untitled0()
{
    AddItem(*this, { false, "UntitledMenu1", "", "", "" });
    AddItem(*this, { false, "UntitledMenu5", "", "", "UntitledMenu1" });
}

void MenuBar1Class::Untitled1()
{
    AddItem(*this, { false, "FileMenu", "ファイル(&F)", "", "" });
    AddItem(*this, { true, "FileQuit", "終了(&X)", "Cmd+Q", "FileMenu" });
    AddItem(*this, { false, "UntitledMenu4", "", "", "FileMenu" });
}

void MenuBar1Class::Untitled2()
{
    AddItem(*this, { false, "EditMenu", "編集(&E)", "", "" });
    AddItem(*this, { false, "EditUndo", "取り消し", "Cmd+Z", "EditMenu" });
    AddItem(*this, { false, "UntitledMenu0", "-", std::nullopt, "EditMenu" });
    AddItem(*this, { false, "EditCut", "カット", "Cmd+X", "EditMenu" });
    AddItem(*this, { false, "EditCopy", "コピー", "Cmd+C", "EditMenu" });
    AddItem(*this, { false, "EditPaste", "貼り付け", "Cmd+V", "EditMenu" });
    AddItem(*this, { false, "EditClear", "クリア", "", "EditMenu" });
    AddItem(*this, { false, "UntitledMenu3", "", "", "EditMenu" });
}

void MenuBar1Class::Untitled3()
{
    AddItem(*this, { false, "UntitledMenu2", "", "", "" });
}

const ClassRecord& MenuBar1Class::StaticClassInfo()
{
    return RuntimeClassRecord("MenuBar1.MenuBar1", [] {
        auto record = SubclassRecord(MenuBar::StaticClassInfo(),
            { { "Untitled0" }, { "Untitled1" }, { "Untitled2" }, { "Untitled3" } });
        // The bar's own constructor takes the place of the parameterless one, the first listed.
        if (auto first = std::find(record.classTable.begin(), record.classTable.end(), "Constructor");
            first != record.classTable.end())
            *first = "MenuBar1.Constructor";
        for (auto& method : record.methods) {
            if (method.name == "Constructor" && method.parameterTypes.empty())
                method.name = "MenuBar1.Constructor";
        }
        return record;
    });
}
