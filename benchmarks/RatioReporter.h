#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The console report, then a table of each pair's ratio ours / bare: mean
// time per iteration, or the peak memory counter where a side reports one;
// over repetitions, the median. Beside it the ratio of the instructions
// callgrind counted for each side, when they were given.
//
// A run that is one round of several appends its figures to the file that
// KARUTA_ROUND_FIGURES names; PrintRoundsTable reads them back.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // This run's table, its figures appended for the rounds' table.
    void PrintRatios(std::ostream& out) const;

private:
    struct Side {
        std::vector<double> repetitions;
        std::optional<double> median;
        double Figure() const;
    };
    struct Sides {
        Side ours;
        Side bare;
        bool memory = false;
    };
    std::map<std::string, Sides> pairs_;
};

// The table over rounds: for each pair the median of the rounds' ratios with
// their spread, each side's median figure, and the instruction counts.
// Returns false when the figures file cannot be read.
bool PrintRoundsTable(const std::string& figuresPath, std::ostream& out);
