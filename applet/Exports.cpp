// The applet's exported C interface. Every export checks the host's handle cell, then calls one
// operation of the instance or forwards to the runtime library with the instance's runtime handle.
// No C++ exception leaves an export: an unexpected one answers kErrInternal (or null / 0).

#include "applet/Exports.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "applet/StartUp.h"
#include "base/ErrorCodes.h"
#include "base/TypedAccess.h"
#include "generated/common/frame/AppletDefinition.h"

using korv::applet::FgTwWrapper;
using Cell = FgTwWrapper**;

namespace {

namespace app = korv::applet;

// A cell is usable only when both it and the instance pointer it holds are non-null;
// Fg_FreeGrabber nulls that pointer, so later calls on the same cell stop here.
bool isBad(Cell cell) {
    return cell == nullptr || *cell == nullptr;
}

// Runs body on the cell's instance; a bad cell answers badCell, an escaping exception internalError
// (stored as the last error).
template <typename Result, typename Body>
Result onInstance(Cell cell, Result badCell, Result internalError, Body&& body) {
    // The bad-cell answer is returned without storing a last error, since there is no instance to
    // hold it.
    if (isBad(cell)) {
        return badCell;
    }
    // Only an escaping exception stores a last error here; on success the body decides what is
    // stored, and the handler reaches the instance again through the cell.
    try {
        return body(**cell);
    } catch (...) {
        (*cell)->binding().setLastError(app::kErrInternal);
        return internalError;
    }
}

template <typename Body>
int onInstance(Cell cell, Body&& body) {
    // Shorthand for int results: a bad cell answers kErrInvalidHandleCell and an escaped exception
    // kErrInternal.
    return onInstance<int>(cell, app::kErrInvalidHandleCell, app::kErrInternal, std::forward<Body>(body));
}

// Forwards to a runtime function; a missing function or runtime handle answers -12. A negative result
// stores the runtime's own last error for the handle, any other result 0.
template <typename Result, typename Fn, typename... Args>
Result forward(FgTwWrapper& instance, Fn function, Args... args) {
    app::RuntimeBinding& binding = instance.binding();
    const app::RuntimeHandle handle = binding.getRuntimeHandle();
    // Either a null table entry or a null runtime handle stops the call before it is made, and the
    // same code is both stored and returned.
    if (function == nullptr || handle == nullptr) {
        binding.setLastError(app::kErrMissingRuntime);
        return static_cast<Result>(app::kErrMissingRuntime);
    }
    const Result result = function(handle, args...);
    // Example: a call answering -5 stores whatever the runtime reports as its own last error, not
    // -5 itself; an answer of 0 or 7 stores kOk.
    binding.setLastError(result < 0 ? binding.getRuntimeLastError() : app::kOk);
    return result;
}

// Table of runtime entry points held by the instance's binding; each forwarding export picks one
// field and passes it to forward.
const app::RuntimeFunctionTable& runtime(FgTwWrapper& instance) {
    return instance.binding().getRuntimeFunctions();
}

}  // namespace

KORV_C_EXPORT FgTwWrapper* Std_entry(void* board, int* errorCell, int flags) {
    // Runs before any cell exists, so there is no handle check; startInstance builds the instance
    // from the applet definition and the runtime library name.
    return app::startInstance(app::appletDefinition(), app::kRuntimeLibraryName, board, errorCell, flags);
}

KORV_C_EXPORT int Info(int query, int index, unsigned int flag, void* value, void* data) {
    try {
        // Works without an instance: an absent info function answers kErrUnsupported, and an
        // exception answers kErrInternal without storing anything.
        const auto info = app::appletDefinition().info;
        if (info == nullptr) return app::kErrUnsupported;
        return info(app::rememberBoardHandle(nullptr), app::rememberDesignHandle(nullptr), query, index, flag,
                    value, data);
    } catch (...) {
        return app::kErrInternal;
    }
}

KORV_C_EXPORT int Fg_getAppletId(Cell cell, const void* ignored) {
    // The second argument is passed through to the runtime unchanged.
    return onInstance(cell,
                      [&](FgTwWrapper& fg) { return forward<int>(fg, runtime(fg).Fg_getAppletId, ignored); });
}

KORV_C_EXPORT int Fg_setParameterWithType(Cell cell, int id, const void* value, unsigned int dma, int type) {
    return onInstance(cell, [&](FgTwWrapper& fg) { return fg.setParameterWithType(id, value, dma, type); });
}

KORV_C_EXPORT int Fg_getParameterWithType(Cell cell, int id, void* value, unsigned int dma, int type) {
    return onInstance(cell, [&](FgTwWrapper& fg) {
        // For the two 64-bit types the caller's 8-byte cell is cleared first, so a getter that
        // writes only 4 bytes, as a narrow register read does, leaves the upper half zero.
        if ((type == app::kTypeInt64 || type == app::kTypeUInt64) && value != nullptr) {
            std::memset(value, 0, sizeof(std::uint64_t));
        }
        return fg.getParameterWithType(id, value, dma, type);
    });
}

