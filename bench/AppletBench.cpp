// Typed access, lookups, start, XML and configuration files of every applet of the list, called
// through the exports of the loaded library on the simulated board; each benchmark's name starts with
// the applet's in brackets. The floor of typed access is the runtime library's own typed access to a
// register of mosaikframe's design plus one uncontended lock and unlock, measured in the same run.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchTable.h"
#include "bench/ScaledDesign.h"
#include "designs/mosaikframe/MosaikframeDesign.h"
#include "platform/templates/Locks.h"
#include "sim/aprun/Aprun.h"
#include "tests/support/AppletLibrary.h"
#include "tests/support/AppletList.h"

namespace {

using korv::testing::AppletExports;
using korv::testing::Instance;
using korv::testing::TestedApplet;

constexpr int kTypeInt32 = 1;
constexpr int kFgWidth = 100;
constexpr int kFgCxpTriggerPacketMode = 200369;
constexpr const char* kWidthRegister = "Device1_Process0_Buffer_0_XLength";
constexpr const char* kPacketModeRegister = "Device1_Process0_Camera_Camera_TxTriggerPacketMode";
constexpr int kNoDefaults = 0;

const AppletExports& exportsOf(const TestedApplet& tested) {
    const AppletExports* exports = korv::testing::loadApplet(tested.fileName);
    if (exports == nullptr) {
        std::fprintf(stderr, "cannot load %s\n", tested.fileName);
        std::abort();
    }
    return *exports;
}

// One started instance; freed with the object.
class Session {
public:
    explicit Session(const TestedApplet& tested) : applet(exportsOf(tested)) {
        int error = 0;
        instance = applet.stdEntry(&board, &error, kNoDefaults);
        if (instance == nullptr) {
            std::fprintf(stderr, "Std_entry of %s failed: %d\n", tested.name, error);
            std::abort();
        }
    }
    ~Session() { applet.freeGrabber(&instance); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Instance* cell() { return &instance; }
    const AppletExports& applet;

private:
    int board = 0;
    Instance instance = nullptr;
};

// One instance per applet, shared by the benchmarks that do not start their own; freed at the end of
// main, while the simulated board still exists.
std::map<std::string, std::unique_ptr<Session>> sessions;

Session& sharedSession(const TestedApplet& tested) {
    auto& session = sessions[tested.name];
    if (!session) {
        session = std::make_unique<Session>(tested);
    }
    return *session;
}

// The runtime library called directly with a runtime handle of its own, as the applet calls it.
struct RuntimeFloor {
    void* (*initHandle)(const char*, void*, void*) = nullptr;
    int (*idByName)(void*, const char*) = nullptr;
    int (*set)(void*, int, const void*, unsigned int, int) = nullptr;
    int (*get)(void*, int, void*, unsigned int, int) = nullptr;
    void* handle = nullptr;
    int widthId = 0;
    int packetModeId = 0;
    korv::templates::platform::CriticalSection lock;
    int board = 0;

    RuntimeFloor() {
        const auto library = korv::os::loadLibraryByName("grabkit5");
        using korv::testing::resolve;
        const bool found = resolve(library.module, "Fg_InitHandle", initHandle) &&
                           resolve(library.module, "Fg_getParameterIdByName", idByName) &&
                           resolve(library.module, "Fg_setParameterWithType", set) &&
                           resolve(library.module, "Fg_getParameterWithType", get);
        const auto image = korv::designs::mosaikframeDesignImage();
        void* design = found ? aprunOpenDesignImage(image.data, image.size, 0) : nullptr;
        handle = design != nullptr ? initHandle("mosaikframe", &board, design) : nullptr;
        if (handle == nullptr) {
            std::fprintf(stderr, "the runtime library cannot be bound directly\n");
            std::abort();
        }
        widthId = idByName(handle, kWidthRegister);
        packetModeId = idByName(handle, kPacketModeRegister);
    }
};

RuntimeFloor& floorRuntime() {
    static RuntimeFloor runtime;
    return runtime;
}

void typedGetApplet(benchmark::State& state, const TestedApplet& tested) {
    Session& session = sharedSession(tested);
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            exportsOf(tested).getParameterWithType(session.cell(), kFgWidth, &value, 0, kTypeInt32));
    }
}

