#pragma once

#include "graphics/Graphics.h"
#include "graphics/Picture.h"
#include "graphics/Rect.h"
#include "runtime/Array.h"
#include "runtime/EventSlot.h"
#include "ui/RectControl.h"

class QRegion;

// A control the program draws on: a backdrop picture, a drawing context for
// drawing outside Paint (what it draws stays until Refresh), and the Open,
// Paint and MouseDown events.
class Canvas : public RectControl {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    Ref<Picture> Backdrop() const { return backdrop_; }
    // Setting it repaints the canvas without being asked.
    void SetBackdrop(Ref<Picture> picture);
    // Draws straight onto the canvas; its colour carries over between calls.
    // Without a native widget (before Constructor, or once the window is
    // gone) it draws nothing.
    Ref<::Graphics> Graphics();
    // Wipes what was drawn through Graphics() and repaints.
    void Refresh(bool immediately = true) override;

    EventSlot<void(Ref<Canvas>)> Open;
    EventSlot<void(Ref<Canvas>, Ref<::Graphics>, Ref<Array<Rect>>)> Paint;
    EventSlot<bool(Ref<Canvas>, int64_t, int64_t)> MouseDown;

    void RaiseOpen() override;

protected:
    QWidget* CreateNativeWidget(QWidget* parent) override;

private:
    void RaisePaint(const QRegion& region);
    // What the next Paint handler receives.
    Ref<Array<Rect>> PaintAreas(const QRegion& region);
    Ref<::Graphics> PaintGraphics();

    MainThreadOnly<Ref<Picture>> backdrop_;
    // The last paint's, for the next one; the context draws nothing between paints.
    MainThreadOnly<Ref<Array<Rect>>> paintAreas_;
    MainThreadOnly<Ref<::Graphics>> paintGraphics_;
};
