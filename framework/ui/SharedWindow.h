#pragma once

#include <string_view>

#include "runtime/NewObject.h"
#include "runtime/Ref.h"
#include "ui/Window.h"

// A window class's shared instance: the live window registered under the
// class name, or, when there is none, a new one, whose construction lays it
// out, makes its controls and opens it. Nothing else holds the instance: the
// framework's list of live windows finds it again.
template <class W>
Ref<W> SharedWindow(std::string_view className)
{
    auto window = _GetImplicitWindow(className);
    if (!window) {
        auto created = RuntimeNewObject<W>();
        created->Constructor();
        window = created;
    }
    return Cast<W>(window);
}
