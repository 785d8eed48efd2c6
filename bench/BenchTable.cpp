#include "bench/BenchTable.h"

#include <cstdint>
#include <cstdio>

namespace korv::bench {
namespace {

// One row of the summary: the applet's benchmark over its anchor's. A goal of 0 prints the ratio
// without judging it.
struct Figure {
    const char* label;
    const char* applet;
    const char* anchor;
    double goal;
};

// Figures of every applet: the benchmark names follow "<applet>: ".
constexpr Figure kAppletFigures[] = {
    {"Std_entry + Fg_FreeGrabber, defaults applied", "start, defaults applied/applet", "start/anchor", 2.0},
    {"Std_entry + Fg_FreeGrabber, no defaults", "start, no defaults/applet", "start/anchor", 1.3},
    {"Fg_loadConfig of a saved file", "Fg_loadConfig/applet", "Fg_loadConfig/anchor", 1.5},
    {"Fg_loadConfig, 4000 extra lines (over the plain file)", "Fg_loadConfig, 4000 extra lines/applet",
     "Fg_loadConfig/applet", 0.0},
    {"Fg_saveConfig", "Fg_saveConfig/applet", "Fg_saveConfig/anchor", 1.2},
    {"Fg_getParameterInfoXML (size query and document)", "Fg_getParameterInfoXML/applet",
     "Fg_getParameterInfoXML/anchor", 0.25},
};

constexpr Figure kTypedAccessFigure = {"set FG_CXP_TRIGGER_PACKET_MODE (over runtime write + lock)",
                                       "set FG_CXP_TRIGGER_PACKET_MODE/applet",
                                       "set FG_CXP_TRIGGER_PACKET_MODE/floor", 0.0};

double nanoseconds(const benchmark::BenchmarkReporter::Run& run) {
    return run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
           benchmark::GetTimeUnitMultiplier(run.time_unit);
}

}  // namespace

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
        if (run.error_occurred) continue;
        const auto parameters = run.counters.find("parameters");
        const Kept kept{.nanoseconds = nanoseconds(run),
                        .parameters = parameters == run.counters.end()
                                          ? std::string()
                                          : std::to_string(static_cast<int>(parameters->second.value))};
        const std::string name = run.run_name.str();
        if (!iterations.contains(name) && !medians.contains(name)) order.push_back(name);
        if (run.run_type == Run::RT_Iteration) {
            iterations[name] = kept;
        } else if (run.aggregate_name == "median") {
            medians[name] = kept;
        }
    }
}

void TableReporter::printTable(std::span<const BenchedApplet> applets) const {
    auto timeOf = [&](const std::string& name) -> const Kept* {
        if (const auto found = medians.find(name); found != medians.end()) return &found->second;
        if (const auto found = iterations.find(name); found != iterations.end()) return &found->second;
        return nullptr;
    };
    std::printf("\n%-78s %14s %12s %14s\n", "benchmark", "ns per call", "parameters", "calls per s");
    for (const std::string& name : order) {
        const Kept* kept = timeOf(name);
        // Wall time per call over all threads, so its inverse is the throughput of the whole run.
        std::printf("%-78s %14.1f %12s %14.0f\n", name.c_str(), kept->nanoseconds, kept->parameters.c_str(),
                    1e9 / kept->nanoseconds);
    }
    std::printf("\n%-72s %12s %12s %7s %6s %s\n", "figure", "applet us", "anchor us", "ratio", "goal", "");
    auto printFigure = [&](const std::string& prefix, const Figure& figure) {
        const Kept* applet = timeOf(prefix + figure.applet);
        const Kept* anchor = timeOf(prefix + figure.anchor);
        if (applet == nullptr || anchor == nullptr || anchor->nanoseconds <= 0) return;
        const double ratio = applet->nanoseconds / anchor->nanoseconds;
        char goal[16] = "-";
        if (figure.goal > 0) std::snprintf(goal, sizeof goal, "%.2f", figure.goal);
        const char* verdict = figure.goal <= 0 ? "" : ratio <= figure.goal ? "met" : "MISSED";
        std::printf("%-72s %12.1f %12.1f %7.2f %6s %s\n", (prefix + figure.label).c_str(),
                    applet->nanoseconds / 1e3, anchor->nanoseconds / 1e3, ratio, goal, verdict);
    };
    for (const BenchedApplet& benched : applets) {
        for (const Figure& figure : kAppletFigures) printFigure(std::string(benched.name) + ": ", figure);
    }
    printFigure("", kTypedAccessFigure);
}

}  // namespace korv::bench
