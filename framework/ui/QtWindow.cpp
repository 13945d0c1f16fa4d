#include "ui/QtWindow.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

#include "ui/Window.h"

QtWindow::QtWindow(Window& owner)
    : owner_(owner)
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
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        content_->resize(width, height);
        resize(width, height + MenuBarHeight());
    } else {
        // The layout sizes the window around the content and the menu bar.
        content_->setFixedSize(width, height);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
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

void QtWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    owner_.NoteClosed();
}

int QtWindow::MenuBarHeight() const
{
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (!bar || bar->isHidden() || bar->isNativeMenuBar())
        return 0;
    return bar->sizeHint().height();
}
