#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "ui/MainThread.h"

// A menu, a menu entry or (as MenuBar) the bar itself: a tree of named items.
class MenuItem : public Object {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    // The framework's default constructor, run right after allocation.
    void Constructor() { }

    // Like every menu operation, these raise ThreadAccessingUIException off
    // the main thread.
    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    const std::string& KeyboardShortcut() const { return shortcut_; }
    void SetKeyboardShortcut(std::string shortcut);
    bool HasKeyboardShortcut() const { return hasShortcut_; }
    bool AutoEnable() const { return autoEnable_; }
    void SetAutoEnable(bool autoEnable);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    void Append(Ref<MenuItem> item);
    int64_t Count() const { return int64_t(children_->size()); }
    Ref<MenuItem> Item(int64_t index) const;
    // The direct child of that name, or Nil.
    Ref<MenuItem> Child(const std::string& name) const;
    // The item of that name anywhere below this one, or Nil.
    Ref<MenuItem> _Lookup(const std::string& name) const;

    // What choosing the item does; plain items do nothing of their own.
    virtual void PerformAction() { }

private:
    MainThreadOnly<std::string> name_;
    MainThreadOnly<std::string> text_;
    MainThreadOnly<std::string> shortcut_;
    MainThreadOnly<bool> hasShortcut_ = false;
    MainThreadOnly<bool> autoEnable_ = false;
    MainThreadOnly<bool> visible_ = true;
    MainThreadOnly<std::vector<Ref<MenuItem>>> children_;
};

class MenuBar : public MenuItem {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }
};

// Its built-in action quits the application.
class QuitMenuItem : public MenuItem {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }
    void PerformAction() override;
};

// "Cmd+Q" and the like, as the platform's key sequence text ("Ctrl+Q").
std::string PlatformShortcutText(const std::string& shortcut);
