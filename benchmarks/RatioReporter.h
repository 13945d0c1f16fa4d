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
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter();
    void ReportRuns(const std::vector<Run>& runs) override;
    void PrintRatios(std::ostream& out) const;

private:
    struct Side {
        std::vector<double> repetitions;
        std::optional<double> median;
        double Figure() const;
    };
    struct PairOrder {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    struct Sides {
        Side ours;
        Side bare;
        bool memory = false;
    };
    // In the order the pairs are listed with their targets.
    std::map<std::string, Sides, PairOrder> pairs_;
    std::map<std::string, double> instructions_;
};
