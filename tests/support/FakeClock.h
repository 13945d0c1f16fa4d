#pragma once

#include "services/TestSeams.h"

// A clock the test moves by hand.
class FakeClock : public ClockSource {
public:
    explicit FakeClock(double start = 1000.0)
        : now_(start)
    {
    }
    double Now() override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_;
};
