// Lookups, typed reads from several threads, and start and description of a design grown by extra
// design parameters, called through the exports of mosaikframe on the simulated board. The figures
// of the summary table are in FigureBench.cpp and ConfigFileBench.cpp.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/TypedAccess.h"
#include "bench/BenchApplet.h"
#include "bench/BenchTable.h"
#include "bench/ScaledDesign.h"
#include "generated/common/SdkParameterIds.h"
#include "sim/control/SimControl.h"

namespace {

namespace sdk = korv::sdk;
using namespace korv::bench;
using korv::testing::Instance;
using korv::typed::kTypeInt32Alt;

std::vector<std::string> catalogueNames(Session& session) {
    std::vector<std::string> names;
    const int count = applet().getNrOfParameter(session.cell());
    for (int i = 0; i < count; ++i) {
        const char* name = applet().getParameterName(session.cell(), i);
        names.emplace_back(name != nullptr ? name : "");
    }
    return names;
}

void idByNameAll(benchmark::State& state) {
    Session& session = sharedSession();
    const auto names = catalogueNames(session);
    for (auto _ : state) {
        for (const auto& name : names) {
            benchmark::DoNotOptimize(applet().getParameterIdByName(session.cell(), name.c_str()));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}
BENCHMARK(idByNameAll)->Name("Fg_getParameterIdByName/all names");

void nameAll(benchmark::State& state) {
    Session& session = sharedSession();
    const int count = applet().getNrOfParameter(session.cell());
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            benchmark::DoNotOptimize(applet().getParameterName(session.cell(), i));
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(nameAll)->Name("Fg_getParameterName/all indices");

// Position 0, 1, 2: the first, middle and last entry of the catalogue.
int positionIndex(int position, int count) {
    return position == 0 ? 0 : position == 1 ? count / 2 : count - 1;
}

void idByNameAt(benchmark::State& state) {
    Session& session = sharedSession();
    const auto names = catalogueNames(session);
    const std::string& name =
        names[positionIndex(static_cast<int>(state.range(0)), static_cast<int>(names.size()))];
    for (auto _ : state) {
        benchmark::DoNotOptimize(applet().getParameterIdByName(session.cell(), name.c_str()));
    }
}
BENCHMARK(idByNameAt)->Name("Fg_getParameterIdByName/position")->DenseRange(0, 2);

void nameAt(benchmark::State& state) {
    Session& session = sharedSession();
    const int count = applet().getNrOfParameter(session.cell());
    const int index = positionIndex(static_cast<int>(state.range(0)), count);
    for (auto _ : state) {
        benchmark::DoNotOptimize(applet().getParameterName(session.cell(), index));
    }
}
BENCHMARK(nameAt)->Name("Fg_getParameterName/position")->DenseRange(0, 2);

// Runs the benchmark's body with mosaikframe opened from its external design file with `extra` more
// design parameters and direct design-parameter access on, which publishes them: not a normal start
// even with no extra parameter (see the start figures for that).
class ScaledCatalogue {
public:
    explicit ScaledCatalogue(int extra)
        : folder(std::filesystem::path(benchFolder().path) / ("design-" + std::to_string(extra))),
          previous(std::filesystem::current_path()) {
        std::filesystem::create_directories(folder);
        if (!korv::bench::writeScaledDesign(MOSAIKFRAME_DESIGN_FILE, folder.string(), extra)) {
            std::fprintf(stderr, "cannot write the scaled design\n");
            std::abort();
        }
        std::filesystem::current_path(folder);
        setenv("__KORV_FORCE_EXTERNAL_HAP", "1", 1);
        setenv("KORV_ENABLE_DTWA", "1", 1);
    }
    ~ScaledCatalogue() {
        unsetenv("__KORV_FORCE_EXTERNAL_HAP");
        unsetenv("KORV_ENABLE_DTWA");
        std::filesystem::current_path(previous);
    }
    ScaledCatalogue(const ScaledCatalogue&) = delete;
    ScaledCatalogue& operator=(const ScaledCatalogue&) = delete;

private:
    std::filesystem::path folder;
    std::filesystem::path previous;
};

void reportCatalogue(benchmark::State& state, Session& session) {
    state.counters["parameters"] = applet().getNrOfParameter(session.cell());
}

void startAndFree(benchmark::State& state) {
    ScaledCatalogue scaled(static_cast<int>(state.range(0)));
    // A board of its own: the grown design is no applet's.
    static int board = 0;
    for (auto _ : state) {
        int error = 0;
        Instance instance = applet().stdEntry(&board, &error, 0);
        if (instance == nullptr) {
            state.SkipWithError("Std_entry failed");
            break;
        }
        applet().freeGrabber(&instance);
    }
    Session session;
    reportCatalogue(state, session);
}
BENCHMARK(startAndFree)
    ->Name("Std_entry+Fg_FreeGrabber, external design and design parameters/extra")
    ->Arg(0)
    ->Arg(1000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond);

void parameterInfoXml(benchmark::State& state) {
    ScaledCatalogue scaled(static_cast<int>(state.range(0)));
    Session session;
    std::vector<char> buffer;
    for (auto _ : state) {
        std::uint64_t size = 0;
        applet().getParameterInfoXML(session.cell(), 0, nullptr, &size);
        buffer.resize(size);
        if (applet().getParameterInfoXML(session.cell(), 0, buffer.data(), &size) != 0) {
            state.SkipWithError("Fg_getParameterInfoXML failed");
            break;
        }
    }
    reportCatalogue(state, session);
    state.counters["bytes"] = static_cast<double>(buffer.size());
}
BENCHMARK(parameterInfoXml)
    ->Name("Fg_getParameterInfoXML, external design and design parameters/extra")
    ->Arg(0)
    ->Arg(1000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond);

void typedGetShared(benchmark::State& state) {
    Session& session = sharedSession();
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            applet().getParameterWithType(session.cell(), sdk::FG_WIDTH, &value, 0, kTypeInt32Alt));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(typedGetShared)->Name("get FG_WIDTH/one instance")->ThreadRange(1, 8)->UseRealTime();

void typedGetOwn(benchmark::State& state) {
    Session session;
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            applet().getParameterWithType(session.cell(), sdk::FG_WIDTH, &value, 0, kTypeInt32Alt));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(typedGetOwn)->Name("get FG_WIDTH/instance per thread")->ThreadRange(1, 8)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The board's own libraries keep no log of the writes; the stand-in's log is for the tests.
    korvSimKeepWriteLog(0);
    applet();
    sharedSession();
    korv::bench::registerFigures();
    korv::bench::registerFileFigures();
    const korv::bench::BenchFolder& folder = korv::bench::benchFolder();
    std::printf("files in %s (%s)\n", folder.path.c_str(),
                folder.memoryBacked ? "memory-backed" : "on disk: flushes cost what the disk takes");
    // Colour only on a terminal: a saved log would be full of escape codes. The library's own colour
    // choice (--benchmark_color) reaches only the reporter it makes, not this one.
    korv::bench::TableReporter reporter(isatty(fileno(stdout)) != 0
                                            ? benchmark::ConsoleReporter::OO_ColorTabular
                                            : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printTable(korv::bench::benchedApplets(), folder);
    benchmark::Shutdown();
    // A figure whose benchmark failed shows "-" in the tables: the run fails, naming it.
    for (const std::string& failure : reporter.failures())
        std::fprintf(stderr, "benchmark failed: %s\n", failure.c_str());
    return reporter.failures().empty() ? 0 : 1;
}
