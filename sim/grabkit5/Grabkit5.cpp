// The frame-grabber runtime stand-in over the simulation core. Variants that lack chosen functions
// are built from this file with KORVSIM_WITHOUT_<function> definitions.

#include "sim/grabkit5/Grabkit5.h"

#include <type_traits>

#include "interfaces/grabkit5/Grabkit5.h"
#include "sim/common/ValueRecords.h"
#include "sim/core/CoreApi.h"

namespace {

// Tell the simulation core while this library is in the process, so that tests can see that an
// applet unloads the runtime it loaded. Load and unload hooks rather than a static object: its exit
// registration would cost the process memory on every load.
__attribute__((constructor)) void runtimeLoaded() {
    // Passes 1 on load; the destructor below passes -1 on unload.
    korvSimRtLibraryLoaded(1);
}
__attribute__((destructor)) void runtimeUnloaded() {
    korvSimRtLibraryLoaded(-1);
}

}  // namespace

extern "C" {

#ifndef KORVSIM_WITHOUT_Fg_InitHandleSlaveAware
void* Fg_InitHandleSlaveAware(const char* hapName, void* board, void* design, int flags) {
    // Flags pass through; this layer checks none of its arguments.
    return korvSimRtInit(hapName, board, design, flags);
}
#endif

#ifndef KORVSIM_WITHOUT_Fg_InitHandle
void* Fg_InitHandle(const char* hapName, void* board, void* design) {
    // Makes the same core call with flags 0.
    return korvSimRtInit(hapName, board, design, 0);
}
#endif

#ifndef KORVSIM_WITHOUT_Fg_getLastErrorNumber
int Fg_getLastErrorNumber(void* runtime) {
    // Reads the core's last error for this handle, which may be null.
    return korvSimRtLastError(runtime);
}
#endif

int Fg_getParameterIdByName(void* runtime, const char* name) {
    return korvSimRtIdByName(runtime, name);
}

int Fg_setParameterWithType(void* runtime, int id, const void* value, unsigned int dma, int type) {
    // Id, value, dma and type reach the core unchanged; the typed read below takes the same path.
    return korvSimRtSet(runtime, id, value, dma, type);
}

int Fg_getParameterWithType(void* runtime, int id, void* value, unsigned int dma, int type) {
    return korvSimRtGet(runtime, id, value, dma, type);
}

int Fg_freeParameterStringWithType(void* runtime, int id, const char* text, unsigned int dma, int type) {
    // Forwards the text pointer with its id, dma and type for the core to release.
    return korvSimRtFreeString(runtime, id, text, dma, type);
}

// The untyped forms take 32-bit values.
int Fg_setParameter(void* runtime, int id, const void* value, unsigned int dma) {
    // kValueUInt32 fixes the type, so the caller's buffer is read as an unsigned 32-bit value.
    return korvSimRtSet(runtime, id, value, dma, korv::sim::kValueUInt32);
}

int Fg_getParameter(void* runtime, int id, void* value, unsigned int dma) {
    // The untyped read uses the same unsigned 32-bit type, so set and get share one view of the
    // value.
    return korvSimRtGet(runtime, id, value, dma, korv::sim::kValueUInt32);
}

#ifndef KORVSIM_WITHOUT_Fg_getParameterInfo
ParameterNode* Fg_getParameterInfo(void* runtime, int port) {
    // The core returns an untyped pointer; the cast gives the tree its public type without copying
    // it.
    return static_cast<ParameterNode*>(korvSimRtParameterInfo(runtime, port));
}
#endif

int Fg_saveConfig(void* runtime, const char* fileName) {
    return korvSimRtSaveConfig(runtime, fileName);
}

int Fg_loadConfig(void* runtime, const char* /*fileName*/) {
    // The file name is ignored, and the call reports not supported through the core.
    return korvSimRtNotSupported(runtime);
}

#ifndef KORVSIM_WITHOUT_Fg_FreeGrabber
int Fg_FreeGrabber(void* runtime) {
    return korvSimRtFree(runtime);
}
#endif

int Fg_getAppletId(void* runtime, const void* /*ignored*/) {
    // The second argument is ignored; only the handle selects the applet id.
    return korvSimRtAppletId(runtime);
}

#ifndef KORVSIM_WITHOUT_Fg_AcquireEx
int Fg_AcquireEx(void* runtime, int dma, std::int64_t count, int /*flag*/, std::int64_t /*memory*/) {
    // flag and memory are ignored; only dma and count reach the core.
    return korvSimRtAcquire(runtime, dma, count);
}
#endif

int Fg_stopAcquireEx(void* runtime, int dma, std::int64_t /*memory*/, int /*flag*/) {
    // Ends acquisition by dma alone; memory and flag are ignored.
    return korvSimRtStop(runtime, dma);
}

int Fg_Acquire(void* runtime, unsigned int dma, std::int64_t count) {
    // The unsigned dma is cast to int so the plain and Ex forms share one core call.
    return korvSimRtAcquire(runtime, static_cast<int>(dma), count);
}

int Fg_stopAcquire(void* runtime, unsigned int dma) {
    return korvSimRtStop(runtime, static_cast<int>(dma));
}

std::int64_t Fg_getLastPicNumberEx(void* runtime, int dma, std::int64_t /*memory*/) {
    // memory is ignored; the picture number comes from the core per dma.
    return korvSimRtLastPicture(runtime, dma);
}

std::int64_t Fg_getLastPicNumberBlockingEx(void* runtime, std::int64_t picture, int dma, int /*timeout*/,
                                           std::int64_t /*memory*/) {
    // timeout and memory never reach the core, so any waiting is the core's own.
    return korvSimRtWaitPicture(runtime, picture, dma);
}

std::int64_t Fg_getStatusEx(void* runtime, int query, std::int64_t /*data*/, int dma,
                            std::int64_t /*memory*/) {
    // Only query and dma reach the core; data and memory are ignored.
    return korvSimRtStatus(runtime, query, dma);
}

void* Fg_AllocShading(void* runtime, int /*set*/, int /*dma*/) {
    // The core call marks the failure, and the null return is the allocation result callers test.
    korvSimRtNotSupported(runtime);
    return nullptr;
}

int Fg_FreeShading(void* runtime, void* /*shading*/) {
    // Every shading call below forwards only the handle, so the core can report the unsupported
    // call for that runtime.
    return korvSimRtNotSupported(runtime);
}
int Shad_GetAccess(void* runtime, void* /*shading*/) {
    return korvSimRtNotSupported(runtime);
}
int Shad_FreeAccess(void* runtime, void* /*shading*/) {
    return korvSimRtNotSupported(runtime);
}
int Shad_GetMaxLine(void* runtime, void* /*shading*/) {
    return korvSimRtNotSupported(runtime);
}

int Shad_SetSubValueLine(void* runtime, void* /*shading*/, int /*x*/, int /*channel*/, float /*value*/) {
    return korvSimRtNotSupported(runtime);
}

int Shad_SetMultValueLine(void* runtime, void* /*shading*/, int /*x*/, int /*channel*/, float /*value*/) {
    return korvSimRtNotSupported(runtime);
}

int Shad_SetFixedPatternNoiseLine(void* runtime, void* /*shading*/, int /*x*/, int /*channel*/, int /*on*/) {
    return korvSimRtNotSupported(runtime);
}

int Shad_WriteActLine(void* runtime, void* /*shading*/, int /*line*/) {
    return korvSimRtNotSupported(runtime);
}
}