void typedGetFloor(benchmark::State& state) {
    RuntimeFloor& runtime = floorRuntime();
    int value = 0;
    for (auto _ : state) {
        runtime.lock.enter();
        benchmark::DoNotOptimize(runtime.get(runtime.handle, runtime.widthId, &value, 0, kTypeInt32));
        runtime.lock.leave();
    }
}
BENCHMARK(typedGetFloor)->Name("get FG_WIDTH/floor");

void typedSetApplet(benchmark::State& state, const TestedApplet& tested) {
    Session& session = sharedSession(tested);
    int value = 0;
    for (auto _ : state) {
        value ^= 1;
        benchmark::DoNotOptimize(exportsOf(tested).setParameterWithType(
            session.cell(), kFgCxpTriggerPacketMode, &value, 0, kTypeInt32));
    }
}

void typedSetFloor(benchmark::State& state) {
    RuntimeFloor& runtime = floorRuntime();
    int value = 0;
    for (auto _ : state) {
        value ^= 1;
        runtime.lock.enter();
        benchmark::DoNotOptimize(runtime.set(runtime.handle, runtime.packetModeId, &value, 0, kTypeInt32));
        runtime.lock.leave();
    }
}
BENCHMARK(typedSetFloor)->Name("set FG_CXP_TRIGGER_PACKET_MODE/floor");

std::vector<std::string> catalogueNames(Session& session) {
    const AppletExports& applet = session.applet;
    std::vector<std::string> names;
    const int count = applet.getNrOfParameter(session.cell());
    for (int i = 0; i < count; ++i) {
        const char* name = applet.getParameterName(session.cell(), i);
        names.emplace_back(name != nullptr ? name : "");
    }
    return names;
}

