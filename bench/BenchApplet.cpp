/*
 * Describes every applet of the build from the build's generated tables and hands out, per applet
 * name, its loaded exports and its simulated board, each created on first use and kept for the
 * whole process. A Session starts one instance with those exports on a board and frees it when
 * destroyed; any failure to load or start aborts the run. Besides these, the code picks the
 * folders benchmarks write into by environment variable or by whether a folder is tmpfs, and gives
 * one process-wide mosaikframe session.
 */
#include "bench/BenchApplet.h"

#include <sys/vfs.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "interfaces/aprun/Aprun.h"
#include "sim/control/SimControl.h"

// The design images of the applets of the build, declared by the build.
#include "BenchedDesigns.inc"

namespace korv::bench {

namespace {

// {name, file name, design image} for every applet of the build, written by the build.
constexpr BenchedApplet kApplets[] = {
#include "BenchedApplets.inc"
};

}  // namespace

std::span<const BenchedApplet> benchedApplets() {
    return kApplets;
}

const testing::AppletExports& exportsOf(const BenchedApplet& benched) {
    static std::map<std::string, const testing::AppletExports*> loaded;
    // operator[] inserts a null entry for a new name, so the load below runs only until it first
    // succeeds.
    const testing::AppletExports*& exports = loaded[benched.name];
    if (exports == nullptr) exports = testing::loadApplet(benched.fileName);
    if (exports == nullptr) {
        std::fprintf(stderr, "cannot load %s\n", benched.fileName);
        std::abort();
    }
    return *exports;
}

int* boardOf(const BenchedApplet& benched) {
    // A map's values stay where they are while others are added.
    static std::map<std::string, int> boards;
    // The first use of a name creates its board with the value 0.
    return &boards[benched.name];
}

const testing::AppletExports& applet() {
    return exportsOf(kApplets[0]);
}

Session::Session(int flags) : Session(kApplets[0], flags, nullptr) {}

Session::Session(const BenchedApplet& benched, int flags) : Session(benched, flags, boardOf(benched)) {}

Session::Session(const BenchedApplet& benched, int flags, int* chosenBoard)
    : exports(exportsOf(benched)), board(chosenBoard != nullptr ? chosenBoard : &ownBoard) {
    int error = 0;
    // The start writes its failure code into error, which is printed only when no instance comes
    // back.
    instance = exports.stdEntry(board, &error, flags);
    if (instance == nullptr) {
        std::fprintf(stderr, "Std_entry of %s failed: %d\n", benched.name, error);
        std::abort();
    }
}

Session::~Session() {
    exports.freeGrabber(&instance);
}

namespace {

bool memoryBacked(const std::filesystem::path& folder) {
    constexpr long kTmpfsMagic = 0x01021994;
    struct statfs info {};
    // A failing statfs counts as not memory-backed, so an absent folder falls back to the disk
    // choice.
    return ::statfs(folder.c_str(), &info) == 0 && static_cast<long>(info.f_type) == kTmpfsMagic;
}

// The folder a variable of the environment names (tools/bench.sh makes its own for each run), if set.
std::optional<BenchFolder> folderFromEnvironment(const char* variable) {
    const char* named = std::getenv(variable);
    // A set but empty variable is treated as unset.
    if (named == nullptr || *named == '\0') return std::nullopt;
    return BenchFolder{.path = named, .memoryBacked = memoryBacked(named)};
}

}  // namespace

const BenchFolder& benchFolder() {
    // Chosen once per process: the environment variable wins, else /dev/shm when it is tmpfs, else
    // the system's temporary folder.
    static const BenchFolder folder = [] {
        if (auto named = folderFromEnvironment("KORV_BENCH_FOLDER")) return *named;
        const bool memory = memoryBacked("/dev/shm");
        const std::filesystem::path root =
            memory ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
        return BenchFolder{.path = (root / "korv-bench").string(), .memoryBacked = memory};
    }();
    return folder;
}

BenchFolder workingFolder() {
    if (auto named = folderFromEnvironment("KORV_BENCH_DISK_FOLDER")) return *named;
    const std::filesystem::path here = std::filesystem::current_path();
    // Unlike benchFolder, nothing is cached: each call reads the environment and the current path
    // again.
    return BenchFolder{.path = (here / "korv-bench-disk").string(), .memoryBacked = memoryBacked(here)};
}

ParsedDesignImages::ParsedDesignImages(const BenchedApplet& benched) {
    // Keeping is switched on before the open, so this one parse is the image the later opens
    // reuse; a failed open is ignored.
    korvSimKeepParsedDesignImages(1);
    const auto image = benched.designImage();
    if (void* design = aprunOpenDesignImage(image.data, image.size, 1)) aprunReleaseDesign(design);
}

ParsedDesignImages::~ParsedDesignImages() {
    korvSimKeepParsedDesignImages(0);
}

Session& sharedSession() {
    // Built on the first call as a mosaikframe session with defaults applied, on its own board,
    // and destroyed at exit.
    static Session session;
    return session;
}

}  // namespace korv::bench
