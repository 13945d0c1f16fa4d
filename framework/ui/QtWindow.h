#pragma once

// Framework-internal: the Qt window behind a Window. Its central widget is
// the content area that the controls live in.
#include <QMainWindow>
#include <cstdint>
#include <functional>

class QKeyEvent;

class QtWindow final : public QMainWindow {
public:
    // What the window tells its owner.
    struct Events {
        // The user closed the window.
        std::function<void()> closed;
        // A key press that no widget inside took; true when the owner used it.
        std::function<bool(const QKeyEvent&)> keyUnused;
    };

    explicit QtWindow(Events events);

    // The area the controls live in; control geometry is relative to it.
    QWidget* Content() const { return content_; }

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
    void keyPressEvent(QKeyEvent* event) override;

private:
    int MenuBarHeight() const;

    Events events_;
    QWidget* content_;
    QSize minimumContent_ { 0, 0 };
    QSize maximumContent_ { QWIDGETSIZE_MAX, QWIDGETSIZE_MAX };
    Qt::WindowFlags requestedFlags_ = Qt::Window;
    uint64_t activationSerial_ = 0;
};
