#pragma once

#include <functional>
#include <memory>

#include "runtime/Object.h"

// Where new Date objects read the time; tests install a fake clock.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    // Seconds since the framework's epoch, with fraction.
    virtual double Now() = 0;
};

// Installs the clock every Date reads; nullptr puts the system clock back.
void RuntimeSetClockSource(std::shared_ptr<ClockSource> source);

// The system clock is made of two: the wall clock, read once when the clock
// is made, and a monotonic clock that carries it on from there. Readings
// stand for calendar time, yet the time between two of them is the time that
// passed, however the wall clock is set meanwhile. Both give seconds with
// fraction, the wall clock's since 1970-01-01 00:00 UTC.
std::shared_ptr<ClockSource> MakeAnchoredClockSource(
    const std::function<double()>& wallClock, std::function<double()> monotonicClock);

// A moment: a new Date holds the current time.
class Date : public Object {
public:
    Date();

    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    double TotalSeconds() const { return totalSeconds_; }

private:
    double totalSeconds_;
};
