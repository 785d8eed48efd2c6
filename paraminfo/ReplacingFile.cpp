#include "paraminfo/ReplacingFile.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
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
std::string sharedTemporaryName(const std::string& name) {
    return ".~" + hexText(platform::stableHash<unsigned char>(name)) + ".tmp";
}

// Fresh from the system's entropy for every name, so that nobody can plant a file under it beforehand;
// the device is opened once, since opening it costs more than a whole save.
std::uint64_t randomToken() {
    static std::mutex guard;
    static std::random_device random;
    const std::lock_guard<std::mutex> lock(guard);
    return (static_cast<std::uint64_t>(random()) << 32) ^ random();
}

std::string uniqueTemporaryName(const std::string& name) {
    const std::string shared = sharedTemporaryName(name);
    return shared.substr(0, shared.size() - std::strlen(".tmp")) + "-" + hexText(randomToken()) + ".tmp";
}

constexpr os::TemporaryNaming kNaming{&sharedTemporaryName, &uniqueTemporaryName};

}  // namespace

std::string ReplacingFile::sharedTemporaryPath(const std::string& target) {
    const std::size_t start = nameStart(target);
    return target.substr(0, start) + sharedTemporaryName(target.substr(start));
}

bool ReplacingFile::open(const char* target, const char* mode) {
    discard();
    if (target == nullptr || mode == nullptr) return false;
    saving = os::openSave(target, kNaming, std::strchr(mode, 'b') == nullptr);
    return isOpen();
}

bool ReplacingFile::commit() {
    if (!isOpen()) return false;
    if (std::fflush(saving.stream) != 0 || std::ferror(saving.stream) != 0) {
        discard();
        return false;
    }
    return os::commitSave(saving);
}

void ReplacingFile::discard() {
    if (isOpen()) os::discardSave(saving);
}

}  // namespace korv::paraminfo
