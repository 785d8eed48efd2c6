#pragma once

// A console reporter that also keeps every run, and the summary printed after them: the time per
// call of each benchmark, then the tables of figures, each the applet's time over an anchor's, with
// the goal it must meet, and the same ratios as Markdown rows for the README. With repetitions, the
// median of the repetitions is taken. The figures compare the CPU time of the benchmark's thread
// (system time included): every figure runs on one thread, and on a busy machine the wall time also
// counts the waits for a processor.

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "bench/BenchApplet.h"

namespace korv::bench {

class TableReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override;
    void printTable(std::span<const BenchedApplet> applets, const BenchFolder& folder) const;
    // The benchmarks that reported an error, each with its message, in the order they ran.
    const std::vector<std::string>& failures() const { return failed; }

private:
    struct Kept {
        double nanoseconds = 0.0;  // wall time
        double cpuNanoseconds = 0.0;
        std::string parameters;
    };
    const Kept* timeOf(const std::string& name) const;

    std::map<std::string, Kept> iterations;
    std::map<std::string, Kept> medians;
    std::vector<std::string> order;
    std::set<std::string> listed;  // the names in `order`
    std::vector<std::string> failed;
};

}  // namespace korv::bench
