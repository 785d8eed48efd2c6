#include "bench/BenchTable.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace korv::bench {
namespace {

// One row of the summary: the applet's benchmark over an anchor's. A goal of 0 prints the ratio
// without judging it.
struct Figure {
    const char* label;
    const char* applet;
    const char* anchor;
    double goal;
};

// Against the strict anchors: the least work the same result takes, measured in the same run.
constexpr Figure kStrictFigures[] = {
    {"start, defaults applied", "start, defaults applied, parsed design/applet",
     "start, defaults applied/strict anchor", 1.5},
    {"start, no defaults", "start, no defaults, parsed design/applet", "start, no defaults/strict anchor",
     1.5},
    {"`Fg_loadConfig`", "Fg_loadConfig/applet", "Fg_loadConfig/strict anchor", 1.5},
    {"`Fg_loadConfig`, 4000 extra lines", "Fg_loadConfig, 4000 extra lines/applet",
     "Fg_loadConfig, 4000 extra lines/strict anchor", 0.0},
    // A file grown by lines of one shape over the saved file's load and one read of the grown file.
    {"`Fg_loadConfig`, 1 M extra empty lines", "Fg_loadConfig, 1M extra empty lines/applet",
     "Fg_loadConfig, 1M extra empty lines/plain load and one read", 0.0},
    {"`Fg_loadConfig`, 1 M extra comment lines", "Fg_loadConfig, 1M extra comment lines/applet",
     "Fg_loadConfig, 1M extra comment lines/plain load and one read", 0.0},
    {"`Fg_loadConfig`, 1 M extra unknown-key lines", "Fg_loadConfig, 1M extra unknown-key lines/applet",
     "Fg_loadConfig, 1M extra unknown-key lines/plain load and one read", 0.0},
    {"`Fg_loadConfig`, 1 M extra repeated-key lines", "Fg_loadConfig, 1M extra repeated-key lines/applet",
     "Fg_loadConfig, 1M extra repeated-key lines/plain load and one read", 0.0},
    {"`Fg_saveConfig`", "Fg_saveConfig/applet", "Fg_saveConfig/strict anchor", 1.3},
    {"`Fg_saveConfig` over one write", "Fg_saveConfig/applet", "Fg_saveConfig/one write", 0.0},
    {"get `FG_WIDTH`", "get FG_WIDTH/applet", "get FG_WIDTH/strict anchor", 0.0},
    {"set `FG_CXP_TRIGGER_PACKET_MODE`", "set FG_CXP_TRIGGER_PACKET_MODE/applet",
     "set FG_CXP_TRIGGER_PACKET_MODE/strict anchor", 0.0},
};

// Against the usual anchors (the way such code is commonly written), kept beside the strict ones.
constexpr Figure kUsualFigures[] = {
    {"start, defaults applied", "start, defaults applied/applet", "start/anchor", 0.0},
    {"start, no defaults", "start, no defaults/applet", "start/anchor", 0.0},
    {"`Fg_loadConfig`", "Fg_loadConfig/applet", "Fg_loadConfig/anchor", 0.0},
    {"`Fg_loadConfig`, 4000 extra lines, over the plain file", "Fg_loadConfig, 4000 extra lines/applet",
     "Fg_loadConfig/applet", 0.0},
    {"`Fg_saveConfig`", "Fg_saveConfig/applet", "Fg_saveConfig/anchor", 0.0},
    {"`Fg_getParameterInfoXML`", "Fg_getParameterInfoXML/applet", "Fg_getParameterInfoXML/anchor", 0.25},
};

double nanoseconds(double time, const benchmark::BenchmarkReporter::Run& run) {
    return time * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
           benchmark::GetTimeUnitMultiplier(run.time_unit);
}

std::string prefixOf(const BenchedApplet& benched) {
    return std::string(benched.name) + ": ";
}

}  // namespace

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
        if (run.error_occurred) {
            const std::string failure = run.benchmark_name() + ": " + run.error_message;
            if (std::find(failed.begin(), failed.end(), failure) == failed.end()) failed.push_back(failure);
            continue;
        }
        const auto parameters = run.counters.find("parameters");
        const Kept kept{.nanoseconds = nanoseconds(run.GetAdjustedRealTime(), run),
                        .cpuNanoseconds = nanoseconds(run.GetAdjustedCPUTime(), run),
                        .parameters = parameters == run.counters.end()
                                          ? std::string()
                                          : std::to_string(static_cast<int>(parameters->second.value))};
        const std::string name = run.run_name.str();
        // A benchmark's runs and each of its aggregates (mean, median, ...) come under one name: it
        // stands once in the order, where the first of them came, whichever that is.
        if (listed.insert(name).second) order.push_back(name);
        if (run.run_type == Run::RT_Iteration) {
            iterations[name] = kept;
        } else if (run.aggregate_name == "median") {
            medians[name] = kept;
        }
    }
}

