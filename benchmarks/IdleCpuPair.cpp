// Idle CPU: one process a side, the process's CPU time over a fixed span of the event loop between rounds, the one-second timer setting its texts.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <ctime>

#include "BareWindow.h"
#include "GameSession.h"
#include "Pairs.h"
#include "ProcessStatus.h"

namespace {

constexpr int kSpanMilliseconds = 2000;

// Times the process was put to sleep and woken again.
long VoluntarySwitches()
{
    return ProcessStatusField("voluntary_ctxt_switches:");
}

// Runs the event loop for the span; the iteration's figure is the CPU time.
void IdleSpans(benchmark::State& state)
{
    long wakeUps = 0;
    for (auto _ : state) {
        // Events are waited for and handled by hand: an earlier window's
        // close has asked the application's loops to quit.
        QDeadlineTimer span(kSpanMilliseconds);
        QTimer wakeAtEnd;
        wakeAtEnd.setSingleShot(true);
        wakeAtEnd.start(kSpanMilliseconds);
        long switchesBefore = VoluntarySwitches();
        state.SetIterationTime(Measured([&] {
            while (!span.hasExpired())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }));
        wakeUps += VoluntarySwitches() - switchesBefore;
    }
    state.counters["wakeups_per_s"] = benchmark::Counter(double(wakeUps) * 1000 / kSpanMilliseconds,
        benchmark::Counter::kAvgIterations);
}

// After one round answered, no round runs: the timer only keeps the time,
// points and total fields in step.
void IdleOurs(benchmark::State& state)
{
    GameSession session;
    session.Window()->StartButton()->Push();
    session.AnswerRight(3.0);
    ProcessPendingEvents();
    IdleSpans(state);
}

void IdleBare(benchmark::State& state)
{
    BareWindow window(QImage(ResourcePath("Green.bmp")));
    window.show();
    ProcessPendingEvents();
    IdleSpans(state);
}

}

void RegisterIdleCpuPair()
{
    RegisterPair("IdleCpu", IdleOurs, IdleBare, { .iterations = 1, .samples = 5, .countedIterations = 1 },
        benchmark::kMillisecond);
}
