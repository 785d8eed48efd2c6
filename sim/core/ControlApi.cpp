// Control interface of the simulation, for tests.

#include <algorithm>
#include <cstring>

#include "sim/common/SimErrors.h"
#include "sim/control/SimControl.h"
#include "sim/core/SimState.h"

using namespace korv::sim;

namespace {

// Caps the index of a preset element, so the resize in `korvSimPresetElement` grows an array to at
// most 1048576 elements.
constexpr std::uint32_t kMaxPresetElements = 1u << 20;

// Runs body on a board named by a non-null key.
template <typename Body>
std::int32_t onBoard(void* board, Body&& body) {
    return guarded<std::int32_t>(kSimErrorInvalidHandle, [&](SimState& state) {
        // `state.board` makes a board on the first use of a key, so a null key is refused before
        // it gets there.
        if (board == nullptr) return kSimErrorInvalidHandle;
        return body(state.board(board));
    });
}

// Existing cells, presets included, are looked up first. Failing that, a design entry of that name
// gets its power-on cell made, so reading an untouched register creates its cell. A null name, or
// a name unknown to both, gives null.
Cell* cellToRead(Board& board, const char* name) {
    if (name == nullptr) return nullptr;
    if (Cell* cell = board.findCell(name)) return cell;
    const DesignEntry* entry = board.design() ? board.design()->entryByName(name) : nullptr;
    return entry ? &board.cellOf(*entry) : nullptr;
}

}  // namespace

