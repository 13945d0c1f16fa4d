// Slot painting: one process a side, the ten frames and their cards painted through their widgets' paint events onto one image.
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
    BareWindow window(QImage(ResourcePath("Green.bmp")));
    window.show();
    for (int slot = 0; slot < 10; ++slot)
        window.cards[slot]->SetPicture(QImage(ResourcePath(CardFileName(slot))));
    ProcessPendingEvents();
    QImage image = SlotsImage();
    QPoint origin = SlotsArea().topLeft();
    for (auto _ : state) {
        TimeIteration(state, [&] {
            QPainter painter(&image);
            for (auto* frame : window.frames)
                frame->render(&painter, frame->pos() - origin, QRegion(), QWidget::DrawChildren);
        });
    }
}

}

void RegisterSlotPaintPair()
{
    RegisterPair("SlotPaint", PaintOurs, PaintBare, { .countedIterations = 10 }, benchmark::kMicrosecond);
}
