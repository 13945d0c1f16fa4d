#pragma once

#include <cstdint>

#include "runtime/Ref.h"

class ClassRecord;
class Window;

// A window's non-visual child (a timer, say): it learns its owning window
// when the window registers it, and carries a place in a control array.
class _PaneChild {
public:
    virtual ~_PaneChild() = default;
    virtual void _SetWindow(const Ref<::Window>& window) = 0;
    virtual Ref<::Window> Window() const = 0;
    virtual int64_t _Index() const = 0;
    virtual void _SetIndex(int64_t index) = 0;
};

// The interface's record, which such a child's class names among its interfaces.
const ClassRecord& PaneChildClassInfo();
