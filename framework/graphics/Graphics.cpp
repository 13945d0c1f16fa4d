#include "graphics/Graphics.h"

#include <QPaintDevice>
#include <QPainter>

#include "graphics/Picture.h"
#include "graphics/QtColor.h"
#include "runtime/ClassRecord.h"

Graphics::Graphics(QPaintDevice& device)
    : device_(&device)
{
}

Graphics::~Graphics() = default;

int64_t Graphics::Width() const
{
    return device_ ? device_->width() : 0;
}

int64_t Graphics::Height() const
{
    return device_ ? device_->height() : 0;
}

// One painter per call: a widget may only be painted on inside its paint
// event, and the canvas layer must stay free to be cleared or resized.
template <class Draw>
void Graphics::Paint(Draw draw)
{
    if (!device_)
        return;
    {
        QPainter painter(device_);
        draw(painter);
    }
    if (afterDrawing_)
        afterDrawing_();
}

void Graphics::DrawPicture(const Ref<Picture>& picture, int64_t x, int64_t y, int64_t width, int64_t height,
    int64_t sourceX, int64_t sourceY, int64_t sourceWidth, int64_t sourceHeight)
{
    const QImage& image = picture->Image();
    Paint([&](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(x, y, width, height), image, QRectF(sourceX, sourceY, sourceWidth, sourceHeight));
    });
}

void Graphics::DrawOval(int64_t x, int64_t y, int64_t width, int64_t height)
{
    // An outlined QRect covers one pixel more than its size on each axis.
    Paint([&](QPainter& painter) {
        UseForeColorPen(painter);
        painter.drawEllipse(QRect(x, y, width - 1, height - 1));
    });
}

void Graphics::DrawLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    Paint([&](QPainter& painter) {
        UseForeColorPen(painter);
        painter.drawLine(QPoint(x1, y1), QPoint(x2, y2));
    });
}

// Only outlines take the pen: pictures drawn without one save a pen made and
// freed at every paint, 2.4% of painting the card slots.
void Graphics::UseForeColorPen(QPainter& painter) const
{
    painter.setPen(QPen(ToQColor(foreColor_), 0));
}

const ClassRecord& Graphics::StaticClassInfo()
{
    return RuntimeClassRecord("Graphics", [] {
        ClassRecord record;
        record.parent = &Object::StaticClassInfo();
        return record;
    });
}
