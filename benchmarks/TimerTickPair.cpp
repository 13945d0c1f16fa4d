// Timer tick: one process a side, one tick driven by hand (the timer's own firings and the cursor's blink stopped), the texts that change set (prompt revealed so far, time) and repainted up to the flushed frame; bare's time field, like ours, shows its start.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>

#include "BareWindow.h"
#include "GameSession.h"
#include "Pairs.h"
#include "window/PoemDeck.h"

namespace {

// Nothing but the tick runs in the measured part: the text cursor stops
// blinking while a side runs.
class CursorBlinkOff {
public:
    CursorBlinkOff()
        : flashTime_(QApplication::cursorFlashTime())
    {
        QApplication::setCursorFlashTime(0);
    }
    ~CursorBlinkOff() { QApplication::setCursorFlashTime(flashTime_); }
    CursorBlinkOff(const CursorBlinkOff&) = delete;
    CursorBlinkOff& operator=(const CursorBlinkOff&) = delete;

private:
    int flashTime_;
};

// Both sides walk through the same twenty moments of a round.
double Moment(int tick)
{
    return tick % 20 + 0.5;
}

void TickOurs(benchmark::State& state)
{
    CursorBlinkOff blinkOff;
    GameSession session;
    if (!session.StartFirstRound()) {
        state.SkipWithError("the seeded round draws another poem than the bare side reveals");
        return;
    }
    session.Window()->MyTimer()->SetMode(0);
    int tick = 0;
    for (auto _ : state) {
        session.SetElapsed(Moment(tick++));
        TimeIteration(state, [&] {
            session.Window()->MyTimer()->_CallAction();
            ProcessPendingEvents();
        });
    }
}

void TickBare(benchmark::State& state)
{
    CursorBlinkOff blinkOff;
    BareWindow window(QImage(ResourcePath("Green.bmp")));
    window.show();
    window.secondTimer->stop();
    ProcessPendingEvents();
    auto poem = QString::fromUtf8(PoemDeck::Prompt(kFirstRoundPoem));
    int tick = 0;
    for (auto _ : state) {
        double elapsed = Moment(tick++);
        TimeIteration(state, [&] {
            window.prompt->setPlainText(poem.left(int(elapsed)));
            ShowInField(window.time, QString::number(elapsed, 'g', 7));
            ProcessPendingEvents();
        });
    }
}

}

void RegisterTimerTickPair()
{
    RegisterPair("TimerTick", TickOurs, TickBare, { .countedIterations = 20 }, benchmark::kMicrosecond);
}
