#pragma once

// A console reporter that also keeps every run, and the short summary printed after them: the time
// per call of each benchmark, the applet/floor ratios of typed access, and the per-thread throughput.

#include <benchmark/benchmark.h>

#include <vector>

namespace korv::bench {

class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void printTable() const;

private:
    std::vector<Run> kept;
};

}  // namespace korv::bench
