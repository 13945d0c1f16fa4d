#include "ui/MenuItem.h"

#include "runtime/Exceptions.h"
#include "runtime/Runtime.h"

void MenuItem::SetKeyboardShortcut(std::string shortcut)
{
    shortcut_ = std::move(shortcut);
    hasShortcut_ = true;
}

void MenuItem::Append(Ref<MenuItem> item)
{
    if (!item)
        RaiseNilObjectException();
    children_.push_back(std::move(item));
}

Ref<MenuItem> MenuItem::Item(int64_t index) const
{
    if (index < 0 || index >= Count())
        throw OutOfBoundsException("menu item " + std::to_string(index));
    return children_[std::size_t(index)];
}

Ref<MenuItem> MenuItem::Child(const std::string& name) const
{
    for (auto& child : children_) {
        if (child->Name() == name)
            return child;
    }
    return Nil;
}

Ref<MenuItem> MenuItem::_Lookup(const std::string& name) const
{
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
