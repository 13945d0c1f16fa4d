#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "ui/MainThread.h"

class QWidget;
class Window;

// The keys that a window hands its controls when the widget with the focus
// left them alone: Return (or Enter) and Escape.
enum class WindowKey { Return, Escape };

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
    ::Window* Window() const
    {
        RequireMainThread();
        return window_;
    }

    // Raised by the window once the control's bindings exist.
    virtual void RaiseOpen() { }

    // What a window tells the controls made for it. The window is gone when
    // it attaches them to nullptr.
    void _AttachToWindow(::Window* window) { window_ = window; }
    // The window's CreateControls step is over.
    virtual void _ControlsCreated() { }
    // The control's widget and its place in the keyboard focus order among
    // the widgets of one parent; no widget for a control the user cannot reach.
    struct TabStop {
        QWidget* widget = nullptr;
        int64_t tabIndex = 0;
    };
    virtual TabStop _TabStop() const { return {}; }
    // A key that no widget took: true when the control answers it (the
    // window's default or cancel button).
    virtual bool _AnswerWindowKey(WindowKey) { return false; }
    // The window closed: a control stops whatever it would still do for it.
    virtual void _WindowClosed() { }

private:
    // Plain: the window's destructor lets go of it.
    ::Window* window_ = nullptr;
    MainThreadOnly<int64_t> index_ = kNoIndex;
    MainThreadOnly<std::string> name_;
};