extern "C" {

void korvSimResetAll() {
    guarded<int>(0, [](SimState& state) {
        // Boards that no runtime handle uses are forgotten, so a board handle that a later test
        // happens to reuse starts without a design.
        for (auto it = state.boards.begin(); it != state.boards.end();) {
            // A board counts as used when any runtime handle's `boardKey` equals its key. Every
            // handle is scanned for each board.
            bool used = false;
            for (const auto& [handleKey, handle] : state.handles)
                used = used || handle->boardKey == it->first;
            if (used) {
                // Used boards keep their design and return to its power-on values.
                it->second->reset();
                ++it;
            } else {
                it = state.boards.erase(it);
            }
        }
        // The write-log, parse-reuse and call-log switches in the state are left as they are.
        state.refusedDesignReleases = 0;
        state.initFails = false;
        state.initErrorNumber = 0;
        state.lastInitError = 0;
        return 0;
    });
}

std::int32_t korvSimResetBoard(void* board) {
    // A non-null key the state has not seen creates a board here, which is then reset at once.
    return onBoard(board, [](Board& target) {
        target.reset();
        return kSimOk;
    });
}

std::int32_t korvSimFailAccess(void* board, std::int32_t id, std::int32_t directions, std::uint32_t nth,
                               std::int32_t code) {
    return onBoard(board, [&](Board& target) {
        // `id` and `directions` are stored unchecked, so a rule with directions 0 never matches.
        // `seen` starts at 0, so `nth` counts from this call on.
        target.addFailure(
            FailureRule{.id = id, .directions = directions, .nth = nth, .seen = 0, .code = code});
        return kSimOk;
    });
}

std::int32_t korvSimFailIdLookup(void* board, std::uint32_t nth, std::int32_t answer) {
    return onBoard(board, [&](Board& target) {
        // With nth 0 the lookup counter, which reaches 1 on the first lookup, would not fire until
        // it wrapped round. A positive answer would pass for a real id. Both are refused.
        if (nth == 0 || answer > 0) return kSimErrorIndexRange;
        target.addLookupFailure(LookupFailureRule{.nth = nth, .seen = 0, .answer = answer});
        return kSimOk;
    });
}

std::int32_t korvSimRegisterId(void* board, const char* name) {
    return onBoard(board, [&](Board& target) {
        const DesignEntry* entry =
            name != nullptr && target.design() ? target.design()->entryByName(name) : nullptr;
        // Returns 0 when the name is null, no design is bound, or the design lacks the name.
        return entry != nullptr ? entry->id : 0;
    });
}

std::int32_t korvSimPendingFailureCount(void* board) {
    return onBoard(board, [](Board& target) { return target.pendingFailureCount(); });
}

std::uint32_t korvSimAccessCount(void* board) {
    // The board is looked up without being created, unlike with `onBoard`, so an unknown key reads
    // 0 and leaves no board behind. The digest and write-log size below do the same.
    return guarded<std::uint32_t>(0, [&](SimState& state) -> std::uint32_t {
        auto it = state.boards.find(board);
        return it == state.boards.end() ? 0 : it->second->accessCount();
    });
}

std::uint64_t korvSimBoardDigest(void* board) {
    return guarded<std::uint64_t>(0, [&](SimState& state) -> std::uint64_t {
        auto it = state.boards.find(board);
        return it == state.boards.end() ? 0 : it->second->valueDigest();
    });
}

std::int32_t korvSimClearFailures(void* board) {
    return onBoard(board, [](Board& target) {
        target.clearFailures();
        return kSimOk;
    });
}

void korvSimSetInitFailure(std::int32_t enabled, std::int32_t errorNumber) {
    guarded<int>(0, [&](SimState& state) {
        state.initFails = enabled != 0;
        state.initErrorNumber = errorNumber;
        return 0;
    });
}

std::int32_t korvSimPresetInteger(void* board, const char* name, std::uint64_t value) {
    return onBoard(board, [&](Board& target) {
        if (name == nullptr) return kSimErrorNullPointer;
        // A name that neither a cell nor the design knows becomes a new Integer cell.
        Cell& cell = target.cellForPreset(name, ValueForm::Integer);
        // An Integer preset into a Double cell stores the converted value, so 3 becomes 3.0. Text
        // and Array cells refuse it, though a cell made from the design for this call stays in
        // place.
        if (cell.form == ValueForm::Double) cell.real = static_cast<double>(value);
        if (cell.form == ValueForm::Integer) cell.integer = value;
        return cell.form == ValueForm::Integer || cell.form == ValueForm::Double ? kSimOk
                                                                                 : kSimErrorValueType;
    });
}

std::int32_t korvSimPresetDouble(void* board, const char* name, double value) {
    return onBoard(board, [&](Board& target) {
        if (name == nullptr) return kSimErrorNullPointer;
        Cell& cell = target.cellForPreset(name, ValueForm::Double);
        // Unlike the integer preset, a double is never converted into an Integer cell.
        if (cell.form != ValueForm::Double) return kSimErrorValueType;
        cell.real = value;
        return kSimOk;
    });
}

std::int32_t korvSimPresetText(void* board, const char* name, const char* text) {
    return onBoard(board, [&](Board& target) {
        if (name == nullptr || text == nullptr) return kSimErrorNullPointer;
        // A preset obeys the design's capacity like a write: readers size their buffers by it.
        const DesignEntry* entry = target.design() ? target.design()->entryByName(name) : nullptr;
        // The capacity is checked only when the bound design has an entry of this name; a name it
        // lacks takes text of any length.
        if (entry != nullptr && std::strlen(text) > entry->textCapacity) return kSimErrorTextTooLong;
        Cell& cell = target.cellForPreset(name, ValueForm::Text);
        if (cell.form != ValueForm::Text) return kSimErrorValueType;
        cell.text = text;
        return kSimOk;
    });
}

std::int32_t korvSimPresetElement(void* board, const char* name, std::uint32_t index, std::uint64_t value) {
    return onBoard(board, [&](Board& target) {
        if (name == nullptr) return kSimErrorNullPointer;
        // The index is checked before the resize. Presetting index 5 into a 3-element array grows
        // it to 6 elements, with elements 3 and 4 set to 0.
        if (index >= kMaxPresetElements) return kSimErrorIndexRange;
        Cell& cell = target.cellForPreset(name, ValueForm::Array);
        if (cell.form != ValueForm::Array) return kSimErrorValueType;
        if (cell.elements.size() <= index) cell.elements.resize(index + 1, 0);
        cell.elements[index] = value;
        return kSimOk;
    });
}

std::int32_t korvSimReadInteger(void* board, const char* name, std::uint64_t* value) {
    return onBoard(board, [&](Board& target) {
        Cell* cell = cellToRead(target, name);
        // The reads convert nothing: an Integer cell must be read as an integer. A null output
        // pointer reports `kSimErrorNoSuchParameter`, the same as an unknown name.
        if (cell == nullptr || value == nullptr) return kSimErrorNoSuchParameter;
        if (cell->form != ValueForm::Integer) return kSimErrorValueType;
        *value = cell->integer;
        return kSimOk;
    });
}

std::int32_t korvSimReadDouble(void* board, const char* name, double* value) {
    return onBoard(board, [&](Board& target) {
        Cell* cell = cellToRead(target, name);
        if (cell == nullptr || value == nullptr) return kSimErrorNoSuchParameter;
        if (cell->form != ValueForm::Double) return kSimErrorValueType;
        *value = cell->real;
        return kSimOk;
    });
}

std::int32_t korvSimReadText(void* board, const char* name, char* buffer, std::uint32_t size) {
    return onBoard(board, [&](Board& target) {
        Cell* cell = cellToRead(target, name);
        if (cell == nullptr || buffer == nullptr || size == 0) return kSimErrorNoSuchParameter;
        if (cell->form != ValueForm::Text) return kSimErrorValueType;
        // Text longer than the buffer is cut to size - 1 characters and still returns `kSimOk`.
        // For example, "ABCDE" with size 4 gives "ABC".
        std::size_t length = std::min<std::size_t>(cell->text.size(), size - 1);
        std::memcpy(buffer, cell->text.data(), length);
        buffer[length] = '\0';
        return kSimOk;
    });
}

std::int32_t korvSimReadElement(void* board, const char* name, std::uint32_t index, std::uint64_t* value) {
    return onBoard(board, [&](Board& target) {
        Cell* cell = cellToRead(target, name);
        if (cell == nullptr || value == nullptr) return kSimErrorNoSuchParameter;
        if (cell->form != ValueForm::Array) return kSimErrorValueType;
        // For a design array the length is at least the entry's element count, because `cellOf`
        // pads shorter cells.
        if (index >= cell->elements.size()) return kSimErrorIndexRange;
        *value = cell->elements[index];
        return kSimOk;
    });
}

std::uint32_t korvSimWriteLogSize(void* board) {
    return guarded<std::uint32_t>(0, [&](SimState& state) -> std::uint32_t {
        auto it = state.boards.find(board);
        return it == state.boards.end() ? 0 : static_cast<std::uint32_t>(it->second->writeLog().size());
    });
}

std::int32_t korvSimWriteLogEntry(void* board, std::uint32_t position, KorvSimWriteRecord* record) {
    return onBoard(board, [&](Board& target) {
        if (record == nullptr) return kSimErrorNullPointer;
        if (position >= target.writeLog().size()) return kSimErrorIndexRange;
        // The record's pointers refer into this entry's own string and vector, without copies. An
        // empty element vector is passed as null.
        const WriteLogEntry& entry = target.writeLog()[position];
        *record = KorvSimWriteRecord{.name = entry.name.c_str(),
                                     .id = entry.id,
                                     .valueType = entry.valueType,
                                     .origin = entry.origin,
                                     .index = entry.index,
                                     .count = entry.count,
                                     .reserved = 0,
                                     .integer = entry.integer,
                                     .real = entry.real,
                                     .text = entry.text.c_str(),
                                     .elements = entry.elements.empty() ? nullptr : entry.elements.data()};
        return kSimOk;
    });
}

void korvSimKeepWriteLog(std::int32_t enabled) {
    guarded<int>(0, [&](SimState& state) {
        // The flag sits in the shared state rather than on a board, so it applies to every board
        // at once.
        state.writeLogKept = enabled != 0;
        return 0;
    });
}

void korvSimKeepParsedDesignImages(std::int32_t enabled) {
    guarded<int>(0, [&](SimState& state) {
        state.parsedImagesKept = enabled != 0;
        // Turning reuse off drops the kept parses at once, so turning it on again starts with
        // none.
        if (!state.parsedImagesKept) state.parsedImages.clear();
        return 0;
    });
}

void korvSimKeepCallLog(std::int32_t enabled) {
    guarded<int>(0, [&](SimState& state) {
        state.callLogKept = enabled != 0;
        // Turning the log on empties it before logging starts. Turning it off only stops logging
        // and leaves the entries readable.
        if (state.callLogKept) state.callLog.clear();
        return 0;
    });
}

std::uint32_t korvSimCallLogSize() {
    return guarded<std::uint32_t>(
        0, [](SimState& state) { return static_cast<std::uint32_t>(state.callLog.size()); });
}

std::int32_t korvSimCallLogEntry(std::uint32_t position, KorvSimCallRecord* record) {
    return guarded<std::int32_t>(kSimErrorInvalidHandle, [&](SimState& state) {
        if (record == nullptr) return kSimErrorNullPointer;
        if (position >= state.callLog.size()) return kSimErrorIndexRange;
        // `value` and `elements` point into this entry's own buffers, which are replaced only when
        // the log is emptied.
        const CallLogEntry& entry = state.callLog[position];
        *record = KorvSimCallRecord{.call = entry.call,
                                    .id = entry.id,
                                    .dma = entry.dma,
                                    .valueType = entry.valueType,
                                    .name = entry.name.c_str(),
                                    .value = entry.value.data(),
                                    .valueSize = static_cast<std::uint32_t>(entry.value.size()),
                                    .elements = entry.elements.data(),
                                    .elementsSize = static_cast<std::uint32_t>(entry.elements.size()),
                                    .handOutCall = entry.handOutCall,
                                    .result = entry.result};
        return kSimOk;
    });
}

void korvSimClearWriteLog(void* board) {
    // The result is dropped, so a null key is silently ignored. A new non-null key creates a board
    // here, as it does in every `onBoard` call.
    onBoard(board, [](Board& target) {
        target.clearLog();
        return kSimOk;
    });
}

void* korvSimBoardOfHandle(void* runtimeHandle) {
    return guarded<void*>(nullptr, [&](SimState& state) -> void* {
        // An unknown runtime handle gives null rather than a board.
        RuntimeHandle* handle = state.handle(runtimeHandle);
        return handle ? handle->boardKey : nullptr;
    });
}

std::int32_t korvSimOpenHandleCount() {
    return guarded<std::int32_t>(
        0, [](SimState& state) { return static_cast<std::int32_t>(state.handles.size()); });
}

std::int32_t korvSimOpenDesignCount() {
    return guarded<std::int32_t>(
        0, [](SimState& state) { return static_cast<std::int32_t>(state.designs.size()); });
}

std::int32_t korvSimLoadedRuntimeCount() {
    return guarded<std::int32_t>(0, [](SimState& state) { return state.loadedRuntimes; });
}

std::int32_t korvSimRefusedDesignReleaseCount() {
    // The counter is zeroed only by `korvSimResetAll`.
    return guarded<std::int32_t>(0, [](SimState& state) { return state.refusedDesignReleases; });
}

}  // extern "C"
