#include "paraminfo/ReplacingFile.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <string_view>

#include "platform/StableHash.h"

namespace korv::paraminfo {

namespace {

// A 64-bit value as 16 lower-case hexadecimal digits, zeros leading.
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::size_t kHexLength = 16;
constexpr std::size_t kStreamBufferSize = 4096;

std::string hexText(std::uint64_t value) {
    std::string text(kHexLength, '0');
    for (std::size_t digit = kHexLength; digit-- > 0; value >>= 4) text[digit] = kHexDigits[value & 0xF];
    return text;
}

bool isHexText(std::string_view text) {
    return text.size() == kHexLength && text.find_first_not_of(kHexDigits) == std::string_view::npos;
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

constexpr std::string_view kTemporaryEnd = ".tmp";

// The shared name without its end, then "-": what every unique name of the target starts with.
std::string uniqueTemporaryStart(const std::string& name) {
    const std::string shared = sharedTemporaryName(name);
    return shared.substr(0, shared.size() - kTemporaryEnd.size()) + "-";
}

std::string uniqueTemporaryName(const std::string& name) {
    return uniqueTemporaryStart(name) + hexText(randomToken()) + std::string(kTemporaryEnd);
}

// Exactly the shape uniqueTemporaryName gives: its start, 16 digits as hexText writes them, its end.
bool isUniqueTemporaryName(const std::string& name, const std::string& candidate) {
    const std::string start = uniqueTemporaryStart(name);
    const std::string_view text = candidate;
    return text.size() == start.size() + kHexLength + kTemporaryEnd.size() && text.starts_with(start) &&
           text.ends_with(kTemporaryEnd) && isHexText(text.substr(start.size(), kHexLength));
}

constexpr os::TemporaryNaming kNaming{&sharedTemporaryName, &uniqueTemporaryName, &isUniqueTemporaryName};

}  // namespace

std::string ReplacingFile::sharedTemporaryPath(const std::string& target) {
    const std::size_t start = nameStart(target);
    return target.substr(0, start) + sharedTemporaryName(target.substr(start));
}

bool ReplacingFile::open(const char* target, const char* mode) {
    discard();
    if (target == nullptr || mode == nullptr) return false;
    saving = os::openSave(target, kNaming, std::strchr(mode, 'b') == nullptr);
    if (!isOpen()) return false;
    if (!buffer) buffer = std::make_unique_for_overwrite<char[]>(kStreamBufferSize);
    std::setvbuf(saving.stream, buffer.get(), _IOFBF, kStreamBufferSize);
    return true;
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
