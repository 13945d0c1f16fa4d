#pragma once

#include <cstdint>

#include "runtime/Ref.h"
#include "runtime/WeakRef.h"
#include "ui/PaneChild.h"
#include "ui/Timer.h"
#include "ui/Window.h"

// The main window's timer as a child of the window: it carries an Index and
// its owning window, held only weakly.
class _wrapper_MyTimer : public Timer, public _PaneChild {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    void Constructor() { }
    void _SetWindow(const Ref<::Window>& window) override;
    // The owning window, or Nil when none was set or it is gone.
    Ref<::Window> Window() const override;
    int64_t _Index() const override { return Index; }
    void _SetIndex(int64_t index) override { Index = index; }

    int64_t Index = 0;
    Ref<WeakRef> ownerWindow;
};
