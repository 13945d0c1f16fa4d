#pragma once

#include "runtime/Object.h"

// A moment: a new Date holds the current time, as the installed clock reads
// it (the system clock unless a test or benchmark installs another; see
// services/TestSeams.h).
class Date : public Object {
public:
    Date();

    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    double TotalSeconds() const { return totalSeconds_; }

private:
    double totalSeconds_;
};
