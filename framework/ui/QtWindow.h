#pragma once

// Framework-internal: the Qt window behind a Window. Its central widget is
// the content area that the controls live in.
#include <QMainWindow>

#include "ui/NativeWindow.h"

class Window;

class QtWindow final : public QMainWindow, public NativeWindow {
public:
    explicit QtWindow(Window& owner);

    QMainWindow* TopLevel() override { return this; }
    QWidget* Content() override { return content_; }

    // Gives the content area that size; a fixed window cannot be resized.
    void SetContentSize(int width, int height, bool resizeable);
    // The back colour, or nullptr for the style's own background.
    void SetBackColor(const QColor* color);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int MenuBarHeight() const;

    Window& owner_;
    QWidget* content_;
};
