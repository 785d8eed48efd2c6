#include "paraminfo/ReplacingFile.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/os/Os.h"

namespace korv::paraminfo {

namespace {

// FNV-1a: the same name gives the same temporary name in every process and build.
std::uint64_t nameHash(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// One short name per target in the target's folder: a name as long as the system allows still has a
// temporary file, and a save killed before its move leaves one file that the next save takes over.
std::string temporaryNameFor(const std::string& target) {
    const std::size_t nameStart = target.find_last_of(std::string(os::pathSeparators()) + ":") + 1;
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(nameHash(std::string_view(target).substr(nameStart))));
    return target.substr(0, nameStart) + ".~" + hash + ".tmp";
}

}  // namespace

bool ReplacingFile::open(const char* target, const char* mode) {
    discard();
    if (target == nullptr || mode == nullptr) return false;
    targetPath = os::replacedFilePath(target);
    if (!os::replaceableTarget(targetPath)) return false;
    temporaryPath = temporaryNameFor(targetPath);
    file = os::createHeldTemporaryFile(temporaryPath, targetPath, std::strchr(mode, 'b') == nullptr);
    return file != nullptr;
}

bool ReplacingFile::commit() {
    if (file == nullptr) return false;
    const bool complete = std::fflush(file) == 0 && std::ferror(file) == 0;
    // Moved and removed while still held, so that a save waiting for the name never sees it half-done.
    const bool moved = complete && os::replaceFile(temporaryPath, targetPath);
    if (!moved) std::remove(temporaryPath.c_str());
    std::fclose(file);
    file = nullptr;
    return moved;
}

void ReplacingFile::discard() {
    if (file == nullptr) return;
    std::remove(temporaryPath.c_str());
    std::fclose(file);
    file = nullptr;
}

}  // namespace korv::paraminfo
