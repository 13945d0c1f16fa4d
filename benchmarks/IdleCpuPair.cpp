// Idle CPU: one process a side, after one round played, the process's CPU time over a fixed span of the event loop between rounds (after a first span that settles it), the one-second timer setting its texts; bare's fields, like ours, set a text only when it changes and show its start, so the blinking cursor sits where ours does.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <array>
#include <ctime>

#include "BareRound.h"
#include "BareWindow.h"
#include "GameSession.h"
#include "Pairs.h"
#include "ProcessStatus.h"
#include "game/GameRules.h"

namespace {

constexpr int kSpanMilliseconds = 2000;

// Times the process was put to sleep and woken again.
long VoluntarySwitches()
{
    return ProcessStatusField("voluntary_ctxt_switches:");
}

// Events are waited for and handled by hand: an earlier window's close has
// asked the application's loops to quit.
void RunEventLoopForSpan()
{
    QDeadlineTimer span(kSpanMilliseconds);
    QTimer wakeAtEnd;
    wakeAtEnd.setSingleShot(true);
    wakeAtEnd.start(kSpanMilliseconds);
    while (!span.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Runs the event loop for the span; the iteration's figure is the CPU time.
// The first span goes uncounted on both sides: it holds the repaints left
// over from the round, whereas the spans measured are alike from then on.
void IdleSpans(benchmark::State& state)
{
    RunEventLoopForSpan();
    long wakeUps = 0;
    for (auto _ : state) {
        long switchesBefore = VoluntarySwitches();
        state.SetIterationTime(Measured(RunEventLoopForSpan));
        wakeUps += VoluntarySwitches() - switchesBefore;
    }
    state.counters["wakeups_per_s"] = benchmark::Counter(double(wakeUps) * 1000 / kSpanMilliseconds,
        benchmark::Counter::kAvgIterations);
}

// Both sides answer their one round this many seconds after it started.
constexpr double kAnswerSeconds = 3.0;

// After one round answered, no round runs: the timer only keeps the time,
// points and total fields in step.
void IdleOurs(benchmark::State& state)
{
    GameSession session;
    if (!session.StartFirstRound()) {
        state.SkipWithError("the seeded round draws another poem than the bare side answers");
        return;
    }
    session.AnswerRight(kAnswerSeconds);
    ProcessPendingEvents();
    IdleSpans(state);
}

// The same round in bare Qt: ten cards dealt, the prompt answered after
// three seconds and the time, points and total fields set as ours sets them.
void IdleBare(benchmark::State& state)
{
    BareWindow window(QImage(ResourcePath("Green.bmp")));
    window.show();
    ProcessPendingEvents();
    std::array<QImage, 10> pictures;
    for (int slot = 0; slot < 10; ++slot)
        pictures[slot] = QImage(ResourcePath(CardFileName(slot)));
    DealBare(window, 1, pictures);
    AnswerBare(window, kFirstRoundPoem);
    auto points = QString::number(PointsForElapsed(kAnswerSeconds));
    ShowInField(window.time, QString::number(kAnswerSeconds));
    ShowInField(window.score, points);
    ShowInField(window.total, points);
    ProcessPendingEvents();
    IdleSpans(state);
}

}

void RegisterIdleCpuPair()
{
    // Five spans counted: the timer and the text cursor's blink fall in them by
    // the clock, so that fewer spans' counts vary more.
    RegisterPair("IdleCpu", IdleOurs, IdleBare, { .iterations = 1, .samples = 5, .countedIterations = 5 },
        benchmark::kMillisecond);
}