// Every entry point has the shape the applets resolve it by.
static_assert(std::is_same_v<decltype(&Fg_InitHandleSlaveAware), korv::grabkit5::FgInitHandleSlaveAwareFn>);
// Each assert compares a function's pointer type with the applet-side typedef. Any change of
// parameters or result therefore fails the build instead of misbehaving after lookup by name.
static_assert(std::is_same_v<decltype(&Fg_InitHandle), korv::grabkit5::FgInitHandleFn>);
static_assert(std::is_same_v<decltype(&Fg_getParameterIdByName), korv::grabkit5::FgGetParameterIdByNameFn>);
static_assert(std::is_same_v<decltype(&Fg_getLastErrorNumber), korv::grabkit5::FgGetLastErrorNumberFn>);
static_assert(std::is_same_v<decltype(&Fg_getAppletId), korv::grabkit5::FgGetAppletIdFn>);
static_assert(std::is_same_v<decltype(&Fg_setParameter), korv::grabkit5::FgSetParameterFn>);
static_assert(std::is_same_v<decltype(&Fg_setParameterWithType), korv::grabkit5::FgSetParameterWithTypeFn>);
static_assert(std::is_same_v<decltype(&Fg_getParameter), korv::grabkit5::FgGetParameterFn>);
static_assert(std::is_same_v<decltype(&Fg_getParameterWithType), korv::grabkit5::FgGetParameterWithTypeFn>);
static_assert(std::is_same_v<decltype(&Fg_freeParameterStringWithType),
                             korv::grabkit5::FgFreeParameterStringWithTypeFn>);
static_assert(std::is_same_v<decltype(&Fg_saveConfig), korv::grabkit5::FgSaveConfigFn>);
static_assert(std::is_same_v<decltype(&Fg_loadConfig), korv::grabkit5::FgLoadConfigFn>);
static_assert(std::is_same_v<decltype(&Fg_Acquire), korv::grabkit5::FgAcquireFn>);
static_assert(std::is_same_v<decltype(&Fg_stopAcquire), korv::grabkit5::FgStopAcquireFn>);
static_assert(std::is_same_v<decltype(&Fg_getLastPicNumberEx), korv::grabkit5::FgGetLastPicNumberExFn>);
static_assert(
    std::is_same_v<decltype(&Fg_getLastPicNumberBlockingEx), korv::grabkit5::FgGetLastPicNumberBlockingExFn>);
static_assert(std::is_same_v<decltype(&Fg_FreeGrabber), korv::grabkit5::FgFreeGrabberFn>);
static_assert(std::is_same_v<decltype(&Fg_getStatusEx), korv::grabkit5::FgGetStatusExFn>);
static_assert(std::is_same_v<decltype(&Fg_AcquireEx), korv::grabkit5::FgAcquireExFn>);
static_assert(std::is_same_v<decltype(&Fg_stopAcquireEx), korv::grabkit5::FgStopAcquireExFn>);
static_assert(std::is_same_v<decltype(&Fg_getParameterInfo), korv::grabkit5::FgGetParameterInfoFn>);