KORV_C_EXPORT int Fg_freeParameterStringWithType(Cell cell, int id, const char* text, unsigned int dma,
                                                 int type) {
    return onInstance(cell, [&](FgTwWrapper& fg) {
        // The type is checked before the instance is reached, and this rejection stores no last
        // error.
        if (type != app::kTypeHandOutText) {
            return app::kErrDownscaleOrStringType;
        }
        return fg.freeParameterStringWithType(id, text, dma, type);
    });
}

KORV_C_EXPORT int Fg_getNrOfParameter(Cell cell) {
    return onInstance(cell, [](FgTwWrapper& fg) { return fg.getNrOfParameter(); });
}

KORV_C_EXPORT const char* Fg_getParameterName(Cell cell, int index) {
    // Pointer results answer null both for a bad cell and for an escaped exception.
    return onInstance<const char*>(cell, nullptr, nullptr,
                                   [&](FgTwWrapper& fg) { return fg.getParameterName(index); });
}

KORV_C_EXPORT int Fg_getParameterId(Cell cell, int index) {
    return onInstance(cell, [&](FgTwWrapper& fg) { return fg.getParameterId(index); });
}

KORV_C_EXPORT int Fg_getParameterIdByName(Cell cell, const char* name) {
    return onInstance(cell, [&](FgTwWrapper& fg) { return fg.getParameterIdByName(name); });
}

KORV_C_EXPORT std::int64_t Fg_getStatusEx(Cell cell, int param, std::int64_t data, int dma,
                                          std::int64_t memory) {
    // 64-bit results use the same error codes as the int exports, widened, and forward tests
    // result < 0 on the full 64-bit value.
    return onInstance<std::int64_t>(
        cell, app::kErrInvalidHandleCell, app::kErrInternal, [&](FgTwWrapper& fg) {
            return forward<std::int64_t>(fg, runtime(fg).Fg_getStatusEx, param, data, dma, memory);
        });
}

KORV_C_EXPORT int Fg_saveConfig(Cell cell, const char* fileName) {
    // The runtime handle is handed to the instance's saveConfig; the base implementation ignores
    // it.
    return onInstance(
        cell, [&](FgTwWrapper& fg) { return fg.saveConfig(fg.binding().getRuntimeHandle(), fileName); });
}

KORV_C_EXPORT int Fg_loadConfig(Cell cell, const char* fileName) {
    return onInstance(
        cell, [&](FgTwWrapper& fg) { return fg.loadConfig(fg.binding().getRuntimeHandle(), fileName); });
}

KORV_C_EXPORT int Fg_AcquireEx(Cell cell, int dma, std::int64_t count, int flag, std::int64_t memory) {
    return onInstance(cell, [&](FgTwWrapper& fg) {
        return forward<int>(fg, runtime(fg).Fg_AcquireEx, dma, count, flag, memory);
    });
}

KORV_C_EXPORT int Fg_stopAcquireEx(Cell cell, int dma, std::int64_t memory, int flag) {
    return onInstance(cell, [&](FgTwWrapper& fg) {
        return forward<int>(fg, runtime(fg).Fg_stopAcquireEx, dma, memory, flag);
    });
}

KORV_C_EXPORT std::int64_t Fg_getLastPicNumberEx(Cell cell, int dma, std::int64_t memory) {
    return onInstance<std::int64_t>(
        cell, app::kErrInvalidHandleCell, app::kErrInternal, [&](FgTwWrapper& fg) {
            return forward<std::int64_t>(fg, runtime(fg).Fg_getLastPicNumberEx, dma, memory);
        });
}

KORV_C_EXPORT std::int64_t Fg_getLastPicNumberBlockingEx(Cell cell, std::int64_t picture, int dma,
                                                         int timeout, std::int64_t memory) {
    return onInstance<std::int64_t>(
        cell, app::kErrInvalidHandleCell, app::kErrInternal, [&](FgTwWrapper& fg) {
            return forward<std::int64_t>(fg, runtime(fg).Fg_getLastPicNumberBlockingEx, picture, dma, timeout,
                                         memory);
        });
}

KORV_C_EXPORT int Fg_FreeGrabber(Cell cell) {
    // Handled without onInstance: the instance is deleted on every path past this check, so no
    // exception handler may reach it through the cell afterwards.
    if (isBad(cell)) {
        return app::kErrInvalidHandleCell;
    }
    FgTwWrapper* instance = *cell;
    int result = app::kOk;
    try {
        const app::RuntimeBinding& binding = instance->binding();
        const auto freeGrabber = binding.getRuntimeFunctions().Fg_FreeGrabber;
        // With no free function or no runtime handle nothing is freed on the runtime side, and the
        // result stays kOk.
        if (freeGrabber != nullptr && binding.getRuntimeHandle() != nullptr) {
            result = freeGrabber(binding.getRuntimeHandle());
        }
    } catch (...) {
        result = app::kErrInternal;
    }
    // The instance is deleted even when the runtime free failed or threw, and the cell is cleared
    // so the host's pointer cannot be used again.
    delete instance;
    *cell = nullptr;
    return result;
}

