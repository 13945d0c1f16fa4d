#pragma once

// Framework-internal: the Qt widget of a Canvas. It paints no background of
// its own: the Paint handler draws, then the canvas's overlay goes on top.
#include <QWidget>

class Canvas;

class CanvasWidget final : public QWidget {
public:
    CanvasWidget(Canvas& canvas, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RaisePaint(const QRegion& region);

    Canvas& canvas_;
};
