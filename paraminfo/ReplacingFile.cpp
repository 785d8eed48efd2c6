#include "paraminfo/ReplacingFile.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>

#include "platform/StableHash.h"

namespace korv::paraminfo {

namespace {

std::string hexText(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::size_t nameStart(const std::string& path) {
    return path.find_last_of(std::string(os::pathSeparators()) + ":") + 1;
}

// Short names in the target's folder: a name as long as the system allows still has a temporary file.
// The unique one is random, so that nobody can plant a file under it beforehand.
os::TemporaryNames temporaryNamesFor(const std::string& target) {
    const std::string stem = ReplacingFile::sharedTemporaryPath(target);
    std::random_device random;
    const std::uint64_t token = (static_cast<std::uint64_t>(random()) << 32) ^ random();
    return {stem, stem.substr(0, stem.size() - std::strlen(".tmp")) + "-" + hexText(token) + ".tmp"};
}

}  // namespace

std::string ReplacingFile::sharedTemporaryPath(const std::string& target) {
    const std::size_t start = nameStart(target);
    return target.substr(0, start) + ".~" +
           hexText(platform::stableHash<unsigned char>(std::string_view(target).substr(start))) + ".tmp";
}

bool ReplacingFile::open(const char* target, const char* mode) {
    discard();
    if (target == nullptr || mode == nullptr) return false;
    const std::optional<std::string> resolved = os::replacedFilePath(target);
    if (!resolved || !os::replaceableTarget(*resolved)) return false;
    targetPath = *resolved;
    saving = os::openSave(targetPath, temporaryNamesFor(targetPath), std::strchr(mode, 'b') == nullptr);
    return isOpen();
}

bool ReplacingFile::commit() {
    if (!isOpen()) return false;
    if (std::fflush(saving.stream) != 0 || std::ferror(saving.stream) != 0) {
        discard();
        return false;
    }
    return os::commitSave(saving, targetPath);
}

void ReplacingFile::discard() {
    if (isOpen()) os::discardSave(saving);
}

}  // namespace korv::paraminfo
