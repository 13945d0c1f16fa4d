#pragma once

#include <cstdint>

#include "runtime/Object.h"

// Random Integers, drawn from the installed source (an unseeded one unless a
// test or benchmark installs another; see services/TestSeams.h).
class Random : public Object {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    // An Integer from low to high, both ends included.
    int64_t InRange(int64_t low, int64_t high);
};
