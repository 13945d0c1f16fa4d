// Painting the ten card slots: each frame with its cloth and the card inside
// it, stretched to 90 x 170 and 70 x 160, onto an image of the slots' area.
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <array>

#include "BareWindow.h"
#include "GameSession.h"
#include "Pairs.h"

namespace {

QRect SlotsArea()
{
    QRect area;
    for (int slot = 0; slot < 10; ++slot)
        area |= FrameRect(slot);
    return area;
}

QImage SlotsImage()
{
    return QImage(SlotsArea().size(), QImage::Format_ARGB32_Premultiplied);
}

// Our frames (with the cards inside) paint themselves through their Paint
// handlers, as the window's own repaint would.
void PaintOurs(benchmark::State& state)
{
    GameSession session;
    session.Window()->StartButton()->Push();
    ProcessPendingEvents();
    std::array<QWidget*, 10> frames {};
    for (int slot = 0; slot < 10; ++slot)
        frames[slot] = session.Window()->CardCanvas(slot)->NativeWidget();
    QImage image = SlotsImage();
    QPoint origin = SlotsArea().topLeft();
    for (auto _ : state) {
        TimeIteration(state, [&] {
            QPainter painter(&image);
            for (auto* frame : frames)
                frame->render(&painter, frame->pos() - origin, QRegion(), QWidget::DrawChildren);
        });
    }
}

void PaintBare(benchmark::State& state)
{
    QImage cloth(ResourcePath("Green.bmp"));
    std::array<QImage, 10> cards;
    for (int slot = 0; slot < 10; ++slot)
        cards[slot] = QImage(ResourcePath(CardFileName(slot)));
    QImage image = SlotsImage();
    QPoint origin = SlotsArea().topLeft();
    for (auto _ : state) {
        TimeIteration(state, [&] {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            for (int slot = 0; slot < 10; ++slot) {
                painter.drawImage(FrameRect(slot).translated(-origin), cloth);
                painter.drawImage(CardRect(slot).translated(-origin), cards[slot]);
            }
        });
    }
}

}

void RegisterSlotPaintPair()
{
    benchmark::RegisterBenchmark("SlotPaint/ours", PaintOurs)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SlotPaint/bare", PaintBare)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