const TableReporter::Kept* TableReporter::timeOf(const std::string& name) const {
    if (const auto found = medians.find(name); found != medians.end()) return &found->second;
    if (const auto found = iterations.find(name); found != iterations.end()) return &found->second;
    return nullptr;
}

void TableReporter::printTable(std::span<const BenchedApplet> applets, const BenchFolder& folder) const {
    std::printf("\n%-78s %14s %12s %14s\n", "benchmark", "ns per call", "parameters", "calls per s");
    for (const std::string& name : order) {
        const Kept* kept = timeOf(name);
        // Wall time per call over all threads, so its inverse is the throughput of the whole run.
        std::printf("%-78s %14.1f %12s %14.0f\n", name.c_str(), kept->nanoseconds, kept->parameters.c_str(),
                    1e9 / kept->nanoseconds);
    }
    auto ratioOf = [&](const std::string& prefix, const Figure& figure) -> std::optional<double> {
        const Kept* applet = timeOf(prefix + figure.applet);
        const Kept* anchor = timeOf(prefix + figure.anchor);
        if (applet == nullptr || anchor == nullptr || anchor->cpuNanoseconds <= 0) return std::nullopt;
        return applet->cpuNanoseconds / anchor->cpuNanoseconds;
    };
    auto printFigures = [&](const char* title, std::span<const Figure> figures) {
        std::printf("\n%s (CPU time)\n%-72s %12s %12s %7s %6s %s\n", title, "figure", "applet us",
                    "anchor us", "ratio", "goal", "");
        for (const BenchedApplet& benched : applets) {
            const std::string prefix = prefixOf(benched);
            for (const Figure& figure : figures) {
                const std::optional<double> ratio = ratioOf(prefix, figure);
                if (!ratio) continue;
                char goal[16] = "-";
                if (figure.goal > 0) std::snprintf(goal, sizeof goal, "%.2f", figure.goal);
                const char* verdict = figure.goal <= 0 ? "" : *ratio <= figure.goal ? "met" : "MISSED";
                // Three decimals: a ratio just above a goal of two decimals shows why it missed.
                std::printf("%-72s %12.2f %12.2f %7.3f %6s %s\n", (prefix + figure.label).c_str(),
                            timeOf(prefix + figure.applet)->cpuNanoseconds / 1e3,
                            timeOf(prefix + figure.anchor)->cpuNanoseconds / 1e3, *ratio, goal, verdict);
            }
        }
    };
    // The same ratios, a row per figure and a column per applet, ready for the README.
    auto printMarkdown = [&](const char* title, std::span<const Figure> figures) {
        std::printf("\n%s\n\n| figure | goal |", title);
        for (const BenchedApplet& benched : applets) std::printf(" %s |", benched.name);
        std::printf("\n|---|---|");
        for (std::size_t i = 0; i < applets.size(); ++i) std::printf("---|");
        std::printf("\n");
        for (const Figure& figure : figures) {
            if (figure.goal > 0) {
                std::printf("| %s | %.2gx |", figure.label, figure.goal);
            } else {
                std::printf("| %s | - |", figure.label);
            }
            for (const BenchedApplet& benched : applets) {
                const std::optional<double> ratio = ratioOf(prefixOf(benched), figure);
                if (ratio) {
                    std::printf(" %.2f |", *ratio);
                } else {
                    std::printf(" - |");
                }
            }
            std::printf("\n");
        }
    };
    const char* where = folder.memoryBacked ? "memory-backed folder" : "folder on disk";
    std::printf("\nfiles in %s (%s)\n", folder.path.c_str(), where);
    printFigures("strict anchors", kStrictFigures);
    printFigures("usual anchors", kUsualFigures);
    printMarkdown("README rows, strict anchors", kStrictFigures);
    printMarkdown("README rows, usual anchors", kUsualFigures);
}

}  // namespace korv::bench
