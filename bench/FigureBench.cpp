// The figures of the summary table for starts, typed access and the description, for every applet of
// the build: each operation of the applet next to anchors measured in the same run.
//   start         usual anchor: the stand-ins' own work for a start, bind the runtime library, open
//                 (parse) the design, make and free a runtime handle, release the design;
//                 the strict anchor: the same with the design image already parsed, plus the runtime
//                 calls that the applet's start made, replayed; the applet's start beside it runs with
//                 the parsed image too;
//   typed access  a lock and a read of a value (get), a lock and the runtime calls of one set;
//   description   a general XML parser reading the same document.

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypedAccess.h"
#include "bench/BenchApplet.h"
#include "bench/RuntimeReplay.h"
#include "generated/common/SdkParameterIds.h"
#include "interfaces/aprun/Aprun.h"
#include "platform/os/Os.h"
#include "platform/templates/Locks.h"

namespace {

using korv::bench::BenchedApplet;
using korv::bench::boardOf;
using korv::bench::exportsOf;
using korv::bench::kApplyDefaults;
using korv::bench::kSkipDefaults;
using korv::bench::ParsedDesignImages;
using korv::bench::Replay;
using korv::bench::RuntimeEntries;
using korv::bench::Session;
using korv::typed::kTypeInt32Alt;

constexpr std::int32_t kDesignOpenFlags = 1;

// ---- start ----

void startApplet(benchmark::State& state, const BenchedApplet& benched, int flags) {
    const korv::testing::AppletExports& applet = exportsOf(benched);
    for (auto _ : state) {
        int error = 0;
        korv::testing::Instance instance = applet.stdEntry(boardOf(benched), &error, flags);
        if (instance == nullptr) {
            state.SkipWithError("Std_entry failed");
            break;
        }
        applet.freeGrabber(&instance);
    }
}

void startAppletParsed(benchmark::State& state, const BenchedApplet& benched, int flags) {
    ParsedDesignImages parsed(benched);
    startApplet(state, benched, flags);
}

// The runtime calls of one start of the applet, recorded at the first use.
Replay& startCalls(const BenchedApplet& benched, int flags) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<Replay>> kept;
    auto& replay = kept[{benched.name, flags}];
    if (!replay) {
        replay = std::make_unique<Replay>(korv::bench::recordRuntimeCalls([&] {
            int error = 0;
            korv::testing::Instance instance = exportsOf(benched).stdEntry(boardOf(benched), &error, flags);
            if (instance != nullptr) exportsOf(benched).freeGrabber(&instance);
        }));
    }
    return *replay;
}

// Binds the runtime library, opens the design, makes a runtime handle, replays `calls` on it (when
// given) and undoes the rest.
bool runtimeStart(const BenchedApplet& benched, int flags, Replay* calls) {
    const auto image = benched.designImage();
    const std::string hapName = std::string(benched.name) + ".hap";
    RuntimeEntries runtime;
    if (!runtime.bind()) return false;
    void* design = aprunOpenDesignImage(image.data, image.size, kDesignOpenFlags);
    void* handle = design != nullptr
                       ? runtime.initHandleSlaveAware(hapName.c_str(), boardOf(benched), design, flags)
                       : nullptr;
    if (handle != nullptr && calls != nullptr) benchmark::DoNotOptimize(calls->run(runtime, handle));
    if (handle != nullptr) runtime.freeGrabber(handle);
    if (design != nullptr) aprunReleaseDesign(design);
    runtime.unbind();
    return handle != nullptr;
}

void startAnchor(benchmark::State& state, const BenchedApplet& benched) {
    for (auto _ : state) {
        if (!runtimeStart(benched, kApplyDefaults, nullptr)) {
            state.SkipWithError("the runtime cannot be bound, the design opened or a runtime handle made");
            break;
        }
    }
}

void startStrictAnchor(benchmark::State& state, const BenchedApplet& benched, int flags) {
    Replay& calls = startCalls(benched, flags);
    ParsedDesignImages parsed(benched);
    for (auto _ : state) {
        if (!runtimeStart(benched, flags, &calls)) {
            state.SkipWithError("the runtime cannot be bound, the design opened or a runtime handle made");
            break;
        }
    }
    state.counters["runtime calls"] = static_cast<double>(calls.size());
}

// ---- typed access ----

void typedGetApplet(benchmark::State& state, const BenchedApplet& benched) {
    Session session(benched, kApplyDefaults);
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(exportsOf(benched).getParameterWithType(session.cell(), korv::sdk::FG_WIDTH,
                                                                         &value, 0, kTypeInt32Alt));
    }
}

