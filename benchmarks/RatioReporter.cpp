#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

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

struct PairOrder {
    bool operator()(const std::string& a, const std::string& b) const
    {
        return std::pair(PlaceOf(a), a) < std::pair(PlaceOf(b), b);
    }
};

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

// One round's figures of a pair.
struct Round {
    double ours;
    double bare;
};

struct Rounds {
    std::vector<Round> rounds;
    bool memory = false;
};

// In the order the pairs are listed with their targets.
using RoundsByPair = std::map<std::string, Rounds, PairOrder>;

// Lines of "<Pair>/<side> <instructions>", as scripts/benchmark.sh writes
// them to the file that KARUTA_INSTRUCTIONS names.
std::map<std::string, double> CountedInstructions()
{
    std::map<std::string, double> instructions;
    const char* path = std::getenv("KARUTA_INSTRUCTIONS");
    if (!path)
        return instructions;
    std::ifstream counts(path);
    std::string name;
    double count = 0;
    while (counts >> name >> count)
        instructions[name] = count;
    return instructions;
}

void PrintTable(const RoundsByPair& pairs, std::ostream& out)
{
    auto instructions = CountedInstructions();
    char line[240];
    std::snprintf(line, sizeof line, "\n%-12s %12s %12s %7s %13s %14s %14s %7s %7s\n", "pair", "ours", "bare Qt", "ratio",
        "spread", "ours instr", "bare instr", "ratio", "target");
    out << line;
    for (auto& [pair, figures] : pairs) {
        std::vector<double> ours, bare, ratios;
        for (auto& round : figures.rounds) {
            ours.push_back(round.ours);
            bare.push_back(round.bare);
            ratios.push_back(round.ours / round.bare);
        }
        double ratio = Median(ratios);
        auto [least, most] = std::minmax_element(ratios.begin(), ratios.end());
        char spread[32];
        std::snprintf(spread, sizeof spread, "%.3f-%.3f", *least, *most);
        double target = TargetOf(pair);
        auto oursCount = instructions.find(pair + "/ours");
        auto bareCount = instructions.find(pair + "/bare");
        bool counted = oursCount != instructions.end() && bareCount != instructions.end() && bareCount->second > 0;
        double countRatio = counted ? oursCount->second / bareCount->second : 0;
        char counts[64] = "";
        if (counted)
            std::snprintf(counts, sizeof counts, "%14.0f %14.0f %7.3f", oursCount->second, bareCount->second,
                countRatio);
        else
            std::snprintf(counts, sizeof counts, "%14s %14s %7s", "-", "-", "-");
        bool missed = ratio > target || (counted && countRatio > target);
        std::snprintf(line, sizeof line, "%-12s %12s %12s %7.3f %13s %s %7.2f%s\n", pair.c_str(),
            Figure(Median(ours), figures.memory).c_str(), Figure(Median(bare), figures.memory).c_str(), ratio, spread,
            counts, target, missed ? "  missed" : "");
        out << line;
    }
}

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
    RoundsByPair pairs;
    const char* roundsPath = std::getenv("KARUTA_ROUND_FIGURES");
    std::ofstream roundFigures;
    if (roundsPath)
        roundFigures.open(roundsPath, std::ios::app);
    roundFigures.precision(10);
    for (auto& [pair, sides] : pairs_) {
        bool measured = (sides.ours.median || !sides.ours.repetitions.empty())
            && (sides.bare.median || !sides.bare.repetitions.empty());
        if (!measured)
            continue;
        Round round { sides.ours.Figure(), sides.bare.Figure() };
        pairs[pair] = { { round }, sides.memory };
        if (roundFigures.is_open())
            roundFigures << pair << ' ' << round.ours << ' ' << round.bare << ' ' << sides.memory << '\n';
    }
    PrintTable(pairs, out);
}

// Lines of "<Pair> <ours> <bare> <memory>", one a round, as PrintRatios
// appends them.
bool PrintRoundsTable(const std::string& figuresPath, std::ostream& out)
{
    std::ifstream figures(figuresPath);
    if (!figures)
        return false;
    RoundsByPair pairs;
    std::string line;
    while (std::getline(figures, line)) {
        std::istringstream fields(line);
        std::string pair;
        Round round {};
        bool memory = false;
        if (fields >> pair >> round.ours >> round.bare >> memory) {
            pairs[pair].rounds.push_back(round);
            pairs[pair].memory = memory;
        }
    }
    PrintTable(pairs, out);
    return true;
}
