#include "ui/QtWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <utility>

namespace {

uint64_t lastActivationSerial = 0;

int ClampedStart(int start, int length, int areaStart, int areaLength)
{
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}

QtWindow::QtWindow(Events events)
    : events_(std::move(events))
    , content_(new QWidget(this))
{
    setCentralWidget(content_);
}

void QtWindow::SetContentSize(int width, int height, bool resizeable)
{
    if (resizeable) {
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        content_->setMinimumSize(0, 0);
        content_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // The limits bound the content area; the menu bar comes on top.
        int bar = MenuBarHeight();
        setMinimumSize(minimumContent_.width(), std::min(minimumContent_.height() + bar, QWIDGETSIZE_MAX));
        setMaximumSize(maximumContent_.width(), std::min(maximumContent_.height() + bar, QWIDGETSIZE_MAX));
        content_->resize(width, height);
        resize(width, height + MenuBarHeight());
    } else {
        // The layout sizes the window around the content and the menu bar.
        content_->setFixedSize(width, height);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
}

void QtWindow::SetSizeLimits(QSize minimum, QSize maximum)
{
    minimumContent_ = minimum;
    maximumContent_ = maximum;
}

void QtWindow::SetTitleBarButtons(bool close, bool minimize, bool maximize)
{
    Qt::WindowFlags flags = Qt::Window;
    if (!(close && minimize && maximize)) {
        // Naming the buttons one by one asks the window manager for those only.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        flags.setFlag(Qt::WindowCloseButtonHint, close);
        flags.setFlag(Qt::WindowMinimizeButtonHint, minimize);
        flags.setFlag(Qt::WindowMaximizeButtonHint, maximize);
    }
    // Qt adds hints of its own to the flags it holds: compare with the last request.
    if (flags == requestedFlags_)
        return;
    requestedFlags_ = flags;
    // New flags take the window off the screen.
    bool shown = isVisible();
    setWindowFlags(flags);
    if (shown)
        show();
}

void QtWindow::SetBackColor(const QColor* color)
{
    if (color) {
        QPalette palette = content_->palette();
        palette.setColor(QPalette::Window, *color);
        content_->setPalette(palette);
    }
    content_->setAutoFillBackground(color != nullptr);
}

void QtWindow::CentreOver(const QWidget& other)
{
    // A fixed window takes its size from its layout only when shown.
    layout()->activate();
    // Not yet shown, the window has no frame: take the other's, which the same
    // window manager drew.
    QRect placed(QPoint(), size() + (other.frameGeometry().size() - other.size()));
    placed.moveCenter(other.frameGeometry().center());
    if (auto* screen = other.screen()) {
        QRect area = screen->availableGeometry();
        placed.moveTo(ClampedStart(placed.left(), placed.width(), area.left(), area.width()),
            ClampedStart(placed.top(), placed.height(), area.top(), area.height()));
    }
    move(placed.topLeft());
}

void QtWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (events_.closed)
        events_.closed();
}

void QtWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activationSerial_ = ++lastActivationSerial;
    QMainWindow::changeEvent(event);
}

// Reached by the keys that the widget with the focus, and each widget it
// lies in, left alone.
void QtWindow::keyPressEvent(QKeyEvent* event)
{
    if (events_.keyUnused && events_.keyUnused(*event))
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

int QtWindow::MenuBarHeight() const
{
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (!bar || bar->isHidden() || bar->isNativeMenuBar())
        return 0;
    return bar->sizeHint().height();
}
