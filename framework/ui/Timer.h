#pragma once

#include <cstdint>
#include <memory>

#include "runtime/EventSlot.h"
#include "ui/Control.h"

class QTimer;

// A timer a window owns. Mode 0 is off, 1 fires once, 2 fires every Period
// milliseconds; each firing raises Action on the main thread.
class Timer : public Control {
public:
    Timer();
    ~Timer() override;

    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    int64_t Mode() const { return mode_; }
    void SetMode(int64_t mode);
    int64_t Period() const { return period_; }
    void SetPeriod(int64_t milliseconds);
    // Starts the period over.
    void Reset();
    // What a firing does: raises Action with the timer as sender.
    void _CallAction();

    EventSlot<void(Ref<Timer>)> Action;

private:
    void Restart();
    std::unique_ptr<QTimer> timer_;
    int64_t mode_ = 0;
    int64_t period_ = 1000;
};
