#pragma once

// A library loaded at run time, and the thin module helpers around it.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/os/Os.h"

namespace korv::platform {

using ModuleHandle = os::ModuleHandle;

class DynamicLibrary {
public:
    // path is handed to the system loader as it stands.
    DynamicLibrary(std::string path, bool freeOnDestroy, bool loadNow);
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;
    ~DynamicLibrary();

    // Does nothing while a module is held.
    void load();

    ModuleHandle module() const { return module_; }
    bool isLoaded() const { return module_ != nullptr; }
    const std::string& path() const { return path_; }
    std::uint32_t lastError() const { return lastError_; }
    const std::string& errorText() const { return errorText_; }

private:
    ModuleHandle module_ = nullptr;
    bool freeOnDestroy_;
    std::string path_;
    std::uint32_t lastError_ = 0;
    std::string errorText_;
};

// Null for a null module or a missing symbol.
void* lookupSymbol(ModuleHandle module, const char* name);
void* lookupSymbol(const DynamicLibrary& library, const char* name);

// Loads a library by base name ("grabkit5"); null when it cannot be loaded.
ModuleHandle loadLibrary(std::string_view baseName);
// 0 when unloaded, -1 otherwise.
int unloadModule(ModuleHandle module);
// As unloadModule; clears the cell when it held null or the module was unloaded.
int unloadModuleCell(ModuleHandle* cell);
bool holdsModule(const ModuleHandle* cell);
std::uint32_t currentThreadId();
// Pointer to the last occurrence of c in text, or null.
const char* findLastChar(const char* text, char c);

}  // namespace korv::platform
