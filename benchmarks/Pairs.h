#pragma once

#include <benchmark/benchmark.h>
#include <ctime>
#include <valgrind/callgrind.h>

// Each pair registers "<Pair>/ours" and "<Pair>/bare".
void RegisterWindowBuildPair();
void RegisterDealPairs();
void RegisterTimerTickPair();
void RegisterSlotPaintPair();
void RegisterPeakMemoryPair();
void RegisterIdleCpuPair();
void RegisterExecToPaintPair();

// How a pair samples each side: iterations per sample (0: as many as fill
// the minimum time), samples per side (0: the run's --benchmark_repetitions),
// and the iterations of the one sample that callgrind counts.
struct Sampling {
    int iterations = 0;
    int samples = 0;
    int countedIterations = 5;
};

using SideWork = void (*)(benchmark::State&);

// Registers both sides alike. With KARUTA_COUNT_INSTRUCTIONS in the
// environment each side runs one sample of countedIterations, for callgrind.
void RegisterPair(const char* pair, SideWork ours, SideWork bare, Sampling sampling, benchmark::TimeUnit unit);

// The CPU time the whole process has used: on a machine shared with other
// work, the time this process waits for a core stays out of the figure.
inline double ProcessCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The measured part of a side: callgrind counts only inside it (it runs with
// --collect-atstart=no), and the CPU time it took is returned.
template <class Work>
double Measured(Work&& work)
{
    CALLGRIND_TOGGLE_COLLECT;
    double start = ProcessCpuSeconds();
    work();
    double end = ProcessCpuSeconds();
    CALLGRIND_TOGGLE_COLLECT;
    return end - start;
}

// Every side times itself, so set-up and clean-up stay out of the figure.
template <class Work>
void TimeIteration(benchmark::State& state, Work&& work)
{
    state.SetIterationTime(Measured(work));
}

// A side that measures memory reports this counter, in kilobytes.
inline constexpr char kPeakCounter[] = "peak_kB";
