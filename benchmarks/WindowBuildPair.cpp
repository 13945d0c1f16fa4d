// Window build: both sides in one process, 45 widgets made and the window
// shown, after a first untimed window; closing stays outside the timed part.
#include <memory>
#include <sys/resource.h>

#include "BareWindow.h"
#include "GameSession.h"
#include "Pairs.h"

namespace {

long MinorFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void BuildOurs(benchmark::State& state)
{
    // The session opens the first window; the ones timed here come after it,
    // as the shared menu bar and the cloth picture are made once per process.
    GameSession session;
    CloseAllWindows();
    long faults = 0;
    for (auto _ : state) {
        Ref<KarutaWindowClass> window;
        long before = MinorFaults();
        TimeIteration(state, [&] { window = KarutaWindow(); });
        faults += MinorFaults() - before;
        benchmark::DoNotOptimize(window.Get());
        window.Reset();
        CloseAllWindows();
    }
    state.counters["page_faults"] = benchmark::Counter(double(faults), benchmark::Counter::kAvgIterations);
}

void BuildBare(benchmark::State& state)
{
    QImage cloth(ResourcePath("Green.bmp"));
    // As ours, the first window of the process is left out.
    std::make_unique<BareWindow>(cloth)->show();
    ProcessPendingEvents();
    long faults = 0;
    for (auto _ : state) {
        std::unique_ptr<BareWindow> window;
        long before = MinorFaults();
        TimeIteration(state, [&] {
            window = std::make_unique<BareWindow>(cloth);
            window->show();
        });
        faults += MinorFaults() - before;
        window.reset();
        ProcessPendingEvents();
    }
    state.counters["page_faults"] = benchmark::Counter(double(faults), benchmark::Counter::kAvgIterations);
}

}

void RegisterWindowBuildPair()
{
    RegisterPair("WindowBuild", BuildOurs, BuildBare, { .countedIterations = 5 }, benchmark::kMillisecond);
}
