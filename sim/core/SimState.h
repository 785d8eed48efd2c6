#pragma once

// Process-wide state of the simulation: boards, open designs and runtime handles. Every entry
// point takes the one mutex for its whole call, so the stand-ins are safe from any thread.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sim/core/Board.h"
#include "sim/core/Design.h"

namespace korv::sim {

struct OpenDesign {
    std::shared_ptr<Design> design;
};

struct Acquisition {
    bool running = false;
    std::int64_t target = 0;  // pictures to acquire; 0 or less: until stopped
    std::int64_t lastPicture = 0;
};

// A design image parsed before, kept so that opening the same image again does not parse it again.
struct ParsedImage {
    const void* address = nullptr;
    std::string bytes;
    std::shared_ptr<Design> design;
};

// One runtime call made while the call log is on (korvSimKeepCallLog).
struct CallLogEntry {
    std::int32_t call = 0;  // KorvSimCall
    std::int32_t id = 0;
    std::uint32_t dma = 0;
    std::int32_t valueType = 0;
    std::string name;
    std::vector<unsigned char> value;     // what the value pointer addressed after the call
    std::vector<unsigned char> elements;  // a slice's elements after the call
    const void* handedOut = nullptr;      // the text a read of type 22 handed out
    std::int32_t handOutCall = -1;        // a free: the read that handed its text out
    std::int32_t result = 0;
};

struct RuntimeHandle {
    void* boardKey = nullptr;
    std::shared_ptr<const Design> design;
    std::int32_t lastError = 0;
    std::int64_t timeout = 0;
    Acquisition acquisition;
    std::map<const char*, std::unique_ptr<char[]>> handedOut;
};

class SimState {
public:
    static SimState& instance();

    std::mutex mutex;

    // Any non-null key names a board, created on first use and kept for the process.
    Board& board(void* key);
    RuntimeHandle* handle(void* key);
    std::shared_ptr<Design> design(void* key);

    std::map<void*, std::unique_ptr<Board>> boards;
    std::map<void*, std::unique_ptr<OpenDesign>> designs;
    std::map<void*, std::unique_ptr<RuntimeHandle>> handles;

    // Test controls kept across korvSimResetAll: whether boards log their writes (on by default) and
    // whether opening a design image reuses an earlier parse of it (off by default).
    bool writeLogKept = true;
    bool parsedImagesKept = false;
    // Whether the runtime calls are logged (off by default), and the calls since it was turned on.
    bool callLogKept = false;
    std::vector<CallLogEntry> callLog;
    // The images parsed last (a few; the oldest is dropped), looked up by address and content.
    std::vector<ParsedImage> parsedImages;

    // Releases of a design that is not open: a second release of one design shows here.
    std::int32_t refusedDesignReleases = 0;
    // Runtime libraries loaded now; kept across korvSimResetAll, which cannot unload them.
    std::int32_t loadedRuntimes = 0;
    bool initFails = false;
    std::int32_t initErrorNumber = 0;
    std::int32_t lastInitError = 0;
};

// Runs body under the simulation lock; any exception becomes fallback, so none leaves a C export.
template <typename Result, typename Body>
Result guarded(Result fallback, Body&& body) {
    try {
        std::lock_guard<std::mutex> lock(SimState::instance().mutex);
        return body(SimState::instance());
    } catch (...) {
        return fallback;
    }
}

}  // namespace korv::sim
