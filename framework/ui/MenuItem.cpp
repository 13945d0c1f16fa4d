#include "ui/MenuItem.h"

#include "runtime/Exceptions.h"
#include "runtime/Runtime.h"

void MenuItem::SetName(std::string name)
{
    name_ = std::move(name);
}

void MenuItem::SetText(std::string text)
{
    text_ = std::move(text);
}

void MenuItem::SetKeyboardShortcut(std::string shortcut)
{
    shortcut_ = std::move(shortcut);
    hasShortcut_ = true;
}

void MenuItem::SetAutoEnable(bool autoEnable)
{
    autoEnable_ = autoEnable;
}

void MenuItem::SetVisible(bool visible)
{
    visible_ = visible;
}

void MenuItem::Append(Ref<MenuItem> item)
{
    auto& children = children_.Edit();
    if (!item)
        RaiseNilObjectException();
    children.push_back(std::move(item));
}

Ref<MenuItem> MenuItem::Item(int64_t index) const
{
    if (index < 0 || index >= Count())
        throw OutOfBoundsException("menu item " + std::to_string(index));
    return children_.Get()[std::size_t(index)];
}

Ref<MenuItem> MenuItem::Child(const std::string& name) const
{
    for (auto& child : children_.Get()) {
        if (child->Name() == name)
            return child;
    }
    return Nil;
}

Ref<MenuItem> MenuItem::_Lookup(const std::string& name) const
{
    for (auto& child : children_.Get()) {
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
