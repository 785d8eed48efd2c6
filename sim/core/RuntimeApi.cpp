// The runtime library of the simulation core: runtime handles, typed access to design registers,
// design parameters and the runtime's own parameters, and a simulated acquisition.

#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include "sim/common/RuntimeIds.h"
#include "sim/common/SimErrors.h"
#include "sim/common/ValueRecords.h"
#include "sim/control/SimControl.h"
#include "sim/core/CoreApi.h"
#include "sim/core/SimState.h"
#include "sim/core/ValueAccess.h"

using namespace korv::sim;

namespace {

// Only DMA index 0 exists; every dma argument at or above this count fails with
// kSimErrorIndexRange.
constexpr std::uint32_t kDmaCount = 1;

// A parameter the runtime answers itself. Lookups match these ids before any design entry, so an
// id listed here shadows a design entry with the same id.
struct RuntimeParameter {
    std::int32_t id;
    const char* name;
    bool writable;
};

// setRuntimeParameter stores every accepted value into handle.timeout without checking which row
// it has, so FG_TIMEOUT must stay the single writable row.
constexpr RuntimeParameter kRuntimeParameters[] = {
    {.id = kRuntimeTimeout, .name = "FG_TIMEOUT", .writable = true},
    {.id = kRuntimeApcStopTimeout, .name = "FG_APC_STOP_TIMEOUT", .writable = false},
    {.id = kRuntimeNrOfDmas, .name = "FG_NR_OF_DMAS", .writable = false},
    {.id = kRuntimeNrOfCams, .name = "FG_NR_OF_CAMS", .writable = false},
    {.id = kRuntimeNrOfProcesses, .name = "FG_NR_OF_PROCESSES", .writable = false},
    {.id = kRuntimeDmaPort, .name = "FG_DMA_PORT", .writable = false},
    {.id = kRuntimeCamPort, .name = "FG_CAM_PORT", .writable = false},
    {.id = kRuntimeTransferLen, .name = "FG_TRANSFER_LEN", .writable = false},
    {.id = kRuntimeDmaStatus, .name = "FG_DMASTATUS", .writable = false},
};

// Linear search over the table. Null means the id is not a runtime parameter and is left to the
// design.
const RuntimeParameter* runtimeParameter(std::int32_t id) {
    for (const auto& parameter : kRuntimeParameters) {
        if (parameter.id == id) return &parameter;
    }
    return nullptr;
}

// Values are computed from the handle at read time rather than stored. The transfer length is
// kRuntimePictureBytes once at least one picture has arrived and 0 before that, and the DMA status
// mirrors acquisition.running.
std::int64_t runtimeParameterValue(const RuntimeHandle& handle, std::int32_t id) {
    switch (id) {
        case kRuntimeTimeout:
            return handle.timeout;
        case kRuntimeApcStopTimeout:
            return kRuntimeApcStopTimeoutValue;
        case kRuntimeNrOfDmas:
        case kRuntimeNrOfCams:
        case kRuntimeNrOfProcesses:
            return 1;
        case kRuntimeTransferLen:
            return handle.acquisition.lastPicture > 0 ? kRuntimePictureBytes : 0;
        case kRuntimeDmaStatus:
            return handle.acquisition.running ? 1 : 0;
        default:  // DMA and camera port of DMA 0
            return 0;
    }
}

// Returns a callback that copies a text with its terminator into a buffer owned by
// handle.handedOut, keyed by the buffer's own address. korvSimRtFreeString can later erase exactly
// that pointer; otherwise the buffer lives until the handle itself is erased.
TextHandOut handOutInto(RuntimeHandle& handle) {
    return [&handle](const std::string& text) -> char* {
        auto copy = std::make_unique<char[]>(text.size() + 1);
        std::memcpy(copy.get(), text.c_str(), text.size() + 1);
        char* raw = copy.get();
        handle.handedOut.emplace(raw, std::move(copy));
        return raw;
    };
}

// Runs a call on a known handle and keeps its last failure.
template <typename Body>
std::int32_t onHandle(void* key, Body&& body) {
    return guarded<std::int32_t>(kSimErrorInvalidHandle, [&](SimState& state) {
        RuntimeHandle* handle = state.handle(key);
        if (handle == nullptr) return kSimErrorInvalidHandle;
        std::int32_t result = body(state, *handle);
        // Only negative results are stored, so a later success leaves the previous failure
        // readable through korvSimRtLastError. An unknown key returns kSimErrorInvalidHandle
        // without touching any handle.
        if (result < 0) handle->lastError = result;
        return result;
    });
}

template <typename Body>
std::int64_t onHandle64(void* key, Body&& body) {
    // Same as onHandle for 64-bit results such as picture numbers: nonnegative values are data,
    // and negative ones are failures narrowed to 32 bits for lastError.
    return guarded<std::int64_t>(kSimErrorInvalidHandle, [&](SimState& state) -> std::int64_t {
        RuntimeHandle* handle = state.handle(key);
        if (handle == nullptr) return kSimErrorInvalidHandle;
        std::int64_t result = body(state, *handle);
        if (result < 0) handle->lastError = static_cast<std::int32_t>(result);
        return result;
    });
}

std::int32_t setRuntimeParameter(Board& board, RuntimeHandle& handle, const RuntimeParameter& parameter,
                                 const void* value, std::int32_t type) {
    // The read-only check comes before board.takeFailure is consulted, and value conversion comes
    // after it, so a refused write never reaches the board's failure for this id.
    if (!parameter.writable) return kSimErrorReadOnly;
    if (auto failure = board.takeFailure(parameter.id, kDirectionWrite)) return *failure;
    std::int64_t number = 0;
    if (std::int32_t code = writeIntegerValue(value, type, number)) return code;
    handle.timeout = number;
    // Reads the flag from the singleton directly; it is the same SimState that guarded locked for
    // the caller.
    if (!SimState::instance().writeLogKept) return kSimOk;
    WriteLogEntry record;
    record.name = parameter.name;
    record.id = parameter.id;
    record.valueType = type;
    // A negative timeout is stored in the unsigned field by modular conversion, e.g. -1 becomes
    // 0xFFFFFFFFFFFFFFFF, while real keeps -1.0.
    record.integer = static_cast<std::uint64_t>(number);
    record.real = static_cast<double>(number);
    board.log(std::move(record));
    return kSimOk;
}

// Returns the entry's id, or 0 with lastError set when the name is null or unknown, so 0 alone
// does not signal failure. lastError is set here because korvSimRtIdByName does not go through
// onHandle. A lookup failure the board holds is returned instead of searching.
std::int32_t idByName(SimState& state, RuntimeHandle& handle, const char* name) {
    if (auto answer = state.board(handle.boardKey).takeLookupFailure()) {
        handle.lastError = kSimErrorNoSuchParameter;
        return *answer;
    }
    // Names are matched in any letter case when no entry bears them exactly: applets whose
    // settings dictionary ignores case ask for design parameters by upper-cased names.
    const DesignEntry* entry = name ? handle.design->entryByNameAnyCase(name) : nullptr;
    if (entry == nullptr) {
        handle.lastError = kSimErrorNoSuchParameter;
        return 0;
    }
    return entry->id;
}

std::int32_t setParameter(SimState& state, RuntimeHandle& handle, std::int32_t id, const void* value,
                          std::uint32_t dma, std::int32_t type) {
    // Checks run in a fixed order: null value and DMA range, then runtime parameters, then the
    // entry's existence, writability and limits. Only after all of these is board.takeFailure
    // asked, so an invalid write never reaches the board's failure for this id.
    if (value == nullptr) return kSimErrorNullPointer;
    if (dma >= kDmaCount) return kSimErrorIndexRange;
    Board& board = state.board(handle.boardKey);
    if (const RuntimeParameter* parameter = runtimeParameter(id))
        return setRuntimeParameter(board, handle, *parameter, value, type);
    const DesignEntry* entry = handle.design->entryById(id);
    if (entry == nullptr) return kSimErrorNoSuchParameter;
    if (!entry->writable) return kSimErrorReadOnly;
    if (outsideLimits(*entry, value, type)) return kSimErrorOutsideLimits;
    if (auto failure = board.takeFailure(id, kDirectionWrite)) return *failure;
    WriteLogEntry record;
    // The flag is read once and passed to writeEntryValue with record. Name and id are added only
    // after a successful write, so failed writes never reach the board's log.
    const bool logged = state.writeLogKept;
    if (std::int32_t code = writeEntryValue(*entry, board.cellOf(*entry), value, type, record, logged))
        return code;
    if (!logged) return kSimOk;
    record.name = entry->name;
    record.id = id;
    board.log(std::move(record));
    return kSimOk;
}

std::int32_t getParameter(SimState& state, RuntimeHandle& handle, std::int32_t id, void* value,
                          std::uint32_t dma, std::int32_t type) {
    // Mirrors setParameter for reads. A runtime parameter's value is computed and converted by
    // readIntegerValue, and handOutInto is passed so a read of a handed-out text gets a buffer the
    // handle owns.
    if (value == nullptr) return kSimErrorNullPointer;
    if (dma >= kDmaCount) return kSimErrorIndexRange;
    Board& board = state.board(handle.boardKey);
    if (runtimeParameter(id) != nullptr) {
        if (auto failure = board.takeFailure(id, kDirectionRead)) return *failure;
        return readIntegerValue(runtimeParameterValue(handle, id), value, type, handOutInto(handle));
    }
    const DesignEntry* entry = handle.design->entryById(id);
    if (entry == nullptr) return kSimErrorNoSuchParameter;
    if (auto failure = board.takeFailure(id, kDirectionRead)) return *failure;
    return readEntryValue(*entry, board.cellOf(*entry), value, type, handOutInto(handle));
}

// Moves lastPicture to upTo and ends the acquisition once a positive target is reached. For
// example, with target 3, upTo 3 clears running; with target 0 the acquisition runs on until
// stopped.
void advancePictures(Acquisition& acquisition, std::int64_t upTo) {
    acquisition.lastPicture = upTo;
    if (acquisition.target > 0 && acquisition.lastPicture >= acquisition.target) acquisition.running = false;
}

std::int32_t saveConfig(SimState& state, RuntimeHandle& handle, const char* fileName) {
    if (fileName == nullptr) return kSimErrorNullPointer;
    // The file is truncated before anything is written. FG_TIMEOUT comes first, then each design
    // entry as name=value in entry order, with texts in quotes and entries of other forms skipped.
    std::ofstream file(fileName, std::ios::trunc);
    if (!file) return kSimErrorFile;
    Board& board = state.board(handle.boardKey);
    file << "# simulated runtime configuration of design " << handle.design->name << "\n";
    file << "FG_TIMEOUT=" << handle.timeout << "\n";
    for (const auto& entry : handle.design->entries()) {
        const Cell& cell = board.cellOf(entry);
        if (entry.form == ValueForm::Integer) file << entry.name << "=" << cell.integer << "\n";
        if (entry.form == ValueForm::Double) file << entry.name << "=" << cell.real << "\n";
        if (entry.form == ValueForm::Text) file << entry.name << "=\"" << cell.text << "\"\n";
    }
    // flush reports any failed write, since the stream's failure state persists through the
    // earlier << operations.
    return file.flush() ? kSimOk : kSimErrorFile;
}

// ---- call log ----

constexpr std::size_t kMaxLoggedBytes = std::size_t{1} << 26;

// Gives the number of bytes the value pointer addresses for each type. A text is counted up to
// kMaxLoggedBytes - 1 characters plus its terminator, so "hello" logs 6 bytes. A handed-out text
// logs only the pointer, and unknown types log nothing.
std::size_t valueSize(const void* value, std::int32_t type) {
    switch (type) {
        case kValueInt32:
        case kValueUInt32:
            return 4;
        case kValueInt64:
        case kValueUInt64:
        case kValueDouble:
            return 8;
        case kValueText:
            return strnlen(static_cast<const char*>(value), kMaxLoggedBytes - 1) + 1;
        case kValueHandedOutText:
            return sizeof(char*);
        case kValueIndexed:
            return sizeof(IndexedValue);
        case kValueArray:
            return sizeof(ValueArray);
        default:
            return 0;
    }
}

// Copies size bytes starting at from; a size of 0 gives an empty vector.
std::vector<unsigned char> bytesAt(const void* from, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(from);
    return {bytes, bytes + size};
}

// Fills the fields every logged call shares; name, value bytes, elements and the hand-out links
// keep their defaults.
CallLogEntry callEntry(std::int32_t call, std::int32_t id, std::uint32_t dma, std::int32_t type,
                       std::int32_t result) {
    CallLogEntry entry;
    entry.call = call;
    entry.id = id;
    entry.dma = dma;
    entry.valueType = type;
    entry.result = result;
    return entry;
}

// A typed read or write as the caller's value pointer addressed it after the call, so that a replay
// can pass the same bytes (a read of a slice or an indexed element reads its indices from them).
CallLogEntry valueCall(std::int32_t call, std::int32_t id, const void* value, std::uint32_t dma,
                       std::int32_t type, std::int32_t result) {
    CallLogEntry entry = callEntry(call, id, dma, type, result);
    // A text that a failed read left alone may lack its terminator.
    if (value == nullptr || (type == kValueText && result != kSimOk)) return entry;
    entry.value = bytesAt(value, valueSize(value, type));
    // Only a successful handed-out read records the pointer, which handOutCallOf later matches
    // against the text a free passes.
    if (type == kValueHandedOutText && result == kSimOk) std::memcpy(&entry.handedOut, value, sizeof(char*));
    if (type != kValueArray) return entry;
    ValueArray slice;
    std::memcpy(&slice, value, sizeof slice);
    // Element width follows the slice's element type: 4 bytes for 32-bit integers and 8 for every
    // other type, e.g. 10 uint32 elements log 40 bytes.
    const std::size_t stride = slice.elementType == kValueInt32 || slice.elementType == kValueUInt32 ? 4 : 8;
    // The count limit keeps count * stride at most 64 MiB, so the multiplication cannot overflow.
    // A null or longer slice logs its header but no elements.
    if (slice.data != nullptr && slice.count <= kMaxLoggedBytes / stride)
        entry.elements = bytesAt(slice.data, slice.count * stride);
    return entry;
}

void logCall(SimState& state, CallLogEntry entry) {
    // Appends only while the call log is on. Callers that check callLogKept first avoid copying
    // value bytes that would be dropped.
    if (state.callLogKept) state.callLog.push_back(std::move(entry));
}

// The read that handed out a text, so that the replay of its free can take back its own copy.
std::int32_t handOutCallOf(const SimState& state, const char* text) {
    // Searches backwards so that the newest read handing out this address wins, since a freed
    // address can be handed out again later. Returns -1 when no logged read handed it out.
    for (std::size_t i = state.callLog.size(); i-- > 0;) {
        if (state.callLog[i].handedOut == text) return static_cast<std::int32_t>(i);
    }
    return -1;
}

}  // namespace

