#include "ui/Canvas.h"

#include <QImage>
#include <QRegion>
#include <utility>

#include "runtime/ClassRecord.h"
#include "ui/CanvasWidget.h"
#include "ui/PropertyRecords.h"

void Canvas::SetBackdrop(Ref<Picture> picture)
{
    backdrop_ = std::move(picture);
    if (NativeWidget())
        NativeWidget()->update();
}

Ref<::Graphics> Canvas::Graphics()
{
    RequireMainThread();
    if (auto* widget = static_cast<CanvasWidget*>(MadeWidget()))
        return widget->OverlayGraphics();
    static QImage nowhere;
    auto detached = MakeRef<::Graphics>(nowhere);
    detached->_Detach();
    return detached;
}

void Canvas::Refresh(bool immediately)
{
    RequireMainThread();
    if (auto* widget = static_cast<CanvasWidget*>(MadeWidget()))
        widget->WipeOverlay();
    RectControl::Refresh(immediately);
}

void Canvas::RaiseOpen()
{
    Open.Raise(Ref<Canvas>(this));
}

QWidget* Canvas::CreateNativeWidget(QWidget* parent)
{
    return new CanvasWidget(parent, {
        .paint = [this](const QRegion& region) { RaisePaint(region); },
        .mousePressed = [this](QPoint at) { MouseDown.Raise(Ref<Canvas>(this), at.x(), at.y()); },
    });
}

void Canvas::RaisePaint(const QRegion& region)
{
    if (!Paint.IsBound())
        return;
    auto areas = PaintAreas(region);
    auto graphics = PaintGraphics();
    Paint.Raise(Ref<Canvas>(this), graphics, areas);
    graphics->_Detach();
}

// The array and the context of the last paint serve again unless a handler
// kept them: making and freeing both at every paint cost 4% of painting the
// card slots.
Ref<Array<Rect>> Canvas::PaintAreas(const QRegion& region)
{
    auto upperBound = int64_t(region.rectCount()) - 1;
    auto& areas = paintAreas_.Edit();
    if (!areas || areas->ReferenceCount() > 1 || areas->Ubound() != upperBound)
        areas = CreateArray<Rect>(upperBound);
    int64_t i = 0;
    for (const QRect& area : region)
        (*areas)(i++) = Rect { area.x(), area.y(), area.width(), area.height() };
    return areas;
}

Ref<::Graphics> Canvas::PaintGraphics()
{
    auto& graphics = paintGraphics_.Edit();
    if (!graphics || graphics->ReferenceCount() > 1)
        graphics = MakeRef<::Graphics>(*MadeWidget());
    else
        graphics->_Attach(*MadeWidget());
    return graphics;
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
