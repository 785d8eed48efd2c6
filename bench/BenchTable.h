#pragma once

// A console reporter that also keeps every run, and the summary printed after them: the time per
// call of each benchmark, then the table of figures, each the applet's time over its anchor's with
// the goal it must meet. With repetitions, the median of the repetitions is taken.

#include <benchmark/benchmark.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "bench/BenchApplet.h"

namespace korv::bench {

class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void printTable(std::span<const BenchedApplet> applets) const;

private:
    struct Kept {
        double nanoseconds = 0.0;
        std::string parameters;
    };
    std::map<std::string, Kept> iterations;
    std::map<std::string, Kept> medians;
    std::vector<std::string> order;
};

}  // namespace korv::bench
