// What one Fg_loadConfig of a large file costs: a saved file grown by millions of lines of one shape
// (empty, comment, unknown key, repeated key), loaded once into a started instance. Each load runs in
// a process of its own, so that its peak resident size is its own:
//   korv_load_footprint [lines]            every applet of the build and every shape (default 4000000)
//   korv_load_footprint <applet> <shape> <lines>   one load; prints one row
// A row gives the file's size, the load's CPU time (user and system) and the peak resident size
// above the instance's before the load.

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "bench/BenchApplet.h"
#include "bench/ExtraLines.h"
#include "sim/control/SimControl.h"

namespace {

using namespace korv::bench;

constexpr long long kDefaultLines = 4000000;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double residentMegabytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::string fileBytes(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

int measure(std::string_view appletName, std::string_view shapeName, long long lines) {
    const BenchedApplet* benched = nullptr;
    for (const BenchedApplet& candidate : benchedApplets()) {
        if (candidate.name == appletName) benched = &candidate;
    }
    const LineShapeName* shape = nullptr;
    for (const LineShapeName& candidate : lineShapes()) {
        if (candidate.name == shapeName) shape = &candidate;
    }
    if (benched == nullptr || shape == nullptr) {
        std::fprintf(stderr, "unknown applet or line shape\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(benchFolder().path) / "footprint";
    std::filesystem::create_directories(folder);
    const RemovedFile saved((folder / (std::string(appletName) + "-saved.tcf")).string());
    const RemovedFile grown((folder / (std::string(appletName) + "-" + shape->name + ".tcf")).string());
    {
        Session fresh(*benched, kApplyDefaults);
        if (exportsOf(*benched).saveConfig(fresh.cell(), saved.name().c_str()) != 0 ||
            !writeWithExtraLines(grown.name(), fileBytes(saved.name()), shape->shape, lines)) {
            std::fprintf(stderr, "cannot write the files\n");
            return 1;
        }
    }
    Session session(*benched, kApplyDefaults);
    const double residentBefore = residentMegabytes();
    const double cpuBefore = cpuSeconds();
    const int result = exportsOf(*benched).loadConfig(session.cell(), grown.name().c_str());
    const double cpu = cpuSeconds() - cpuBefore;
    const double above = peakResidentMegabytes() - residentBefore;
    std::printf("%-14s %-13s %10lld %9.1f %9.3f %14.1f %s\n", benched->name, shape->name, lines,
                static_cast<double>(std::filesystem::file_size(grown.name())) / (1024.0 * 1024.0), cpu, above,
                result == 0 ? "" : "LOAD FAILED");
    return result == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    korvSimKeepWriteLog(0);
    if (argc == 4) return measure(argv[1], argv[2], std::atoll(argv[3]));
    const long long lines = argc == 2 ? std::atoll(argv[1]) : kDefaultLines;
    std::printf("files in %s\n%-14s %-13s %10s %9s %9s %14s\n", benchFolder().path.c_str(), "applet",
                "line shape", "lines", "file MB", "CPU s", "peak MB above");
    std::fflush(stdout);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    int failures = 0;
    for (const BenchedApplet& benched : benchedApplets()) {
        for (const LineShapeName& shape : lineShapes()) {
            const std::string command =
                "'" + self + "' " + benched.name + " " + shape.name + " " + std::to_string(lines);
            failures += std::system(command.c_str()) != 0;
        }
    }
    return failures == 0 ? 0 : 1;
}
