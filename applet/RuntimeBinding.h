#pragma once

// What one instance got from the runtime library and the design runtime: the library and its entry
// points, the runtime handle, the board and design handles, the parameter tree and the last error.
// Its accessors are the one road by which the applet reaches the runtime library.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "applet/RuntimeFunctions.h"
#include "paraminfo/ParameterTree.h"

namespace korv::applet {

class RuntimeBinding {
public:
    using LogSink = void (*)(void* context, int level, const std::string& text);

    explicit RuntimeBinding(int portCount);
    ~RuntimeBinding();
    RuntimeBinding(const RuntimeBinding&) = delete;
    RuntimeBinding& operator=(const RuntimeBinding&) = delete;

    // Start-up (Std_entry). Both log through the sink given here, which the instance points at its logger.
    void setLogSink(LogSink sink, void* context);
    int loadRuntimeLibrary(const char* libraryName);
    int initRuntimeHandle(const std::string& hapName, BoardHandle board, DesignHandle design, int flags);
    void setHandles(BoardHandle board, DesignHandle design);
    // The applet's own design image when the design was opened from it; null for a design file.
    void setDesignImage(const void* image) { designImage = image; }
    const void* getDesignImage() const { return designImage; }

    // Runtime calls, the runtime handle first; the results are the runtime's own.
    int runtimeGetParameterIdByName(const char* name) const;
    int runtimeGetParameterWithType(int id, void* value, unsigned int dma, int type) const;
    int runtimeSetParameterWithType(int id, const void* value, unsigned int dma, int type) const;
    int runtimeFreeParameterStringWithType(int id, const char* text, unsigned int dma, int type) const;
    ParameterNode* runtimeGetParameterInfo() const;
    int getRuntimeLastError() const;

    // Calls that take no instance lock (lookups, configuration files) store their outcome too.
    int setLastError(int code) {
        lastError.store(code, std::memory_order_relaxed);
        return code;
    }
    int getLastError() const { return lastError.load(std::memory_order_relaxed); }

    const RuntimeFunctionTable& getRuntimeFunctions() const { return *functions; }
    RuntimeHandle getRuntimeHandle() const { return runtimeHandle; }
    BoardHandle getBoardHandle() const { return boardHandle; }
    DesignHandle getDesignHandle() const { return designHandle; }
    // The parameter tree; a build deferred by deferTreeBuild runs first.
    ParameterTree* getParameterTree() const;
    ParameterNode* getParameterInfoOfPort(int port) const;
    // Builds the tree when it is first asked for instead of now; a null build drops a deferred one.
    // The build may ask for the tree itself (it then gets it as it stands).
    void deferTreeBuild(std::function<void()> build);

private:
    void log(int level, const std::string& text) const;

    std::unique_ptr<RuntimeFunctionTable> functions;
    RuntimeHandle runtimeHandle = nullptr;
    BoardHandle boardHandle = nullptr;
    DesignHandle designHandle = nullptr;
    const void* designImage = nullptr;
    void* runtimeModule = nullptr;
    grabkit5::FgInitHandleSlaveAwareFn initHandleSlaveAware = nullptr;
    grabkit5::FgInitHandleFn initHandle = nullptr;
    grabkit5::FgGetParameterIdByNameFn getParameterIdByName = nullptr;
    grabkit5::FgGetLastErrorNumberFn initLastErrorNumber = nullptr;
    std::unique_ptr<ParameterTree> parameterTree;
    // Held while a deferred build runs, so that another thread waits for the whole tree.
    mutable std::recursive_mutex treeBuildLock;
    mutable std::function<void()> pendingTreeBuild;
    mutable std::atomic<bool> treeBuildPending{false};
    std::atomic<int> lastError{0};
    LogSink logSink = nullptr;
    void* logContext = nullptr;
};

// Board and design handles of the last successful start in the process, read by Info.
// A non-null argument replaces the remembered value; null only reads it.
BoardHandle rememberBoardHandle(BoardHandle handle);
DesignHandle rememberDesignHandle(DesignHandle handle);

}  // namespace korv::applet
