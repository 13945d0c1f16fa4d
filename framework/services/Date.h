#pragma once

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
