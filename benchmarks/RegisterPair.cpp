#include <cstdlib>
#include <string>

#include "Pairs.h"

void RegisterPair(const char* pair, SideWork ours, SideWork bare, Sampling sampling, benchmark::TimeUnit unit)
{
    bool counting = std::getenv("KARUTA_COUNT_INSTRUCTIONS") != nullptr;
    for (auto [side, work] : { std::pair("ours", ours), std::pair("bare", bare) }) {
        auto* registered = benchmark::RegisterBenchmark((std::string(pair) + "/" + side).c_str(), work)
                               ->UseManualTime()
                               ->Unit(unit);
        if (counting) {
            registered->Iterations(sampling.countedIterations)->Repetitions(1);
            continue;
        }
        if (sampling.iterations)
            registered->Iterations(sampling.iterations);
        else
            registered->MinTime(0.1);
        if (sampling.samples)
            registered->Repetitions(sampling.samples);
    }
}
