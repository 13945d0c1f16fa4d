#include "ui/Canvas.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <utility>

#include "runtime/ClassRecord.h"
#include "ui/CanvasWidget.h"
#include "ui/MainThread.h"
#include "ui/PropertyRecords.h"

Canvas::Canvas() = default;

Canvas::~Canvas()
{
    if (overlayGraphics_)
        overlayGraphics_->_Detach();
}

void Canvas::SetBackdrop(Ref<Picture> picture)
{
    RequireMainThread();
    backdrop_ = std::move(picture);
    if (NativeWidget())
        NativeWidget()->update();
}

Ref<::Graphics> Canvas::Graphics()
{
    RequireMainThread();
    if (!overlayGraphics_) {
        overlayGraphics_ = MakeRef<::Graphics>(Overlay());
        overlayGraphics_->_SetAfterDrawing([this] {
            overlayDrawn_ = true;
            if (NativeWidget())
                NativeWidget()->update();
        });
    }
    return overlayGraphics_;
}

void Canvas::Refresh(bool immediately)
{
    RequireMainThread();
    if (std::exchange(overlayDrawn_, false))
        Overlay().fill(Qt::transparent);
    RectControl::Refresh(immediately);
}

void Canvas::RaiseOpen()
{
    Open.Raise(Ref<Canvas>(this));
}

QWidget* Canvas::CreateNativeWidget(QWidget* parent)
{
    return new CanvasWidget(*this, parent);
}

QImage& Canvas::Overlay()
{
    auto* widget = NativeWidget();
    FitOverlay(widget ? widget->width() : int(Width()), widget ? widget->height() : int(Height()));
    return *overlay_;
}

// Keeps what was drawn when the canvas changes size.
void Canvas::FitOverlay(int width, int height)
{
    // Made when first asked for: most canvases never draw outside Paint.
    if (!overlay_)
        overlay_ = std::make_unique<QImage>();
    QSize size(std::max(width, 1), std::max(height, 1));
    if (overlay_->size() == size)
        return;
    QImage fitted(size, QImage::Format_ARGB32_Premultiplied);
    fitted.fill(Qt::transparent);
    if (!overlay_->isNull()) {
        QPainter painter(&fitted);
        painter.drawImage(0, 0, *overlay_);
    }
    *overlay_ = std::move(fitted);
}

const ClassRecord& Canvas::StaticClassInfo()
{
    return RuntimeClassRecord("Canvas", [] {
        ClassRecord record;
        record.parent = &RectControl::StaticClassInfo();
        record.classTable = record.parent->classTable;
        record.classTable.insert(record.classTable.end(), { "Event_CreatePane", "Scroll" });
        record.events = {
            { "Open", {}, "" },
            { "Paint", { "Graphics", "Rect()" }, "" },
            { "MouseDown", { "Integer", "Integer" }, "Boolean" },
        };
        record.properties = {
            PropertyWithoutEffect("UseFocusRing", "b"),
            PropertyWithoutEffect("AcceptFocus", "b"),
            PropertyWithoutEffect("AcceptTabs", "b"),
            PropertyWithoutEffect("DoubleBuffer", "b"),
            PropertyWithoutEffect("EraseBackground", "b"),
            PropertyWithoutEffect("Transparent", "b"),
        };
        return record;
    });
}
