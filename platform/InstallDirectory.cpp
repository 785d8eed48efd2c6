/*
 * Finds the installation root once per process and keeps it in a static buffer under a spin lock.
 * It is first sought by walking up the path of the module holding this code to the parent of a
 * marker folder, and only when that gives nothing is it taken from the environment;
 * loadFromInstallBin loads a library from the root's bin folder.
 */
#include "platform/InstallDirectory.h"

#include <array>
#include <cstring>

#include "platform/templates/SpinLock.h"

namespace korv::platform {

namespace {

// A folder of any of these names, matched ignoring ASCII case, marks its parent as the root.
constexpr std::array<std::string_view, 5> kRootMarkers = {"bin", "dll", "Hardware Applets", "lib", "lib64"};
// Tried in this order; the first that is set decides, even when it is then rejected as too long.
constexpr const char* kRootVariables[] = {"KORVDIR5_64", "KORVDIR5"};
constexpr std::string_view kBinDirectory = "bin";

struct InstallRootCache {
    char buffer[kInstallRootCapacity] = {};
    // Set only after a root is copied in and never cleared, so a failed search is not cached and
    // is repeated on each call.
    bool valid = false;
    templates::platform::SpinLockWord lockWord{0};
};

InstallRootCache& cache() {
    static InstallRootCache instance;
    return instance;
}

bool isSeparator(char c, std::string_view separators) {
    return separators.find(c) != std::string_view::npos;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

bool isRootMarker(std::string_view component) {
    for (std::string_view marker : kRootMarkers) {
        if (equalsIgnoringCase(component, marker)) {
            return true;
        }
    }
    return false;
}

// Moves back over separators, never before the first character.
std::size_t skipSeparatorsBack(std::string_view path, std::size_t pos, std::string_view separators) {
    while (pos > 0 && isSeparator(path[pos], separators)) {
        --pos;
    }
    return pos;
}

// Strictly less, to leave room for the terminating NUL.
bool fitsCache(const std::string& root) {
    return root.size() < kInstallRootCapacity;
}

// An address inside this module, so the search starts from the library that holds this code.
void moduleAnchor() {}

}  // namespace

std::optional<std::string> installRootFromModulePath(std::string_view modulePath,
                                                     std::string_view separators) {
    if (modulePath.size() >= kInstallRootCapacity) {
        return std::nullopt;
    }
    // The module's own file name is never tested; a path with no separator, or with only one at
    // its start, has no folder to test.
    std::size_t pos = modulePath.find_last_of(separators);
    if (pos == std::string_view::npos || pos == 0) {
        return std::nullopt;
    }
    for (;;) {
        pos = skipSeparatorsBack(modulePath, pos, separators);
        std::string_view text = modulePath.substr(0, pos + 1);
        while (pos > 0 && !isSeparator(text[pos], separators)) {
            --pos;
        }
        std::size_t componentStart = isSeparator(text[pos], separators) ? pos + 1 : pos;
        // For "/opt/korv/lib/x.so", the search skips back from the last separator to "lib", finds
        // it a marker, then drops the separators before it and returns "/opt/korv".
        if (isRootMarker(text.substr(componentStart))) {
            pos = skipSeparatorsBack(text, pos, separators);
            return std::string(text.substr(0, pos + 1));
        }
        if (pos == 0) {
            return std::nullopt;
        }
    }
}

std::optional<std::string> installRootFromEnvironment(const EnvironmentLookup& lookup,
                                                      std::string_view separators) {
    for (const char* name : kRootVariables) {
        std::optional<std::string> value = lookup(name);
        if (!value) {
            continue;
        }
        std::size_t end = value->size();
        // Trailing separators are cut, but one character is always kept, so a value of "/" stays
        // "/" while "/opt/korv//" becomes "/opt/korv".
        while (end > 1 && isSeparator((*value)[end - 1], separators)) {
            --end;
        }
        value->resize(end);
        // A root that does not fit the cache is not found, rather than cut to a wrong directory.
        if (!fitsCache(*value)) {
            return std::nullopt;
        }
        return value;
    }
    return std::nullopt;
}

std::string installBinPath(std::string_view root, std::string_view fileName, char separator) {
    std::string path(root);
    path += separator;
    path += kBinDirectory;
    path += separator;
    path += fileName;
    return path;
}

const char* findInstallDirectory() {
    InstallRootCache& rootCache = cache();
    // With the guard held for the whole search, callers that arrive together wait and the root is
    // computed once; the returned pointer stays valid since a valid buffer is never rewritten.
    templates::platform::SpinLockVariableGuard guard(&rootCache.lockWord, nullptr);
    if (rootCache.valid) {
        return rootCache.buffer;
    }
    std::optional<std::string> root;
    if (std::optional<std::string> modulePath =
            os::moduleFileName(reinterpret_cast<const void*>(&moduleAnchor))) {
        root = installRootFromModulePath(*modulePath, os::pathSeparators());
    }
    if (!root) {
        root = installRootFromEnvironment(os::environmentVariable, os::pathSeparators());
    }
    if (!root || !fitsCache(*root)) {
        return nullptr;
    }
    std::memcpy(rootCache.buffer, root->c_str(), root->size() + 1);
    rootCache.valid = true;
    return rootCache.buffer;
}

std::unique_ptr<DynamicLibrary> loadFromInstallBin(const char* name, const char* root) {
    if (name == nullptr) {
        return nullptr;
    }
    if (root == nullptr) {
        root = findInstallDirectory();
        if (root == nullptr) {
            return nullptr;
        }
    }
    std::string path = installBinPath(root, os::libraryFileName(name), os::preferredPathSeparator());
    // The holder never unloads: the library stays for the process, whatever becomes of it.
    auto library = std::make_unique<DynamicLibrary>(std::move(path), false, true);
    // The holder is destroyed on a failed load, so its error code and text do not reach the
    // caller.
    if (!library->isLoaded()) {
        return nullptr;
    }
    return library;
}

}  // namespace korv::platform
