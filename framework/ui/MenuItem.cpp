#include "ui/MenuItem.h"

#include "runtime/Exceptions.h"
#include "runtime/Runtime.h"
#include "ui/MainThread.h"

void MenuItem::SetName(std::string name)
{
    RequireMainThread();
    name_ = std::move(name);
}

void MenuItem::SetText(std::string text)
{
    RequireMainThread();
    text_ = std::move(text);
}

void MenuItem::SetKeyboardShortcut(std::string shortcut)
{
    RequireMainThread();
    shortcut_ = std::move(shortcut);
    hasShortcut_ = true;
}

void MenuItem::SetAutoEnable(bool autoEnable)
{
    RequireMainThread();
    autoEnable_ = autoEnable;
}

void MenuItem::SetVisible(bool visible)
{
    RequireMainThread();
    visible_ = visible;
}

void MenuItem::Append(Ref<MenuItem> item)
{
    RequireMainThread();
    if (!item)
        RaiseNilObjectException();
    children_.push_back(std::move(item));
}

Ref<MenuItem> MenuItem::Item(int64_t index) const
{
    RequireMainThread();
    if (index < 0 || index >= Count())
        throw OutOfBoundsException("menu item " + std::to_string(index));
    return children_[std::size_t(index)];
}

Ref<MenuItem> MenuItem::Child(const std::string& name) const
{
    RequireMainThread();
    for (auto& child : children_) {
        if (child->Name() == name)
            return child;
    }
    return Nil;
}

Ref<MenuItem> MenuItem::_Lookup(const std::string& name) const
{
    RequireMainThread();
    for (auto& child : children_) {
        if (child->Name() == name)
            return child;
        if (auto found = child->_Lookup(name))
            return found;
    }
    return Nil;
}

void QuitMenuItem::PerformAction()
{
    RuntimeQuit();
}

std::string PlatformShortcutText(const std::string& shortcut)
{
    static constexpr std::string_view command = "Cmd+";
    if (shortcut.starts_with(command))
        return "Ctrl+" + shortcut.substr(command.size());
    return shortcut;
}
