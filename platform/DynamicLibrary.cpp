/*
 * Holds one run-time library through the os loader calls, with the error of its last load, and
 * wraps raw module handles in thin functions that report an unload as 0 or -1.
 */
#include "platform/DynamicLibrary.h"

#include <cstring>
#include <utility>

namespace korv::platform {

DynamicLibrary::DynamicLibrary(std::string path, bool freeOnDestroy, bool loadNow)
    : freeOnDestroy_(freeOnDestroy), path_(std::move(path)) {
    if (loadNow) {
        load();
    }
}

DynamicLibrary::~DynamicLibrary() {
    // Only a holder made with freeOnDestroy frees its module; otherwise the library outlives the
    // holder.
    if (freeOnDestroy_ && module_ != nullptr && os::freeLibrary(module_)) {
        module_ = nullptr;
    }
}

void DynamicLibrary::load() {
    if (module_ != nullptr) {
        return;
    }
    // A failed load leaves module_ null, so a later load() retries; the error fields are
    // overwritten on each attempt.
    os::LoadResult result = os::loadLibraryFile(path_);
    module_ = result.module;
    lastError_ = result.errorCode;
    errorText_ = std::move(result.errorText);
}

void* lookupSymbol(ModuleHandle module, const char* name) {
    return os::findSymbol(module, name);
}

void* lookupSymbol(const DynamicLibrary& library, const char* name) {
    return os::findSymbol(library.module(), name);
}

ModuleHandle loadLibrary(std::string_view baseName) {
    return os::loadLibraryByName(baseName).module;
}

int unloadModule(ModuleHandle module) {
    return os::freeLibrary(module) ? 0 : -1;
}

int unloadModuleCell(ModuleHandle* cell) {
    if (cell == nullptr) {
        return -1;
    }
    // An empty cell succeeds without a call to the system; on a failed unload the cell keeps its
    // module.
    if (*cell == nullptr) {
        return 0;
    }
    if (!os::freeLibrary(*cell)) {
        return -1;
    }
    *cell = nullptr;
    return 0;
}

bool holdsModule(const ModuleHandle* cell) {
    return cell != nullptr && *cell != nullptr;
}

std::uint32_t currentThreadId() {
    return os::currentThreadId();
}

const char* findLastChar(const char* text, char c) {
    return text != nullptr ? std::strrchr(text, c) : nullptr;
}

}  // namespace korv::platform