extern "C" {

void* korvSimRtInit(const char* hapName, void* board, void* design, std::int32_t /*flags*/) {
    // Creates a handle for an open design on a board, stores it under its own address, which is
    // the key returned, and binds the design to the board. Every failure returns null and leaves
    // its reason in lastInitError. When initFails is set, initErrorNumber is reported before any
    // argument is checked.
    return guarded<void*>(nullptr, [&](SimState& state) -> void* {
        if (state.initFails) {
            state.lastInitError = state.initErrorNumber;
            return nullptr;
        }
        auto parsed = state.design(design);
        if (hapName == nullptr || board == nullptr || !parsed) {
            state.lastInitError = kSimErrorInitFailed;
            return nullptr;
        }
        auto handle = std::make_unique<RuntimeHandle>();
        handle->boardKey = board;
        handle->design = parsed;
        handle->timeout = kRuntimeDefaultTimeout;
        state.board(board).bind(parsed);
        void* key = handle.get();
        state.handles.emplace(key, std::move(handle));
        state.lastInitError = 0;
        return key;
    });
}

std::int32_t korvSimRtLastError(void* handle) {
    return guarded<std::int32_t>(kSimErrorInvalidHandle, [&](SimState& state) {
        // A null handle asks for the last init failure, since a failed init has no handle to hold
        // its error.
        if (handle == nullptr) return state.lastInitError;
        RuntimeHandle* known = state.handle(handle);
        return known ? known->lastError : kSimErrorInvalidHandle;
    });
}

std::int32_t korvSimRtIdByName(void* handle, const char* name) {
    // Not wrapped in onHandle, because idByName sets lastError itself. A null name is not logged.
    return guarded<std::int32_t>(kSimErrorInvalidHandle, [&](SimState& state) {
        RuntimeHandle* known = state.handle(handle);
        if (known == nullptr) return kSimErrorInvalidHandle;
        const std::int32_t result = idByName(state, *known, name);
        if (state.callLogKept && name != nullptr) {
            CallLogEntry entry = callEntry(KORVSIM_CALL_ID_BY_NAME, 0, 0, 0, result);
            entry.name = name;
            logCall(state, std::move(entry));
        }
        return result;
    });
}

std::int32_t korvSimRtSet(void* handle, std::int32_t id, const void* value, std::uint32_t dma,
                          std::int32_t type) {
    // Logs after the call, so the entry holds the value bytes and the result as they stand once
    // the call has run.
    return onHandle(handle, [&](SimState& state, RuntimeHandle& known) {
        const std::int32_t result = setParameter(state, known, id, value, dma, type);
        if (state.callLogKept) logCall(state, valueCall(KORVSIM_CALL_SET, id, value, dma, type, result));
        return result;
    });
}

std::int32_t korvSimRtGet(void* handle, std::int32_t id, void* value, std::uint32_t dma, std::int32_t type) {
    return onHandle(handle, [&](SimState& state, RuntimeHandle& known) {
        const std::int32_t result = getParameter(state, known, id, value, dma, type);
        if (state.callLogKept) logCall(state, valueCall(KORVSIM_CALL_GET, id, value, dma, type, result));
        return result;
    });
}

std::int32_t korvSimRtFreeString(void* handle, std::int32_t id, const char* text, std::uint32_t dma,
                                 std::int32_t type) {
    return onHandle(handle, [&](SimState& state, RuntimeHandle& known) {
        // A free succeeds only for type kValueHandedOutText and a pointer this handle handed out
        // and still owns. Erasing it releases the buffer, so a second free of the same text
        // returns kSimErrorUnknownString.
        const std::int32_t result = type != kValueHandedOutText        ? kSimErrorValueType
                                    : known.handedOut.erase(text) == 1 ? kSimOk
                                                                       : kSimErrorUnknownString;
        if (state.callLogKept) {
            CallLogEntry entry = callEntry(KORVSIM_CALL_FREE_STRING, id, dma, type, result);
            // Links the free to the logged read that handed the text out, or -1 if no logged read
            // did.
            entry.handOutCall = handOutCallOf(state, text);
            logCall(state, std::move(entry));
        }
        return result;
    });
}

void* korvSimRtParameterInfo(void* handle, std::int32_t port) {
    // Only port 0 has a parameter tree; other ports return null. An unknown handle returns null
    // without logging and without setting any error, since no handle is there to hold it. The
    // logged result is 1 when a root was returned and 0 otherwise.
    return guarded<void*>(nullptr, [&](SimState& state) -> void* {
        RuntimeHandle* known = state.handle(handle);
        if (known == nullptr) return nullptr;
        void* root = port == 0 ? known->design->treeRoot() : nullptr;
        logCall(state, callEntry(KORVSIM_CALL_PARAMETER_INFO, port, 0, 0, root != nullptr ? 1 : 0));
        return root;
    });
}

std::int32_t korvSimRtSaveConfig(void* handle, const char* fileName) {
    // Goes through onHandle, so a file failure is kept as the handle's lastError.
    return onHandle(
        handle, [&](SimState& state, RuntimeHandle& known) { return saveConfig(state, known, fileName); });
}

std::int32_t korvSimRtFree(void* handle) {
    // Erasing the handle also destroys any texts it still has handed out; its board stays, since
    // boards are kept for the process. Freeing the same key twice returns kSimErrorInvalidHandle
    // the second time, without recording it anywhere.
    return guarded<std::int32_t>(kSimErrorInvalidHandle, [&](SimState& state) {
        return state.handles.erase(handle) == 1 ? kSimOk : kSimErrorInvalidHandle;
    });
}

std::int32_t korvSimRtAppletId(void* handle) {
    // Returned through onHandle, so a negative applet id would also be stored as lastError.
    return onHandle(handle, [&](SimState&, RuntimeHandle& known) { return known.design->appletId; });
}

std::int32_t korvSimRtAcquire(void* handle, std::int32_t dma, std::int64_t count) {
    // Starting replaces the target and resets lastPicture to 0; a count of 0 or less acquires
    // until stopped. Starting while running fails and leaves the acquisition unchanged.
    return onHandle(handle, [&](SimState&, RuntimeHandle& known) {
        if (dma < 0 || static_cast<std::uint32_t>(dma) >= kDmaCount) return kSimErrorIndexRange;
        if (known.acquisition.running) return kSimErrorAlreadyRunning;
        known.acquisition = Acquisition{.running = true, .target = count, .lastPicture = 0};
        return kSimOk;
    });
}

std::int32_t korvSimRtStop(void* handle, std::int32_t dma) {
    // Stopping keeps lastPicture and target, so later queries still report how far the acquisition
    // got.
    return onHandle(handle, [&](SimState&, RuntimeHandle& known) {
        if (dma < 0 || static_cast<std::uint32_t>(dma) >= kDmaCount) return kSimErrorIndexRange;
        if (!known.acquisition.running) return kSimErrorNotRunning;
        known.acquisition.running = false;
        return kSimOk;
    });
}

// Every query of a running acquisition sees one more picture.
std::int64_t korvSimRtLastPicture(void* handle, std::int32_t dma) {
    return onHandle64(handle, [&](SimState&, RuntimeHandle& known) -> std::int64_t {
        if (dma < 0 || static_cast<std::uint32_t>(dma) >= kDmaCount) return kSimErrorIndexRange;
        Acquisition& acquisition = known.acquisition;
        // For example, with target 2 the first query returns 1, the second returns 2 and stops the
        // acquisition, and every later query keeps returning 2.
        if (acquisition.running) advancePictures(acquisition, acquisition.lastPicture + 1);
        return acquisition.lastPicture;
    });
}

// Pictures arrive at once while the acquisition can still deliver them; otherwise the wait times out.
std::int64_t korvSimRtWaitPicture(void* handle, std::int64_t picture, std::int32_t dma) {
    return onHandle64(handle, [&](SimState&, RuntimeHandle& known) -> std::int64_t {
        if (dma < 0 || static_cast<std::uint32_t>(dma) >= kDmaCount) return kSimErrorIndexRange;
        Acquisition& acquisition = known.acquisition;
        // A picture already reached returns the latest number, not the one asked for: waiting for
        // 2 when lastPicture is 5 gives 5.
        if (picture <= acquisition.lastPicture) return acquisition.lastPicture;
        // For example, while running with target 10, waiting for 10 jumps there and stops the
        // acquisition, and waiting for 11 times out. A stopped acquisition times out for any
        // picture beyond lastPicture.
        bool reachable = acquisition.running && (acquisition.target <= 0 || picture <= acquisition.target);
        if (!reachable) return kSimErrorTimeout;
        advancePictures(acquisition, picture);
        return picture;
    });
}

std::int64_t korvSimRtStatus(void* handle, std::int32_t query, std::int32_t dma) {
    // Reads the acquisition without advancing it, unlike korvSimRtLastPicture. An unknown query
    // returns kSimErrorNoSuchParameter, which onHandle64 stores as lastError.
    return onHandle64(handle, [&](SimState&, RuntimeHandle& known) -> std::int64_t {
        if (dma < 0 || static_cast<std::uint32_t>(dma) >= kDmaCount) return kSimErrorIndexRange;
        switch (query) {
            case kStatusLastPicture:
                return known.acquisition.lastPicture;
            case kStatusRunning:
                return known.acquisition.running ? 1 : 0;
            case kStatusTarget:
                return known.acquisition.target;
            default:
                return kSimErrorNoSuchParameter;
        }
    });
}

std::int32_t korvSimRtLibraryLoaded(std::int32_t delta) {
    // Adds delta, which is negative for an unload, and returns the new count. The fallback 0 is
    // returned only when guarded catches an exception.
    return guarded<std::int32_t>(0, [&](SimState& state) { return state.loadedRuntimes += delta; });
}

std::int32_t korvSimRtNotSupported(void* handle) {
    // Fails every call on a known handle with kSimErrorNotSupported and records it as lastError;
    // an unknown handle gets kSimErrorInvalidHandle instead.
    return onHandle(handle, [&](SimState&, RuntimeHandle&) { return kSimErrorNotSupported; });
}

}  // extern "C"
