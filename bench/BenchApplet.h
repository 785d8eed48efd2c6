#pragma once

// The applets under benchmark, each loaded once, and an instance of one on the simulated board.

#include <benchmark/benchmark.h>

#include <span>

#include "designs/EmbeddedFile.h"
#include "tests/support/AppletLibrary.h"

namespace korv::bench {

inline constexpr int kApplyDefaults = 0;
using testing::kSkipDefaults;

// One built applet: its name, its library's file name in the stage folder and its design image.
struct BenchedApplet {
    const char* name;
    const char* fileName;
    designs::EmbeddedFile (*designImage)();
};

// Every applet of this build, mosaikframe first.
std::span<const BenchedApplet> benchedApplets();

const testing::AppletExports& exportsOf(const BenchedApplet& benched);
// mosaikframe, whose registers the benchmarks of typed access name.
const testing::AppletExports& applet();

// One started instance; freed with the object. Aborts the run when the start fails.
class Session {
public:
    explicit Session(int flags = kApplyDefaults);
    Session(const BenchedApplet& benched, int flags);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    testing::Instance* cell() { return &instance; }
    void* boardHandle() { return &board; }

private:
    const testing::AppletExports& exports;
    int board = 0;
    testing::Instance instance = nullptr;
};

// One mosaikframe instance with the defaults applied, shared by the benchmarks of typed access.
Session& sharedSession();

// Registers the figures of the summary table for every applet (FigureBench.cpp).
void registerFigures();

}  // namespace korv::bench
