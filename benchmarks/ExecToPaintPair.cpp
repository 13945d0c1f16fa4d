// Exec to first paint: 21 fresh child processes a side, from the parent's start of the child until the main window's first frame is flushed.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <unistd.h>

#include "BareWindow.h"
#include "ChildProcess.h"
#include "Pairs.h"
#include "app/Startup.h"

namespace {

double MonotonicSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// At the first paint of a main window, waits for the frame to be flushed
// (the rest of that paint pass), prints the moment and ends the process.
class FirstPaintWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && qobject_cast<QMainWindow*>(static_cast<QWidget*>(watched)->window())) {
            painted_ = true;
            QTimer::singleShot(0, [] {
                std::printf("%.9f\n", MonotonicSeconds());
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool painted_ = false;
};

void WatchFirstPaint()
{
    qApp->installEventFilter(new FirstPaintWatch);
}

void ExecToPaint(benchmark::State& state, const char* role)
{
    for (auto _ : state) {
        double start = MonotonicSeconds();
        double painted = 0;
        if (std::sscanf(RunChild(role).constData(), "%lf", &painted) != 1) {
            state.SkipWithError("the first paint child failed");
            break;
        }
        state.SetIterationTime(painted - start);
    }
}

void ExecToPaintOurs(benchmark::State& state)
{
    ExecToPaint(state, "first-paint-ours");
}

void ExecToPaintBare(benchmark::State& state)
{
    ExecToPaint(state, "first-paint-bare");
}

}

bool RunFirstPaintRole(std::string_view role, int argc, char** argv)
{
    if (role != "first-paint-ours" && role != "first-paint-bare")
        return false;
    qAddPreRoutine(WatchFirstPaint);
    if (role == "first-paint-ours") {
        // The game's own start, as its entry point makes it.
        char* noPlatformStrings[] = { nullptr };
        Startup::main(argc, argv, environ, noPlatformStrings);
        return true;
    }
    QApplication application(argc, argv);
    BareWindow window(QImage(ResourcePath("Green.bmp")));
    window.show();
    QApplication::exec();
    return true;
}

void RegisterExecToPaintPair()
{
    RegisterPair("ExecToPaint", ExecToPaintOurs, ExecToPaintBare,
        { .iterations = 1, .samples = 21, .countedIterations = 1 }, benchmark::kMillisecond);
}
