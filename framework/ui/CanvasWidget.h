#pragma once

// Framework-internal: the Qt widget of a Canvas. It paints no background of
// its own: its owner paints first, then the layer drawn outside paint events
// goes on top.
#include <QImage>
#include <QWidget>
#include <functional>

#include "graphics/Graphics.h"

class CanvasWidget final : public QWidget {
public:
    // What the widget tells its owner.
    struct Events {
        // Paint the region now, onto the widget.
        std::function<void(const QRegion&)> paint;
        // A press of the mouse at that point of the widget.
        std::function<void(QPoint)> mousePressed;
    };

    CanvasWidget(QWidget* parent, Events events);
    ~CanvasWidget() override;

    // Draws on a layer of the widget outside paint events. The layer is made
    // at the widget's size when first asked for (most canvases never need
    // one) and fitted to the widget at each resize; what is drawn shows on top
    // of what the owner paints. The context draws nothing once the widget is gone.
    Ref<Graphics> OverlayGraphics();
    // Clears the layer; a layer with nothing drawn is left alone.
    void WipeOverlay();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Keeps what was drawn when the widget changes size.
    void FitOverlay();

    Events events_;
    QImage overlay_;
    Ref<Graphics> overlayGraphics_;
    // Whether the layer holds anything since the last wipe: a blank layer is
    // neither painted nor wiped.
    bool overlayDrawn_ = false;
};
