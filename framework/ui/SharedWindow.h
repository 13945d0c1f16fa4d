#pragma once

#include "runtime/NewObject.h"
#include "runtime/Ref.h"
#include "ui/Window.h"

// A window class's shared instance: the live window of the class's name, or,
// when there is none, a new one, whose construction lays it out, makes its
// controls and opens it. Nothing else holds the instance: the framework's list
// of live windows finds it again.
template <class W>
Ref<W> SharedWindow()
{
    auto window = _GetImplicitWindow(W::StaticClassInfo().name);
    if (!window) {
        auto created = RuntimeNewObject<W>();
        created->Constructor();
        window = created;
    }
    return Cast<W>(window);
}
