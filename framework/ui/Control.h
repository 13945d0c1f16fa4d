#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Ref.h"

class RectControl;
class Window;

// Anything a window registers in its control registry, visual or not.
class Control : public Object {
public:
    // The Index of a control that is no member of a control array.
    static constexpr int64_t kNoIndex = -2147483648LL;

    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    int64_t Index() const { return index_; }
    void SetIndex(int64_t index) { index_ = index; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The window the control was made for (the window owns its controls).
    ::Window* Window() const { return window_; }

    // Raised by the window once the control's bindings exist.
    virtual void RaiseOpen() { }

    // The control as a visible one, or nullptr: asked of every control each
    // time a window is built, where a dynamic_cast costs a walk of the classes.
    virtual RectControl* _AsRectControl() { return nullptr; }

protected:
    friend class ::Window;
    virtual void AttachToWindow(::Window& window) { window_ = &window; }
    // The window closed: a control stops whatever it would still do for it.
    virtual void WindowClosed() { }

private:
    ::Window* window_ = nullptr;
    int64_t index_ = kNoIndex;
    std::string name_;
};
