#include "GameFixture.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <algorithm>

#include "runtime/Runtime.h"
#include "runtime/TestSeams.h"
#include "services/TestSeams.h"
#include "ui/QtWindow.h"
#include "ui/Window.h"

void GameFixture::SetUp()
{
    RuntimeResetForTesting();
    RuntimeSetClockSource(clock);
    RuntimeSetRandomSource(MakeSeededRandomSource(20261212));
    RuntimeSetUnhandledExceptionReporter(
        [this](std::exception_ptr exception) { reports.push_back(DescribeException(exception)); });
    window = KarutaWindow();
}

void GameFixture::TearDown()
{
    for (auto& live : RuntimeLiveWindows())
        live->Close();
    window.Reset();
    RuntimeSetClockSource(nullptr);
    RuntimeSetRandomSource(nullptr);
    RuntimeSetUnhandledExceptionReporter(nullptr);
    EXPECT_TRUE(reports.empty()) << reports.front();
}

void GameFixture::PressStart()
{
    window->StartButton()->Push();
}

bool GameFixture::PressCard(int64_t slot)
{
    auto card = window->FudaCanvas(slot);
    return card->MouseDown.Raise(card, 35, 80);
}

void GameFixture::Tick()
{
    window->MyTimer()->_CallAction();
}

int64_t GameFixture::RightSlot() const
{
    for (int64_t slot = 0; slot <= 9; ++slot) {
        if ((*window->FudaNum)(slot) == window->OdaiNum)
            return slot;
    }
    ADD_FAILURE() << "the prompt is in no slot";
    return 0;
}

int64_t GameFixture::WrongSlot() const
{
    return (RightSlot() + 1) % 10;
}

void GameFixture::PlayRightRound(double seconds)
{
    PressStart();
    clock->Advance(seconds);
    PressCard(RightSlot());
}

std::string GameFixture::Prompt() const
{
    return (*window->OdaiString)(window->OdaiNum);
}

int GameFixture::MessageWindowCount() const
{
    int count = 0;
    for (auto& live : RuntimeLiveWindows()) {
        if (live->ClassInfo().name == "MessageWindow.MessageWindow")
            ++count;
    }
    return count;
}

namespace {

std::size_t RedCount(const QImage& shot, const std::vector<QPoint>& points)
{
    return std::size_t(std::count_if(points.begin(), points.end(),
        [&](QPoint point) { return shot.pixelColor(point) == QColor(255, 0, 0); }));
}

}

// A circle is red on its ring but not at the centre or on the diagonals, a
// cross is red on both diagonals and at the centre but not on the ring's sides.
std::string GameFixture::Mark() const
{
    auto canvas = window->MyCanvas();
    QRect area(int(canvas->Left()), int(canvas->Top()), int(canvas->Width()), int(canvas->Height()));
    QImage shot = window->Native().Content()->grab(area).toImage();
    const std::vector<QPoint> ring = { { 25, 0 }, { 0, 25 }, { 49, 25 }, { 25, 49 } };
    const std::vector<QPoint> diagonals = { { 25, 25 }, { 10, 10 }, { 40, 10 }, { 10, 40 }, { 40, 40 } };
    if (RedCount(shot, ring) == ring.size() && RedCount(shot, diagonals) == 0)
        return "circle";
    if (RedCount(shot, diagonals) == diagonals.size() && RedCount(shot, ring) == 0)
        return "cross";
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixelColor(x, y) == QColor(255, 0, 0))
                return "something red";
        }
    }
    return "nothing";
}
