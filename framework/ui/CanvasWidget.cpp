#include "ui/CanvasWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/Canvas.h"

CanvasWidget::CanvasWidget(Canvas& canvas, QWidget* parent)
    : QWidget(parent)
    , canvas_(canvas)
{
}

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    RaisePaint(event->region());
    if (!canvas_.overlayDrawn_)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_.Overlay());
}

void CanvasWidget::RaisePaint(const QRegion& region)
{
    if (!canvas_.Paint.IsBound())
        return;
    auto areas = CreateArray<Rect>(int64_t(region.rectCount()) - 1);
    int64_t i = 0;
    for (const QRect& area : region)
        (*areas)(i++) = Rect { area.x(), area.y(), area.width(), area.height() };
    auto graphics = MakeRef<Graphics>(*this);
    canvas_.Paint.Raise(Ref<Canvas>(&canvas_), graphics, areas);
    graphics->_Detach();
}

// A click belongs to the canvas it lands on, handled or not: it never reaches
// a parent control.
void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    QPoint at = event->position().toPoint();
    canvas_.MouseDown.Raise(Ref<Canvas>(&canvas_), at.x(), at.y());
}

void CanvasWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A canvas nobody drew on has no layer yet; it gets one when first asked.
    if (canvas_.overlay_ && !canvas_.overlay_->isNull())
        canvas_.FitOverlay(width(), height());
}
