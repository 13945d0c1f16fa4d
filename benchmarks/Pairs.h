#pragma once

#include <benchmark/benchmark.h>
#include <chrono>

// Each pair registers "<Pair>/ours" and "<Pair>/bare".
void RegisterWindowBuildPair();
void RegisterDealPairs();
void RegisterTimerTickPair();
void RegisterSlotPaintPair();
void RegisterPeakMemoryPair();

// Every side times itself, so set-up and clean-up stay out of the figure.
template <class Work>
void TimeIteration(benchmark::State& state, Work&& work)
{
    auto start = std::chrono::steady_clock::now();
    work();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// A side that measures memory reports this counter, in kilobytes.
inline constexpr char kPeakCounter[] = "peak_kB";

