#pragma once

#include <cstdint>
#include <functional>

#include "runtime/Color.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

class Picture;
class QPainter;
class QPaintDevice;

// A drawing context: a canvas's while it paints, or the canvas's own layer
// when asked for outside Paint.
class Graphics : public Object {
public:
    // Draws onto the device until the device is detached.
    explicit Graphics(QPaintDevice& device);
    ~Graphics() override;

    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color color) { foreColor_ = color; }
    int64_t Width() const;
    int64_t Height() const;

    // The source rectangle of the picture scaled into the destination
    // rectangle, each axis on its own.
    void DrawPicture(const Ref<Picture>& picture, int64_t x, int64_t y, int64_t width, int64_t height,
        int64_t sourceX, int64_t sourceY, int64_t sourceWidth, int64_t sourceHeight);
    // The outline of the oval inscribed in the rectangle.
    void DrawOval(int64_t x, int64_t y, int64_t width, int64_t height);
    void DrawLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2);

    // Framework-internal. A context kept past its paint event draws nothing.
    void _Detach() { device_ = nullptr; }
    // Draws onto the device again, as a new context would: in the default colour.
    void _Attach(QPaintDevice& device)
    {
        device_ = &device;
        foreColor_ = {};
    }
    // Called after each drawing, so the owner can show what was drawn.
    void _SetAfterDrawing(std::function<void()> notify) { afterDrawing_ = std::move(notify); }

private:
    template <class Draw>
    void Paint(Draw draw);
    void UseForeColorPen(QPainter& painter) const;

    QPaintDevice* device_;
    Color foreColor_ {};
    std::function<void()> afterDrawing_;
};
