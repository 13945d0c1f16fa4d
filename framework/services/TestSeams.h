#pragma once

// The services' seams, for tests and the benchmarks' game sessions: where new
// Date and Random objects read the time and draw their numbers. A layer of
// its own, as the runtime's seams below it cannot name the services.
#include <cstdint>
#include <functional>
#include <memory>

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

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual uint64_t Next() = 0;
};

// A reproducible source.
std::shared_ptr<RandomSource> MakeSeededRandomSource(uint64_t seed);
// Installs the source every Random uses; nullptr puts the unseeded default back.
void RuntimeSetRandomSource(std::shared_ptr<RandomSource> source);
