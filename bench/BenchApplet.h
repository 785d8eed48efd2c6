#pragma once

// The applets under benchmark, each loaded once, and an instance of one on the simulated board.

#include <benchmark/benchmark.h>

#include <span>
#include <string>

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
// The simulated board of an applet, one per applet for every run of its benchmarks. The stand-in keeps
// a board's registers by name from one design to the next, as presets need, so an applet started on
// the board another applet ran on would find that applet's values and take other paths. A board on
// the stack is no board of its own: the benchmarks of different applets run at one stack depth.
int* boardOf(const BenchedApplet& benched);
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
    void* boardHandle() { return board; }

private:
    Session(const BenchedApplet& benched, int flags, int* chosenBoard);

    const testing::AppletExports& exports;
    // Its applet's board; a session of mosaikframe without one named (the typed-access benchmarks,
    // one per thread) has a board of its own.
    int ownBoard = 0;
    int* board;
    testing::Instance instance = nullptr;
};

// One mosaikframe instance with the defaults applied, shared by the benchmarks of typed access.
Session& sharedSession();

// Where the benchmarks write their files: the folder KORV_BENCH_FOLDER names, else a memory-backed
// folder where the system has one, since on a disk the flushes' cost hides the applet's share;
// otherwise the temporary folder.
struct BenchFolder {
    std::string path;
    bool memoryBacked = false;
};
const BenchFolder& benchFolder();
// The folder KORV_BENCH_DISK_FOLDER names, else one in the working folder (the stage folder, on disk as
// a rule), for the one figure of a save that pays what the disk takes.
BenchFolder workingFolder();

// Turns the stand-in's keeping of parsed design images on for the object's life, with the image
// parsed once already: the opens it covers cost the runtime's own work, not the parse.
class ParsedDesignImages {
public:
    explicit ParsedDesignImages(const BenchedApplet& benched);
    ~ParsedDesignImages();
    ParsedDesignImages(const ParsedDesignImages&) = delete;
    ParsedDesignImages& operator=(const ParsedDesignImages&) = delete;
};

// Registers a benchmark "<applet>: <name>" that calls body(state, benched, arguments...).
template <typename Body, typename... Arguments>
void addFigure(const BenchedApplet& benched, const char* name, Body body, Arguments... arguments) {
    const std::string fullName = std::string(benched.name) + ": " + name;
    benchmark::RegisterBenchmark(fullName.c_str(), body, benched, arguments...)
        ->Unit(benchmark::kMicrosecond);
}

// Register the figures of the summary table for every applet: starts, typed access and the
// description (FigureBench.cpp), configuration files (ConfigFileBench.cpp).
void registerFigures();
void registerFileFigures();

}  // namespace korv::bench
