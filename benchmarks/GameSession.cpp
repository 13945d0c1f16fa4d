#include "GameSession.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "runtime/Exceptions.h"
#include "runtime/Runtime.h"
#include "runtime/TestSeams.h"
#include "services/TestSeams.h"
#include "ui/Window.h"

class GameSession::ManualClock : public ClockSource {
public:
    double Now() override { return now; }
    double now = 1000.0;
};

GameSession::GameSession()
    : clock_(std::make_shared<ManualClock>())
{
    RuntimeResetForTesting();
    RuntimeSetClockSource(clock_);
    RuntimeSetRandomSource(MakeSeededRandomSource(20261212));
    RuntimeSetUnhandledExceptionReporter([](std::exception_ptr exception) {
        std::fprintf(stderr, "unhandled: %s\n", DescribeException(exception).c_str());
        std::abort();
    });
    window_ = KarutaWindow();
}

GameSession::~GameSession()
{
    window_.Reset();
    CloseAllWindows();
    RuntimeSetClockSource(nullptr);
    RuntimeSetRandomSource(nullptr);
    RuntimeSetUnhandledExceptionReporter(nullptr);
}

void GameSession::AdvanceClock(double seconds)
{
    clock_->now += seconds;
}

void GameSession::SetElapsed(double seconds)
{
    clock_->now = window_->StartTime + seconds;
}

bool GameSession::StartFirstRound()
{
    window_->StartButton()->Push();
    ProcessPendingEvents();
    return window_->OdaiNum == kFirstRoundPoem;
}

void GameSession::AnswerRight(double seconds)
{
    AdvanceClock(seconds);
    for (int64_t slot = 0; slot <= 9; ++slot) {
        if ((*window_->FudaNum)(slot) == window_->OdaiNum) {
            auto card = window_->FudaCanvas(slot);
            card->MouseDown.Raise(card, 35, 80);
            return;
        }
    }
}

void CloseAllWindows()
{
    for (auto& live : RuntimeLiveWindows())
        live->Close();
    ProcessPendingEvents();
}

void ProcessPendingEvents()
{
    QCoreApplication::processEvents();
    // What a timer posted while the events were processed (a repaint) is
    // delivered too, so no side starts its next sample with it pending.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