void idByNameAll(benchmark::State& state, const TestedApplet& tested) {
    Session& session = sharedSession(tested);
    const auto names = catalogueNames(session);
    for (auto _ : state) {
        for (const auto& name : names) {
            benchmark::DoNotOptimize(exportsOf(tested).getParameterIdByName(session.cell(), name.c_str()));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}

void nameAll(benchmark::State& state, const TestedApplet& tested) {
    Session& session = sharedSession(tested);
    const int count = exportsOf(tested).getNrOfParameter(session.cell());
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            benchmark::DoNotOptimize(exportsOf(tested).getParameterName(session.cell(), i));
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// Position 0, 1, 2: the first, middle and last entry of the catalogue.
int positionIndex(int position, int count) {
    return position == 0 ? 0 : position == 1 ? count / 2 : count - 1;
}

void idByNameAt(benchmark::State& state, const TestedApplet& tested) {
    Session& session = sharedSession(tested);
    const auto names = catalogueNames(session);
    const std::string& name =
        names[positionIndex(static_cast<int>(state.range(0)), static_cast<int>(names.size()))];
    for (auto _ : state) {
        benchmark::DoNotOptimize(exportsOf(tested).getParameterIdByName(session.cell(), name.c_str()));
    }
}

void nameAt(benchmark::State& state, const TestedApplet& tested) {
    Session& session = sharedSession(tested);
    const int count = exportsOf(tested).getNrOfParameter(session.cell());
    const int index = positionIndex(static_cast<int>(state.range(0)), count);
    for (auto _ : state) {
        benchmark::DoNotOptimize(exportsOf(tested).getParameterName(session.cell(), index));
    }
}

// Runs the benchmark's body with the applet opened from its design with `extra` more published
// design parameters (external design, direct design-parameter access on).
class ScaledCatalogue {
public:
    ScaledCatalogue(const TestedApplet& tested, int extra)
        : folder(std::filesystem::temp_directory_path() /
                 ("korv-bench-" + std::string(tested.name) + "-" + std::to_string(extra))),
          previous(std::filesystem::current_path()) {
        std::filesystem::create_directories(folder);
        const std::string design = korv::testing::stageFolder() + tested.name + ".hap";
        if (!korv::bench::writeScaledDesign(design, folder.string(), tested.name, extra)) {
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

    std::string file(const char* name) const { return (folder / name).string(); }

private:
    std::filesystem::path folder;
    std::filesystem::path previous;
};

void reportCatalogue(benchmark::State& state, Session& session) {
    state.counters["parameters"] = session.applet.getNrOfParameter(session.cell());
}

void startAndFree(benchmark::State& state, const TestedApplet& tested) {
    ScaledCatalogue scaled(tested, static_cast<int>(state.range(0)));
    int board = 0;
    for (auto _ : state) {
        int error = 0;
        Instance instance = exportsOf(tested).stdEntry(&board, &error, 0);
        if (instance == nullptr) {
            state.SkipWithError("Std_entry failed");
            break;
        }
        exportsOf(tested).freeGrabber(&instance);
    }
    Session session(tested);
    reportCatalogue(state, session);
}

void parameterInfoXml(benchmark::State& state, const TestedApplet& tested) {
    ScaledCatalogue scaled(tested, static_cast<int>(state.range(0)));
    Session session(tested);
    std::vector<char> buffer;
    for (auto _ : state) {
        std::uint64_t size = 0;
        exportsOf(tested).getParameterInfoXML(session.cell(), 0, nullptr, &size);
        buffer.resize(size);
        if (exportsOf(tested).getParameterInfoXML(session.cell(), 0, buffer.data(), &size) != 0) {
            state.SkipWithError("Fg_getParameterInfoXML failed");
            break;
        }
    }
    reportCatalogue(state, session);
    state.counters["bytes"] = static_cast<double>(buffer.size());
}

void saveAndLoad(benchmark::State& state, const TestedApplet& tested) {
    ScaledCatalogue scaled(tested, static_cast<int>(state.range(0)));
    Session session(tested);
    const std::string path = scaled.file("bench.tcf");
    for (auto _ : state) {
        if (exportsOf(tested).saveConfig(session.cell(), path.c_str()) != 0 ||
            exportsOf(tested).loadConfig(session.cell(), path.c_str()) != 0) {
            state.SkipWithError("Fg_saveConfig or Fg_loadConfig failed");
            break;
        }
    }
    reportCatalogue(state, session);
}

void typedGetShared(benchmark::State& state, const TestedApplet& tested) {
    Session& session = sharedSession(tested);
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            exportsOf(tested).getParameterWithType(session.cell(), kFgWidth, &value, 0, kTypeInt32));
    }
    state.SetItemsProcessed(state.iterations());
}

void typedGetOwn(benchmark::State& state, const TestedApplet& tested) {
    Session session(tested);
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            exportsOf(tested).getParameterWithType(session.cell(), kFgWidth, &value, 0, kTypeInt32));
    }
    state.SetItemsProcessed(state.iterations());
}

// Every applet benchmark once per applet of the list.
void registerAppletBenchmarks(const TestedApplet& tested) {
    const std::string prefix = std::string("[") + tested.name + "] ";
    benchmark::RegisterBenchmark((prefix + "get FG_WIDTH/applet").c_str(), typedGetApplet, tested);
    benchmark::RegisterBenchmark((prefix + "set FG_CXP_TRIGGER_PACKET_MODE/applet").c_str(), typedSetApplet,
                                 tested);
    benchmark::RegisterBenchmark((prefix + "Fg_getParameterIdByName/all names").c_str(), idByNameAll, tested);
    benchmark::RegisterBenchmark((prefix + "Fg_getParameterName/all indices").c_str(), nameAll, tested);
    benchmark::RegisterBenchmark((prefix + "Fg_getParameterIdByName/position").c_str(), idByNameAt, tested)
        ->DenseRange(0, 2);
    benchmark::RegisterBenchmark((prefix + "Fg_getParameterName/position").c_str(), nameAt, tested)
        ->DenseRange(0, 2);
    benchmark::RegisterBenchmark((prefix + "Std_entry+Fg_FreeGrabber/extra").c_str(), startAndFree, tested)
        ->Arg(0)
        ->Arg(1000)
        ->Arg(4000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((prefix + "Fg_getParameterInfoXML/extra").c_str(), parameterInfoXml, tested)
        ->Arg(0)
        ->Arg(1000)
        ->Arg(4000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((prefix + "Fg_saveConfig+Fg_loadConfig/extra").c_str(), saveAndLoad, tested)
        ->Arg(0)
        ->Arg(1000)
        ->Arg(4000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((prefix + "get FG_WIDTH/one instance").c_str(), typedGetShared, tested)
        ->ThreadRange(1, 8)
        ->UseRealTime();
    benchmark::RegisterBenchmark((prefix + "get FG_WIDTH/instance per thread").c_str(), typedGetOwn, tested)
        ->ThreadRange(1, 8)
        ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
    for (const TestedApplet& tested : korv::testing::testedApplets()) {
        sharedSession(tested);
        registerAppletBenchmarks(tested);
    }
    benchmark::Initialize(&argc, argv);
    floorRuntime();
    korv::bench::TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printTable();
    sessions.clear();
    benchmark::Shutdown();
    return 0;
}
