// Building the main window from allocation until it is on screen: ours through
// the KarutaWindow accessor (Layout, 45 controls from their layout records,
// Open, show), bare Qt by creating the same widgets and showing the window.
// Closing happens outside the timed part.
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
    benchmark::RegisterBenchmark("WindowBuild/ours", BuildOurs)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WindowBuild/bare", BuildBare)->UseManualTime()->Unit(benchmark::kMillisecond);
}
