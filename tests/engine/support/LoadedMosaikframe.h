#pragma once

// mosaikframe loaded by path from the folder of the test binaries, as a host loads it, and its exports
// looked up by name. Tests that include this define MOSAIKFRAME_FILE_NAME (the library's file name).

#include <cstdlib>
#include <string>

#include "platform/os/Os.h"

namespace korv::engine::testing {

// The module, loaded on first use and kept for the process; null when it cannot be loaded.
inline void* mosaikframeModule() {
    static void* const module = [] {
        const char* dir = std::getenv("KORV_TEST_BIN_DIR");
        return korv::os::loadLibraryFile(std::string(dir != nullptr ? dir : ".") + "/" +
                                         MOSAIKFRAME_FILE_NAME)
            .module;
    }();
    return module;
}

// Sets `function` to the export `name` of the module; null when the module or the export is missing.
template <typename FunctionPointer>
void findExport(FunctionPointer& function, const char* name) {
    void* module = mosaikframeModule();
    function =
        module != nullptr ? reinterpret_cast<FunctionPointer>(korv::os::findSymbol(module, name)) : nullptr;
}

}  // namespace korv::engine::testing
