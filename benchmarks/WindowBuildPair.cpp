// Window build: both sides in one process, 45 widgets made and the window
// shown, after a first untimed window; closing stays outside the timed part.
#include <memory>

#include "BareWindow.h"
#include "GameSession.h"
#include "Pairs.h"

namespace {

void BuildOurs(benchmark::State& state)
{
    // The session opens the first window; the ones timed here come after it,
    // as the shared menu bar and the cloth picture are made once per process.
    GameSession session;
    CloseAllWindows();
    for (auto _ : state) {
        Ref<KarutaWindowClass> window;
        TimeIteration(state, [&] { window = KarutaWindow(); });
        benchmark::DoNotOptimize(window.Get());
        window.Reset();
        CloseAllWindows();
    }
}

void BuildBare(benchmark::State& state)
{
    QImage cloth(ResourcePath("Green.bmp"));
    // As ours, the first window of the process is left out.
    std::make_unique<BareWindow>(cloth)->show();
    ProcessPendingEvents();
    for (auto _ : state) {
        std::unique_ptr<BareWindow> window;
        TimeIteration(state, [&] {
            window = std::make_unique<BareWindow>(cloth);
            window->show();
        });
        window.reset();
        ProcessPendingEvents();
    }
}

}

void RegisterWindowBuildPair()
{
    RegisterPair("WindowBuild", BuildOurs, BuildBare, { .countedIterations = 5 }, benchmark::kMillisecond);
}
