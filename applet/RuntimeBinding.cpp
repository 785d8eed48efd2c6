/*
 * Holds one instance's link to the runtime library. loadRuntimeLibrary opens the library and fills
 * the function table, initRuntimeHandle then creates the runtime handle from the same module, and
 * the runtime* methods forward calls with that handle. Failures are logged through the sink from
 * setLogSink, so that sink is set first, and are stored as the last error. The parameter tree can
 * be built lazily: deferTreeBuild stores a build, and the first getParameterTree runs it under a
 * recursive lock. Two process-wide atomics remember the board and design handles of the last
 * successful start.
 */
#include "applet/RuntimeBinding.h"

#include <atomic>

#include "applet/DesignRuntime.h"
#include "base/ErrorCodes.h"
#include "platform/os/Os.h"

namespace korv::applet {
namespace {

constexpr int kLevelRuntimeMissing = 6;
constexpr int kLevelInitFailed = 5;

// Shared by every instance in the process; atomic so that concurrent starts and reads need no
// lock, with the last writer winning.
std::atomic<BoardHandle> rememberedBoard{nullptr};
std::atomic<DesignHandle> rememberedDesign{nullptr};

// Callers treat a null result as an absent entry point.
template <typename Fn>
Fn resolve(void* module, const char* name) {
    return reinterpret_cast<Fn>(os::findSymbol(module, name));
}

// A name with a folder is loaded from that file; a bare name through the system's search.
os::LoadResult loadByNameOrPath(const char* libraryName) {
    const std::string name(libraryName);
    // Any separator from os::pathSeparators makes the name a file path: "lib/rt.so" is loaded as a
    // file, "rt" through the system search.
    if (name.find_first_of(os::pathSeparators()) != std::string::npos) {
        return os::loadLibraryFile(name);
    }
    return os::loadLibraryByName(name);
}

// Used only in the error message; a bare name is shown as the platform's file name for it.
std::string displayName(const char* libraryName) {
    const std::string name(libraryName);
    if (name.find_first_of(os::pathSeparators()) != std::string::npos) {
        return name;
    }
    return os::libraryFileName(name);
}

}  // namespace

BoardHandle rememberBoardHandle(BoardHandle handle) {
    if (handle != nullptr) {
        rememberedBoard.store(handle);
        return handle;
    }
    return rememberedBoard.load();
}

DesignHandle rememberDesignHandle(DesignHandle handle) {
    if (handle != nullptr) {
        rememberedDesign.store(handle);
        return handle;
    }
    return rememberedDesign.load();
}

// The tree is created with its port count up front; the function table stays empty until
// loadRuntimeLibrary.
RuntimeBinding::RuntimeBinding(int portCount)
    : functions(std::make_unique<RuntimeFunctionTable>()),
      parameterTree(std::make_unique<ParameterTree>(portCount)) {}

// Only a design given through setHandles is released here; initRuntimeHandle never stores its
// design argument in designHandle.
RuntimeBinding::~RuntimeBinding() {
    if (runtimeModule != nullptr) {
        os::freeLibrary(runtimeModule);
    }
    if (designHandle != nullptr) {
        releaseDesign(designHandle);
    }
}

void RuntimeBinding::setLogSink(LogSink sink, void* context) {
    logSink = sink;
    logContext = context;
}

void RuntimeBinding::log(int level, const std::string& text) const {
    if (logSink != nullptr) {
        logSink(logContext, level, text);
    }
}

int RuntimeBinding::loadRuntimeLibrary(const char* libraryName) {
    const os::LoadResult loaded = loadByNameOrPath(libraryName);
    // Stored even when null, so the destructor then skips freeing.
    runtimeModule = loaded.module;
    if (runtimeModule == nullptr) {
        log(kLevelRuntimeMissing, "error opening dll '" + displayName(libraryName) + "'");
        return setLastError(kErrNotAvailable);
    }
    // Every optional entry point is resolved; missing ones stay null, and the methods that use
    // them (free string, parameter info, last error, save config) check for null first.
    RuntimeFunctionTable& table = *functions;
    void* module = runtimeModule;
    table.Fg_getAppletId = resolve<grabkit5::FgGetAppletIdFn>(module, "Fg_getAppletId");
    table.Fg_setParameter = resolve<grabkit5::FgSetParameterFn>(module, "Fg_setParameter");
    table.Fg_setParameterWithType =
        resolve<grabkit5::FgSetParameterWithTypeFn>(module, "Fg_setParameterWithType");
    table.Fg_getParameter = resolve<grabkit5::FgGetParameterFn>(module, "Fg_getParameter");
    table.Fg_getParameterWithType =
        resolve<grabkit5::FgGetParameterWithTypeFn>(module, "Fg_getParameterWithType");
    table.Fg_freeParameterStringWithType =
        resolve<grabkit5::FgFreeParameterStringWithTypeFn>(module, "Fg_freeParameterStringWithType");
    table.Fg_saveConfig = resolve<grabkit5::FgSaveConfigFn>(module, "Fg_saveConfig");
    table.Fg_loadConfig = resolve<grabkit5::FgLoadConfigFn>(module, "Fg_loadConfig");
    table.Fg_Acquire = resolve<grabkit5::FgAcquireFn>(module, "Fg_Acquire");
    table.Fg_stopAcquire = resolve<grabkit5::FgStopAcquireFn>(module, "Fg_stopAcquire");
    table.Fg_getLastPicNumberBlockingEx =
        resolve<grabkit5::FgGetLastPicNumberBlockingExFn>(module, "Fg_getLastPicNumberBlockingEx");
    table.Fg_getLastPicNumberEx = resolve<grabkit5::FgGetLastPicNumberExFn>(module, "Fg_getLastPicNumberEx");
    table.Fg_FreeGrabber = resolve<grabkit5::FgFreeGrabberFn>(module, "Fg_FreeGrabber");
    table.Fg_getLastErrorNumber = resolve<grabkit5::FgGetLastErrorNumberFn>(module, "Fg_getLastErrorNumber");
    table.Fg_getStatusEx = resolve<grabkit5::FgGetStatusExFn>(module, "Fg_getStatusEx");
    table.Fg_AcquireEx = resolve<grabkit5::FgAcquireExFn>(module, "Fg_AcquireEx");
    table.Fg_stopAcquireEx = resolve<grabkit5::FgStopAcquireExFn>(module, "Fg_stopAcquireEx");
    table.Fg_getParameterInfo = resolve<grabkit5::FgGetParameterInfoFn>(module, "Fg_getParameterInfo");
    table.Fg_AllocShading = resolve<RuntimeProc>(module, "Fg_AllocShading");
    table.Fg_FreeShading = resolve<RuntimeProc>(module, "Fg_FreeShading");
    table.Shad_SetSubValueLine = resolve<RuntimeProc>(module, "Shad_SetSubValueLine");
    table.Shad_SetMultValueLine = resolve<RuntimeProc>(module, "Shad_SetMultValueLine");
    table.Shad_SetFixedPatternNoiseLine = resolve<RuntimeProc>(module, "Shad_SetFixedPatternNoiseLine");
    table.Shad_GetMaxLine = resolve<RuntimeProc>(module, "Shad_GetMaxLine");
    table.Shad_GetAccess = resolve<RuntimeProc>(module, "Shad_GetAccess");
    table.Shad_FreeAccess = resolve<RuntimeProc>(module, "Shad_FreeAccess");
    table.Shad_WriteActLine = resolve<RuntimeProc>(module, "Shad_WriteActLine");
    getParameterIdByName = resolve<grabkit5::FgGetParameterIdByNameFn>(module, "Fg_getParameterIdByName");

    // The parameter layer calls these without testing them: a library without them cannot serve an
    // instance, so it fails the start as a library without init functions does.
    const struct {
        const char* name;
        bool present;
    } required[] = {
        {.name = "Fg_getParameterIdByName", .present = getParameterIdByName != nullptr},
        {.name = "Fg_setParameterWithType", .present = table.Fg_setParameterWithType != nullptr},
        {.name = "Fg_getParameterWithType", .present = table.Fg_getParameterWithType != nullptr},
    };
    // The first missing function in list order is logged and fails the load. The module stays
    // loaded and is freed by the destructor.
    for (const auto& function : required) {
        if (!function.present) {
            log(kLevelRuntimeMissing, std::string("cannot resolve function '") + function.name + "'");
            return setLastError(kErrNotAvailable);
        }
    }
    return kOk;
}

int RuntimeBinding::initRuntimeHandle(const std::string& hapName, BoardHandle board, DesignHandle design,
                                      int flags) {
    // These are resolved from runtimeModule, so loadRuntimeLibrary must have succeeded first.
    initHandleSlaveAware =
        resolve<grabkit5::FgInitHandleSlaveAwareFn>(runtimeModule, "Fg_InitHandleSlaveAware");
    initHandle = resolve<grabkit5::FgInitHandleFn>(runtimeModule, "Fg_InitHandle");
    initLastErrorNumber = resolve<grabkit5::FgGetLastErrorNumberFn>(runtimeModule, "Fg_getLastErrorNumber");
    if (initHandleSlaveAware == nullptr && initHandle == nullptr) {
        log(kLevelRuntimeMissing, "cannot resolve function 'Fg_InitHandle' and/or 'Fg_InitHandleSlaveAware'");
        return setLastError(kErrNotAvailable);
    }
    // The slave-aware form wins when both exist, and only it receives the flags.
    const bool slaveAware = initHandleSlaveAware != nullptr;
    runtimeHandle = slaveAware ? initHandleSlaveAware(hapName.c_str(), board, design, flags)
                               : initHandle(hapName.c_str(), board, design);
    // Only a successful start updates the process-wide handles; the members boardHandle and
    // designHandle change only through setHandles.
    if (runtimeHandle != nullptr) {
        rememberBoardHandle(board);
        rememberDesignHandle(design);
        return kOk;
    }
    log(kLevelInitFailed, std::string("error calling '") +
                              (slaveAware ? "Fg_InitHandleSlaveAware" : "Fg_InitHandle") + "' (hapName = '" +
                              hapName + "')");
    // With no handle yet, the library's last error is read with null. A missing function or a zero
    // code becomes kErrDesignNotOpened, so a failed start never returns 0.
    int code = initLastErrorNumber != nullptr ? initLastErrorNumber(nullptr) : 0;
    if (code == 0) {
        code = kErrDesignNotOpened;
    }
    return setLastError(code);
}

void RuntimeBinding::setHandles(BoardHandle board, DesignHandle design) {
    boardHandle = board;
    designHandle = design;
}

int RuntimeBinding::runtimeGetParameterIdByName(const char* name) const {
    // These three call without a null check, which relies on loadRuntimeLibrary having returned
    // kOk: that load fails unless all three functions resolved.
    return getParameterIdByName(runtimeHandle, name);
}

int RuntimeBinding::runtimeGetParameterWithType(int id, void* value, unsigned int dma, int type) const {
    return functions->Fg_getParameterWithType(runtimeHandle, id, value, dma, type);
}

int RuntimeBinding::runtimeSetParameterWithType(int id, const void* value, unsigned int dma, int type) const {
    return functions->Fg_setParameterWithType(runtimeHandle, id, value, dma, type);
}

int RuntimeBinding::runtimeFreeParameterStringWithType(int id, const char* text, unsigned int dma,
                                                       int type) const {
    if (functions->Fg_freeParameterStringWithType == nullptr) {
        return kErrMissingRuntime;
    }
    return functions->Fg_freeParameterStringWithType(runtimeHandle, id, text, dma, type);
}

ParameterNode* RuntimeBinding::runtimeGetParameterInfo() const {
    if (functions->Fg_getParameterInfo == nullptr) {
        return nullptr;
    }
    return functions->Fg_getParameterInfo(runtimeHandle, 0);
}

int RuntimeBinding::getRuntimeLastError() const {
    // Needs both the function and a started handle; otherwise it returns kErrMissingRuntime and
    // does not call the runtime.
    if (functions->Fg_getLastErrorNumber == nullptr || runtimeHandle == nullptr) {
        return kErrMissingRuntime;
    }
    return functions->Fg_getLastErrorNumber(runtimeHandle);
}

ParameterTree* RuntimeBinding::getParameterTree() const {
    // The flag is read without the lock, so a call with no pending build never locks. Under the
    // lock, pendingTreeBuild is checked again, so when two threads race only the first runs the
    // build, and the second waits and then finds it empty.
    if (treeBuildPending.load(std::memory_order_acquire)) {
        std::lock_guard<std::recursive_mutex> guard(treeBuildLock);
        if (pendingTreeBuild) {
            // Taken out first: the build asks for the tree it fills.
            const std::function<void()> build = std::move(pendingTreeBuild);
            pendingTreeBuild = nullptr;
            build();
            // The flag is cleared only after the build finishes, so other threads keep taking the
            // lock until then and wait for the whole tree.
            treeBuildPending.store(false, std::memory_order_release);
        }
    }
    return parameterTree.get();
}

ParameterNode* RuntimeBinding::getParameterInfoOfPort(int port) const {
    return getParameterTree()->rootOfPort(port);
}

void RuntimeBinding::deferTreeBuild(std::function<void()> build) {
    std::lock_guard<std::recursive_mutex> guard(treeBuildLock);
    pendingTreeBuild = std::move(build);
    // The flag becomes true only for a non-empty build; a null build clears both the flag and any
    // build still pending.
    treeBuildPending.store(static_cast<bool>(pendingTreeBuild), std::memory_order_release);
}

}  // namespace korv::applet