void typedSetApplet(benchmark::State& state, const BenchedApplet& benched) {
    Session session(benched, kApplyDefaults);
    int value = 0;
    for (auto _ : state) {
        value ^= 1;
        benchmark::DoNotOptimize(exportsOf(benched).setParameterWithType(
            session.cell(), korv::sdk::FG_CXP_TRIGGER_PACKET_MODE, &value, 0, kTypeInt32Alt));
    }
}

// The runtime calls of one typed access of the applet (none when it answers from its shadow value).
std::unique_ptr<Replay> typedAccessCalls(const BenchedApplet& benched, bool set) {
    Session session(benched, kApplyDefaults);
    return std::make_unique<Replay>(korv::bench::recordRuntimeCalls([&] {
        int value = 1;
        if (set) {
            exportsOf(benched).setParameterWithType(session.cell(), korv::sdk::FG_CXP_TRIGGER_PACKET_MODE,
                                                    &value, 0, kTypeInt32Alt);
        } else {
            exportsOf(benched).getParameterWithType(session.cell(), korv::sdk::FG_WIDTH, &value, 0,
                                                    kTypeInt32Alt);
        }
    }));
}

// A lock around the runtime's calls for the access and, for a get, the read of a kept value.
void typedAccessAnchor(benchmark::State& state, const BenchedApplet& benched, bool set) {
    const std::unique_ptr<Replay> calls = typedAccessCalls(benched, set);
    korv::bench::RuntimeHandleOf runtime(benched);
    if (runtime.handle == nullptr) {
        state.SkipWithError("no runtime handle");
        return;
    }
    korv::templates::platform::CriticalSection lock;
    int kept = 1024;
    int value = 0;
    for (auto _ : state) {
        lock.lock();
        if (!set) value = kept;
        benchmark::DoNotOptimize(calls->run(runtime.runtime, runtime.handle));
        lock.unlock();
        benchmark::DoNotOptimize(value);
    }
    state.counters["runtime calls"] = static_cast<double>(calls->size());
}

// ---- description ----

void descriptionApplet(benchmark::State& state, const BenchedApplet& benched) {
    const korv::testing::AppletExports& applet = exportsOf(benched);
    Session session(benched, kApplyDefaults);
    std::vector<char> buffer;
    for (auto _ : state) {
        std::uint64_t size = 0;
        applet.getParameterInfoXML(session.cell(), 0, nullptr, &size);
        buffer.resize(size);
        if (applet.getParameterInfoXML(session.cell(), 0, buffer.data(), &size) != 0) {
            state.SkipWithError("Fg_getParameterInfoXML failed");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(buffer.size());
}

void descriptionAnchor(benchmark::State& state, const BenchedApplet& benched) {
    const korv::testing::AppletExports& applet = exportsOf(benched);
    Session session(benched, kApplyDefaults);
    std::uint64_t size = 0;
    applet.getParameterInfoXML(session.cell(), 0, nullptr, &size);
    std::vector<char> document(size);
    applet.getParameterInfoXML(session.cell(), 0, document.data(), &size);
    xmlInitParser();
    for (auto _ : state) {
        xmlDocPtr parsed = xmlReadMemory(document.data(), static_cast<int>(size - 1), "description.xml",
                                         nullptr, XML_PARSE_NONET);
        if (parsed == nullptr) {
            state.SkipWithError("the description does not parse");
            break;
        }
        xmlFreeDoc(parsed);
    }
}

}  // namespace

namespace korv::bench {

void registerFigures() {
    for (const BenchedApplet& benched : benchedApplets()) {
        addFigure(benched, "start, defaults applied/applet", startApplet, kApplyDefaults);
        addFigure(benched, "start, no defaults/applet", startApplet, kSkipDefaults);
        addFigure(benched, "start/anchor", startAnchor);
        addFigure(benched, "start, defaults applied, parsed design/applet", startAppletParsed,
                  kApplyDefaults);
        addFigure(benched, "start, defaults applied/strict anchor", startStrictAnchor, kApplyDefaults);
        addFigure(benched, "start, no defaults, parsed design/applet", startAppletParsed, kSkipDefaults);
        addFigure(benched, "start, no defaults/strict anchor", startStrictAnchor, kSkipDefaults);
        addFigure(benched, "get FG_WIDTH/applet", typedGetApplet);
        addFigure(benched, "get FG_WIDTH/strict anchor", typedAccessAnchor, false);
        addFigure(benched, "set FG_CXP_TRIGGER_PACKET_MODE/applet", typedSetApplet);
        addFigure(benched, "set FG_CXP_TRIGGER_PACKET_MODE/strict anchor", typedAccessAnchor, true);
        addFigure(benched, "Fg_getParameterInfoXML/applet", descriptionApplet);
        addFigure(benched, "Fg_getParameterInfoXML/anchor", descriptionAnchor);
    }
}

}  // namespace korv::bench
