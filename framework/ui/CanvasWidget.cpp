#include "ui/CanvasWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

CanvasWidget::CanvasWidget(QWidget* parent, Events events)
    : QWidget(parent)
    , events_(std::move(events))
{
}

CanvasWidget::~CanvasWidget()
{
    if (overlayGraphics_)
        overlayGraphics_->_Detach();
}

Ref<Graphics> CanvasWidget::OverlayGraphics()
{
    if (!overlayGraphics_) {
        FitOverlay();
        overlayGraphics_ = MakeRef<Graphics>(overlay_);
        overlayGraphics_->_SetAfterDrawing([this] {
            overlayDrawn_ = true;
            update();
        });
    }
    return overlayGraphics_;
}

void CanvasWidget::WipeOverlay()
{
    if (std::exchange(overlayDrawn_, false))
        overlay_.fill(Qt::transparent);
}

void CanvasWidget::FitOverlay()
{
    QSize size(std::max(width(), 1), std::max(height(), 1));
    if (overlay_.size() == size)
        return;
    QImage fitted(size, QImage::Format_ARGB32_Premultiplied);
    fitted.fill(Qt::transparent);
    if (!overlay_.isNull()) {
        QPainter painter(&fitted);
        painter.drawImage(0, 0, overlay_);
    }
    overlay_ = std::move(fitted);
}

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    if (events_.paint)
        events_.paint(event->region());
    if (!overlayDrawn_)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, overlay_);
}

// A click belongs to the canvas it lands on, handled or not: it never reaches
// a parent control.
void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (events_.mousePressed)
        events_.mousePressed(event->position().toPoint());
}

void CanvasWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A canvas nobody drew on has no layer yet; it gets one when first asked.
    if (!overlay_.isNull())
        FitOverlay();
}
