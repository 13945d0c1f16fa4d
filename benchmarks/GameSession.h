#pragma once

#include <memory>

#include "services/Date.h"
#include "window/KarutaWindow.h"

// The real main window as the tests drive it: a clock moved by hand, a seeded
// random source, and any exception that reaches the framework's report ends
// the run. Closes every window when it goes.
class GameSession {
public:
    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Ref<KarutaWindowClass> Window() const { return window_; }
    void AdvanceClock(double seconds);
    // Seconds since the running round started.
    void SetElapsed(double seconds);
    // Answers the running round with the right card after `seconds`.
    void AnswerRight(double seconds);
    // Presses 開始 and lets the deal settle; false when the round's prompt is
    // not the poem the bare sides show (kFirstRoundPoem).
    bool StartFirstRound();

private:
    class ManualClock;
    std::shared_ptr<ManualClock> clock_;
    Ref<KarutaWindowClass> window_;
};

// The poem the first round of a session draws as its prompt, which the bare
// sides show where ours does.
inline constexpr int kFirstRoundPoem = 3;

// Closes every live window and lets the event loop release them.
void CloseAllWindows();
// Delivers what is pending: paints, deferred deletes, queued calls.
void ProcessPendingEvents();
