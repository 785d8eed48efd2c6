#pragma once

// Control interface of the simulated board, for tests: arm failures, preset and read back values,
// read the ordered write log, reset. A board is the host's board handle; any non-null pointer
// names one, created on first use. Presets made before an instance starts survive its start:
// binding a design only fills the values that have none yet.

#include <cstdint>

extern "C" {

enum KorvSimDirection : std::int32_t { KORVSIM_WRITE = 1, KORVSIM_READ = 2 };
enum KorvSimOrigin : std::int32_t { KORVSIM_ORIGIN_RUNTIME = 1, KORVSIM_ORIGIN_HARDWARE = 2 };

// One successful write, in the order of the writes. Pointers stay valid until the log is
// cleared or the board is reset.
struct KorvSimWriteRecord {
    const char* name;  // design register or parameter, or the runtime's own name ("FG_TIMEOUT")
    std::int32_t id;
    std::int32_t valueType;  // value type of the write; 0 for direct hardware writes
    std::int32_t origin;     // KorvSimOrigin
    std::uint32_t index;     // element index, or first index of a slice
    std::uint32_t count;     // elements of a slice, 0 otherwise
    std::uint32_t reserved;
    std::uint64_t integer;          // the value as written (doubles saturated to integers)
    double real;                    // the value as a double
    const char* text;               // texts; empty otherwise
    const std::uint64_t* elements;  // count values of a slice, or null
};

// Everything back to start: boards in use by a runtime handle freshly powered, all others
// forgotten (no design bound), no armed failures, init succeeds.
void korvSimResetAll();
// One board back to its power-on values (of the design bound last), without log and armed failures.
std::int32_t korvSimResetBoard(void* board);

// Fails accesses to parameter id (0: any id) in the given directions (KorvSimDirection bits) with
// code: only the nth matching access from now on (counted from 1), or every one when nth is 0.
std::int32_t korvSimFailAccess(void* board, std::int32_t id, std::int32_t directions, std::uint32_t nth,
                               std::int32_t code);
// The nth id lookup by name (counted from 1, from now on) on a runtime handle of the board answers
// `answer` (0 or a negative code) instead of the id, as if the design lacked the name.
std::int32_t korvSimFailIdLookup(void* board, std::uint32_t nth, std::int32_t answer);
// Id of a register or design parameter of the design bound to the board (the id that
// korvSimFailAccess and the write log use), 0 when the design has no entry of that name.
std::int32_t korvSimRegisterId(void* board, const char* name);
// Armed failures of the board (accesses and id lookups) that have not been reached yet; a failure
// armed for every access counts until it is cleared.
std::int32_t korvSimPendingFailureCount(void* board);
// Accesses made on the board so far (each one that an armed failure could fail), 0 for an unknown board.
std::uint32_t korvSimAccessCount(void* board);
// A hash of every value the board holds (not its log or failures): two equal digests mean equal
// values. 0 for an unknown board.
std::uint64_t korvSimBoardDigest(void* board);
// Drops the board's armed failures and keeps its values and write log.
std::int32_t korvSimClearFailures(void* board);
// While enabled every init fails; Fg_getLastErrorNumber(null) then reports errorNumber (0: none).
void korvSimSetInitFailure(std::int32_t enabled, std::int32_t errorNumber);

// Presets by name; they bypass writability and the write log.
std::int32_t korvSimPresetInteger(void* board, const char* name, std::uint64_t value);
std::int32_t korvSimPresetDouble(void* board, const char* name, double value);
std::int32_t korvSimPresetText(void* board, const char* name, const char* text);
std::int32_t korvSimPresetElement(void* board, const char* name, std::uint32_t index, std::uint64_t value);

// Current values by name.
std::int32_t korvSimReadInteger(void* board, const char* name, std::uint64_t* value);
std::int32_t korvSimReadDouble(void* board, const char* name, double* value);
// Copies at most size - 1 characters and a terminator.
std::int32_t korvSimReadText(void* board, const char* name, char* buffer, std::uint32_t size);
std::int32_t korvSimReadElement(void* board, const char* name, std::uint32_t index, std::uint64_t* value);

// Whether the boards log their writes (on at load). The board's own libraries keep no log: the
// benchmarks turn it off, so that copying a lookup table into the log does not count as the
// applet's time. Kept across korvSimResetAll.
void korvSimKeepWriteLog(std::int32_t enabled);
// Whether opening a design image reuses the parse of an earlier open of the same image (off at load:
// every open parses, as a design runtime does). For tests that start thousands of instances. Kept
// across korvSimResetAll; turning it off forgets the kept parses.
void korvSimKeepParsedDesignImages(std::int32_t enabled);

// Runtime calls through the runtime handles, in the order they were made, for benchmarks that replay
// what an applet asked of the runtime. The untyped reads and writes are logged as typed ones of 32 bits.
enum KorvSimCall : std::int32_t {
    KORVSIM_CALL_ID_BY_NAME = 1,     // Fg_getParameterIdByName
    KORVSIM_CALL_GET = 2,            // Fg_getParameterWithType
    KORVSIM_CALL_SET = 3,            // Fg_setParameterWithType
    KORVSIM_CALL_FREE_STRING = 4,    // Fg_freeParameterStringWithType
    KORVSIM_CALL_PARAMETER_INFO = 5  // Fg_getParameterInfo
};

// One logged call. Pointers stay valid until the log is turned on again.
struct KorvSimCallRecord {
    std::int32_t call;  // KorvSimCall
    std::int32_t id;    // parameter id; the port for Fg_getParameterInfo
    std::uint32_t dma;
    std::int32_t valueType;
    const char* name;  // the name looked up; empty otherwise
    // What the value pointer addressed after the call: the value written or read (a text with its
    // terminator, a ValueArray or IndexedValue record, the cell of a handed-out text).
    const void* value;
    std::uint32_t valueSize;
    // The elements of a slice (value type 0x1000) after the call.
    const void* elements;
    std::uint32_t elementsSize;
    std::int32_t handOutCall;  // a free: position of the read that handed its text out, or -1
    std::int32_t result;
};

// On: empties the log and logs every call from now on; off: stops logging and keeps the log.
// Off at load; kept across korvSimResetAll.
void korvSimKeepCallLog(std::int32_t enabled);
std::uint32_t korvSimCallLogSize();
std::int32_t korvSimCallLogEntry(std::uint32_t position, KorvSimCallRecord* record);

std::uint32_t korvSimWriteLogSize(void* board);
std::int32_t korvSimWriteLogEntry(void* board, std::uint32_t position, KorvSimWriteRecord* record);
void korvSimClearWriteLog(void* board);

// The board a runtime handle is bound to, or null.
void* korvSimBoardOfHandle(void* runtimeHandle);
std::int32_t korvSimOpenHandleCount();
std::int32_t korvSimOpenDesignCount();
// Runtime libraries (grabkit5 and its variants) loaded into the process now.
std::int32_t korvSimLoadedRuntimeCount();
// Releases of a design that was not open (released twice, or never opened) since korvSimResetAll.
std::int32_t korvSimRefusedDesignReleaseCount();
}
