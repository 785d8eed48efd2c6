#pragma once

// The installation root: the parent of the nearest directory named "bin", "dll",
// "Hardware Applets", "lib" or "lib64" on the path of this library, else KORVDIR5_64 or KORVDIR5.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DynamicLibrary.h"

namespace korv::platform {

// The root is kept in a buffer of this size, terminator included; a longer root is not found.
inline constexpr std::size_t kInstallRootCapacity = 1024;

// The cached root, or null. Once found it never changes; until then every call searches again.
const char* findInstallDirectory();

// Loads <root>/bin/<library file of name>; root null means findInstallDirectory(). Returns a
// holder that never unloads the library, or null.
std::unique_ptr<DynamicLibrary> loadFromInstallBin(const char* name, const char* root);

// ---- pure steps, over path strings ----

// Both give nothing for a root that does not fit kInstallRootCapacity.

// Walks up from a module's file name; separators lists the characters that split components.
std::optional<std::string> installRootFromModulePath(std::string_view modulePath,
                                                     std::string_view separators);

using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// KORVDIR5_64, else KORVDIR5, with trailing separators removed (the first character stays).
std::optional<std::string> installRootFromEnvironment(const EnvironmentLookup& lookup,
                                                      std::string_view separators);

// <root><sep>bin<sep><fileName>
std::string installBinPath(std::string_view root, std::string_view fileName, char separator);

}  // namespace korv::platform
