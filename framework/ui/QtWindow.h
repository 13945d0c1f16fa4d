#pragma once

// Framework-internal: the Qt window behind a Window. Its central widget is
// the content area that the controls live in.
#include <QMainWindow>
#include <cstdint>

#include "ui/NativeWindow.h"

class Window;

class QtWindow final : public QMainWindow, public NativeWindow {
public:
    explicit QtWindow(Window& owner);

    QMainWindow* TopLevel() override { return this; }
    QWidget* Content() override { return content_; }

    // Gives the content area that size; a fixed window cannot be resized.
    void SetContentSize(int width, int height, bool resizeable);
    // Bounds of the content area while the user resizes; taken at the next
    // SetContentSize.
    void SetSizeLimits(QSize minimum, QSize maximum);
    // Which buttons the title bar asks the window manager for.
    void SetTitleBarButtons(bool close, bool minimize, bool maximize);
    // The back colour, or nullptr for the style's own background.
    void SetBackColor(const QColor* color);
    // Moves the window, before it is shown, so that it stands centred over
    // `other`, kept on other's screen.
    void CentreOver(const QWidget& other);
    // Rises each time a window of ours becomes the active one; 0 for a window
    // never activated.
    uint64_t ActivationSerial() const { return activationSerial_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int MenuBarHeight() const;

    Window& owner_;
    QWidget* content_;
    QSize minimumContent_ { 0, 0 };
    QSize maximumContent_ { QWIDGETSIZE_MAX, QWIDGETSIZE_MAX };
    Qt::WindowFlags requestedFlags_ = Qt::Window;
    uint64_t activationSerial_ = 0;
};
