#include "bench/BenchTable.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

namespace korv::bench {
namespace {

constexpr const char* kAppletSuffix = "/applet";
constexpr const char* kFloorSuffix = "/floor";
// Applet time over floor time that typed access must stay within.
constexpr double kRatioTarget = 2.0;

double nanoseconds(const benchmark::BenchmarkReporter::Run& run) {
    return run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
           benchmark::GetTimeUnitMultiplier(run.time_unit);
}

std::string withoutSuffix(const std::string& name, const std::string& suffix) {
    return name.size() > suffix.size() &&
                   name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0
               ? name.substr(0, name.size() - suffix.size())
               : std::string();
}

}  // namespace

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
        if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
            kept.push_back(run);
        }
    }
}

void TableReporter::printTable() const {
    std::map<std::string, double> applet;
    std::map<std::string, double> floor;
    std::printf("\n%-58s %14s %12s %14s\n", "benchmark", "ns per call", "parameters", "calls per s");
    for (const auto& run : kept) {
        const std::string name = run.benchmark_name();
        const auto parameters = run.counters.find("parameters");
        // Wall time per call over all threads, so its inverse is the throughput of the whole run.
        std::printf(
            "%-58s %14.1f %12s %14.0f\n", name.c_str(), nanoseconds(run),
            parameters == run.counters.end() ? "" : std::to_string(int(parameters->second.value)).c_str(),
            1e9 / nanoseconds(run));
        if (auto base = withoutSuffix(name, kAppletSuffix); !base.empty()) {
            applet[base] = nanoseconds(run);
        }
        // An applet's run is named "[applet] what/applet"; the floor "what/floor".
        if (auto base = withoutSuffix(name, kFloorSuffix); !base.empty()) {
            floor[base] = nanoseconds(run);
        }
    }
    std::printf("\n%-40s %10s %10s %8s %s\n", "typed access", "applet ns", "floor ns", "ratio", "target");
    for (const auto& [base, time] : applet) {
        const auto close = base.find("] ");
        const auto found = floor.find(close == std::string::npos ? base : base.substr(close + 2));
        if (found != floor.end() && found->second > 0) {
            const double ratio = time / found->second;
            std::printf("%-40s %10.1f %10.1f %8.2f %s\n", base.c_str(), time, found->second, ratio,
                        ratio <= kRatioTarget ? "met" : "MISSED");
        }
    }
}

}  // namespace korv::bench
