/*
 * Loads an applet's shared library from the folder of the running executable and fills a table of
 * function pointers by looking up each export by its symbol name. `loadApplet` keeps one table per
 * file name in a process-wide map guarded by a mutex, so repeated calls for the same file share
 * one result. It builds the path with `stageFolder` and fills the table through `resolveExports`,
 * which calls `resolve` once per export. A table is stored only when the library loads and every
 * symbol resolves; otherwise the caller gets null.
 */
#pragma once

// A loaded applet library and its exports, resolved by name the way a host resolves them. Shared by
// the applet-level tests, the fuzz targets and the benchmarks.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/os/Os.h"

namespace korv::testing {

using Instance = void*;
using Cell = Instance*;

// Bit 0 of the Std_entry flags: the defaults are not applied.
inline constexpr int kSkipDefaults = 1;

// Every pointer starts null. `resolveExports` assigns each one from its symbol, and
// `reinterpret_cast` checks nothing, so each pointer type must match the library's real signature.
struct AppletExports {
    // Answers the new instance and writes a code into `errorCell`. The other exports take a
    // `Cell`, which is the address of the variable holding that instance, so they can read it or
    // reset it.
    Instance (*stdEntry)(void* board, int* errorCell, int flags) = nullptr;
    int (*info)(int query, int index, unsigned int flag, void* value, void* data) = nullptr;
    int (*getAppletId)(Cell, const void*) = nullptr;
    int (*setParameterWithType)(Cell, int id, const void* value, unsigned int dma, int type) = nullptr;
    int (*getParameterWithType)(Cell, int id, void* value, unsigned int dma, int type) = nullptr;
    int (*freeParameterStringWithType)(Cell, int id, const char* text, unsigned int dma, int type) = nullptr;
    int (*getNrOfParameter)(Cell) = nullptr;
    const char* (*getParameterName)(Cell, int index) = nullptr;
    int (*getParameterId)(Cell, int index) = nullptr;
    int (*getParameterIdByName)(Cell, const char* name) = nullptr;
    std::int64_t (*getStatusEx)(Cell, int param, std::int64_t data, int dma, std::int64_t memory) = nullptr;
    int (*saveConfig)(Cell, const char* fileName) = nullptr;
    int (*loadConfig)(Cell, const char* fileName) = nullptr;
    int (*acquireEx)(Cell, int dma, std::int64_t count, int flag, std::int64_t memory) = nullptr;
    int (*stopAcquireEx)(Cell, int dma, std::int64_t memory, int flag) = nullptr;
    std::int64_t (*getLastPicNumberEx)(Cell, int dma, std::int64_t memory) = nullptr;
    std::int64_t (*getLastPicNumberBlockingEx)(Cell, std::int64_t picture, int dma, int timeout,
                                               std::int64_t memory) = nullptr;
    int (*freeGrabber)(Cell) = nullptr;
    int (*getLastErrorNumber)(Cell) = nullptr;
    void* (*getParameterInfo)(Cell, int port) = nullptr;
    int (*getParameterInfoXML)(Cell, int port, char* buffer, std::uint64_t* size) = nullptr;
    void* (*allocShading)(Cell, int, int, int) = nullptr;
    int (*freeShading)(Cell, void*) = nullptr;
    int (*shadSetSubValueLine)(Cell, void*, int, int, float) = nullptr;
    int (*shadSetMultValueLine)(Cell, void*, int, int, float) = nullptr;
    int (*shadSetFixedPatternNoiseLine)(Cell, void*, int, int, int) = nullptr;
    int (*shadGetMaxLine)(Cell, void*) = nullptr;
    int (*shadGetAccess)(Cell, void*) = nullptr;
    int (*shadFreeAccess)(Cell, void*) = nullptr;
    int (*shadWriteActLine)(Cell, void*, int) = nullptr;
    std::uint64_t (*getEventMask)(Cell, const char* name) = nullptr;
    const char* (*getEventName)(Cell, std::uint64_t mask) = nullptr;
};

// Turns the raw symbol address into the function pointer type of `out` and reports whether the
// result is non-null. `Function` is deduced from the field passed, so the field's own declaration
// fixes the type.
template <typename Function>
bool resolve(os::ModuleHandle module, const char* name, Function& out) {
    out = reinterpret_cast<Function>(os::findSymbol(module, name));
    return out != nullptr;
}

// Resolves all 32 exports; false when one is missing.
inline bool resolveExports(os::ModuleHandle module, AppletExports& e) {
    // Uses `&=` rather than `&&` so that every lookup runs even after one fails. Each symbol that
    // is found is still filled in, and the result is true only when all of them resolved.
    bool all = true;
    all &= resolve(module, "Std_entry", e.stdEntry);
    all &= resolve(module, "Info", e.info);
    all &= resolve(module, "Fg_getAppletId", e.getAppletId);
    all &= resolve(module, "Fg_setParameterWithType", e.setParameterWithType);
    all &= resolve(module, "Fg_getParameterWithType", e.getParameterWithType);
    all &= resolve(module, "Fg_freeParameterStringWithType", e.freeParameterStringWithType);
    all &= resolve(module, "Fg_getNrOfParameter", e.getNrOfParameter);
    all &= resolve(module, "Fg_getParameterName", e.getParameterName);
    all &= resolve(module, "Fg_getParameterId", e.getParameterId);
    all &= resolve(module, "Fg_getParameterIdByName", e.getParameterIdByName);
    all &= resolve(module, "Fg_getStatusEx", e.getStatusEx);
    all &= resolve(module, "Fg_saveConfig", e.saveConfig);
    all &= resolve(module, "Fg_loadConfig", e.loadConfig);
    all &= resolve(module, "Fg_AcquireEx", e.acquireEx);
    all &= resolve(module, "Fg_stopAcquireEx", e.stopAcquireEx);
    all &= resolve(module, "Fg_getLastPicNumberEx", e.getLastPicNumberEx);
    all &= resolve(module, "Fg_getLastPicNumberBlockingEx", e.getLastPicNumberBlockingEx);
    all &= resolve(module, "Fg_FreeGrabber", e.freeGrabber);
    all &= resolve(module, "Fg_getLastErrorNumber", e.getLastErrorNumber);
    all &= resolve(module, "Fg_getParameterInfo", e.getParameterInfo);
    all &= resolve(module, "Fg_getParameterInfoXML", e.getParameterInfoXML);
    all &= resolve(module, "Fg_AllocShading", e.allocShading);
    all &= resolve(module, "Fg_FreeShading", e.freeShading);
    all &= resolve(module, "Shad_SetSubValueLine", e.shadSetSubValueLine);
    all &= resolve(module, "Shad_SetMultValueLine", e.shadSetMultValueLine);
    all &= resolve(module, "Shad_SetFixedPatternNoiseLine", e.shadSetFixedPatternNoiseLine);
    all &= resolve(module, "Shad_GetMaxLine", e.shadGetMaxLine);
    all &= resolve(module, "Shad_GetAccess", e.shadGetAccess);
    all &= resolve(module, "Shad_FreeAccess", e.shadFreeAccess);
    all &= resolve(module, "Shad_WriteActLine", e.shadWriteActLine);
    all &= resolve(module, "Fg_getEventMask", e.getEventMask);
    all &= resolve(module, "Fg_getEventName", e.getEventName);
    return all;
}

// The folder of the running executable (where the build stages every library), with a separator.
inline std::string stageFolder() {
    // The address of a static local lies inside the loaded image that holds this code, so
    // `moduleFileName` on it names that executable or library file.
    static const int anchor = 0;
    const auto self = os::moduleFileName(&anchor);
    // When no name is found, the answer is empty, and `loadApplet` then passes the bare file name
    // to the loader.
    if (!self) {
        return {};
    }
    // For example, "/stage/bin/tests" has its last separator at index 10, so the result is
    // "/stage/bin/". A name with no separator gives an empty string.
    const auto cut = self->find_last_of(os::pathSeparators());
    return cut == std::string::npos ? std::string{} : self->substr(0, cut + 1);
}

// The applet, loaded once per file for the process and never unloaded (as a host keeps it); null
// when it cannot be loaded or lacks an export. The table outlives every static that uses it.
inline const AppletExports* loadApplet(const std::string& fileName) {
    // The map is allocated with `new` and never deleted, so its tables survive static destruction
    // at exit while other statics may still call through them.
    static std::mutex guard;
    static auto* const loaded = new std::map<std::string, std::unique_ptr<AppletExports>>;
    const std::lock_guard<std::mutex> lock(guard);
    // `operator[]` inserts an empty slot on the first request for a file. A failed load leaves the
    // slot empty, so the next call for that file tries the load again.
    auto& slot = (*loaded)[fileName];
    if (!slot) {
        auto exports = std::make_unique<AppletExports>();
        // The exports are resolved into a separate table and moved into the slot only on full
        // success. A partly filled table is therefore never handed out.
        const auto result = os::loadLibraryFile(stageFolder() + fileName);
        if (result.module != nullptr && resolveExports(result.module, *exports)) {
            slot = std::move(exports);
        }
    }
    return slot.get();
}

}  // namespace korv::testing
