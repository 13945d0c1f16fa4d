#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "Pairs.h"

namespace {

struct Target {
    const char* pair;
    double ratio;
};

constexpr Target kTargets[] = {
    { "WindowBuild", 1.10 },
    { "ColdDeal", 1.10 },
    { "WarmDeal", 1.10 },
    { "TimerTick", 1.10 },
    { "SlotPaint", 1.10 },
    { "PeakMemory", 1.10 },
    { "IdleCpu", 1.20 },
    { "ExecToPaint", 1.10 },
};

std::size_t PlaceOf(const std::string& pair)
{
    std::size_t place = 0;
    while (place < std::size(kTargets) && pair != kTargets[place].pair)
        ++place;
    return place;
}

double TargetOf(const std::string& pair)
{
    auto place = PlaceOf(pair);
    return place < std::size(kTargets) ? kTargets[place].ratio : 0.0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    auto middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string Figure(double value, bool memory)
{
    char text[32];
    if (memory)
        std::snprintf(text, sizeof text, "%.1f MB", value / 1024);
    else if (value >= 1e-3)
        std::snprintf(text, sizeof text, "%.3f ms", value * 1e3);
    else
        std::snprintf(text, sizeof text, "%.2f us", value * 1e6);
    return text;
}

}

// Lines of "<Pair>/<side> <instructions>", as scripts/benchmark.sh writes them.
RatioReporter::RatioReporter()
{
    const char* path = std::getenv("KARUTA_INSTRUCTIONS");
    if (!path)
        return;
    std::ifstream counts(path);
    std::string name;
    double count = 0;
    while (counts >> name >> count)
        instructions_[name] = count;
}

bool RatioReporter::PairOrder::operator()(const std::string& a, const std::string& b) const
{
    return std::pair(PlaceOf(a), a) < std::pair(PlaceOf(b), b);
}

// The median the library computed, when only aggregates are reported;
// otherwise the median of the repetitions seen.
double RatioReporter::Side::Figure() const
{
    return median ? *median : Median(repetitions);
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (auto& run : runs) {
        const std::string& name = run.run_name.function_name;
        auto slash = name.find('/');
        bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if ((run.run_type != Run::RT_Iteration && !isMedian) || run.error_occurred || slash == std::string::npos)
            continue;
        std::string pair = name.substr(0, slash);
        std::string side = name.substr(slash + 1);
        auto& sides = pairs_[pair];
        auto peak = run.counters.find(kPeakCounter);
        sides.memory = peak != run.counters.end();
        double value = sides.memory ? double(peak->second) : run.real_accumulated_time / double(run.iterations);
        auto& figures = side == "ours" ? sides.ours : sides.bare;
        if (isMedian)
            figures.median = value;
        else
            figures.repetitions.push_back(value);
    }
}

void RatioReporter::PrintRatios(std::ostream& out) const
{
    char line[200];
    std::snprintf(line, sizeof line, "\n%-12s %12s %12s %7s %14s %14s %7s %7s\n", "pair", "ours", "bare Qt", "ratio",
        "ours instr", "bare instr", "ratio", "target");
    out << line;
    for (auto& [pair, sides] : pairs_) {
        bool measured = (sides.ours.median || !sides.ours.repetitions.empty())
            && (sides.bare.median || !sides.bare.repetitions.empty());
        if (!measured)
            continue;
        double ours = sides.ours.Figure();
        double bare = sides.bare.Figure();
        double target = TargetOf(pair);
        double ratio = ours / bare;
        auto oursCount = instructions_.find(pair + "/ours");
        auto bareCount = instructions_.find(pair + "/bare");
        bool counted = oursCount != instructions_.end() && bareCount != instructions_.end() && bareCount->second > 0;
        double countRatio = counted ? oursCount->second / bareCount->second : 0;
        char counts[64] = "";
        if (counted)
            std::snprintf(counts, sizeof counts, "%14.0f %14.0f %7.3f", oursCount->second, bareCount->second,
                countRatio);
        else
            std::snprintf(counts, sizeof counts, "%14s %14s %7s", "-", "-", "-");
        bool missed = ratio > target || (counted && countRatio > target);
        std::snprintf(line, sizeof line, "%-12s %12s %12s %7.3f %s %7.2f%s\n", pair.c_str(),
            Figure(ours, sides.memory).c_str(), Figure(bare, sides.memory).c_str(), ratio, counts, target,
            missed ? "  missed" : "");
        out << line;
    }
}
