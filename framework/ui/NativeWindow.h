#pragma once

// Framework-internal: the Qt side of a Window.
class QWidget;
class QMainWindow;

class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    // The top-level Qt window.
    virtual QMainWindow* TopLevel() = 0;
    // The area the controls live in; control geometry is relative to it.
    virtual QWidget* Content() = 0;
};