KORV_C_EXPORT int Fg_getLastErrorNumber(Cell cell) {
    // Reads the code stored by the previous call on this instance; this call itself stores
    // nothing.
    return onInstance(cell, [](FgTwWrapper& fg) { return fg.binding().getLastError(); });
}

KORV_C_EXPORT ParameterNode* Fg_getParameterInfo(Cell cell, int port) {
    return onInstance<ParameterNode*>(cell, nullptr, nullptr, [&](FgTwWrapper& fg) -> ParameterNode* {
        const app::RuntimeBinding& binding = fg.binding();
        // Missing runtime support answers null here without storing a last error.
        if (binding.getRuntimeFunctions().Fg_getParameterInfo == nullptr ||
            binding.getRuntimeHandle() == nullptr) {
            return nullptr;
        }
        return binding.getParameterInfoOfPort(port);
    });
}

KORV_C_EXPORT int Fg_getParameterInfoXML(Cell cell, int port, char* buffer, std::uint64_t* size) {
    // The cell itself is passed on; the base implementation ignores it.
    return onInstance(cell,
                      [&](FgTwWrapper& fg) { return fg.getParameterInfoXML(cell, port, buffer, size); });
}

KORV_C_EXPORT void* Fg_AllocShading(Cell cell, int a, int b, int c) {
    return onInstance<void*>(cell, nullptr, nullptr, [&](FgTwWrapper& fg) {
        void* shading = fg.allocShading(a, b, c);
        // Null is stored as kErrShadingAllocFailed; the base allocShading always returns null, so
        // without an override every call ends there.
        fg.binding().setLastError(shading != nullptr ? app::kOk : app::kErrShadingAllocFailed);
        return shading;
    });
}

namespace {

// Shading operations store their result as the last error.
template <typename Body>
int shading(Cell cell, Body&& body) {
    // Each shading result, success or not, becomes the last error; with the base operations that
    // is kErrUnsupported every time.
    return onInstance(cell, [&](FgTwWrapper& fg) { return fg.binding().setLastError(body(fg)); });
}

}  // namespace

KORV_C_EXPORT int Fg_FreeShading(Cell cell, void* sh) {
    return shading(cell, [&](FgTwWrapper& fg) { return fg.freeShading(sh); });
}

KORV_C_EXPORT int Shad_SetSubValueLine(Cell cell, void* sh, int a, int b, float value) {
    return shading(cell, [&](FgTwWrapper& fg) { return fg.shadSetSubValueLine(sh, a, b, value); });
}

KORV_C_EXPORT int Shad_SetMultValueLine(Cell cell, void* sh, int a, int b, float value) {
    return shading(cell, [&](FgTwWrapper& fg) { return fg.shadSetMultValueLine(sh, a, b, value); });
}

KORV_C_EXPORT int Shad_SetFixedPatternNoiseLine(Cell cell, void* sh, int a, int b, int value) {
    return shading(cell, [&](FgTwWrapper& fg) { return fg.shadSetFixedPatternNoiseLine(sh, a, b, value); });
}

KORV_C_EXPORT int Shad_GetMaxLine(Cell cell, void* sh) {
    return shading(cell, [&](FgTwWrapper& fg) { return fg.shadGetMaxLine(sh); });
}

KORV_C_EXPORT int Shad_GetAccess(Cell cell, void* sh) {
    return shading(cell, [&](FgTwWrapper& fg) { return fg.shadGetAccess(sh); });
}

KORV_C_EXPORT int Shad_FreeAccess(Cell cell, void* sh) {
    return shading(cell, [&](FgTwWrapper& fg) { return fg.shadFreeAccess(sh); });
}

KORV_C_EXPORT int Shad_WriteActLine(Cell cell, void* sh, int line) {
    return shading(cell, [&](FgTwWrapper& fg) { return fg.shadWriteActLine(sh, line); });
}

KORV_C_EXPORT std::uint64_t Fg_getEventMask(Cell cell, const char* name) {
    // A bad cell or an escaped exception answers 0, the same value as an unknown event name.
    return onInstance<std::uint64_t>(cell, 0, 0, [&](FgTwWrapper& fg) { return fg.getEventMask(name); });
}

KORV_C_EXPORT const char* Fg_getEventName(Cell cell, std::uint64_t mask) {
    // Null answers a bad cell, an exception, or a mask that names no event.
    return onInstance<const char*>(cell, nullptr, nullptr,
                                   [&](FgTwWrapper& fg) { return fg.getEventName(mask); });
}
