#include "paraminfo/ReplacingFile.h"

#include <atomic>
#include <cerrno>

#include "platform/os/Os.h"

namespace korv::paraminfo {

namespace {

// A target that exists must be writable; one that does not yet exist is checked by creating the
// temporary file beside it.
bool targetWritable(const char* target) {
    errno = 0;
    std::FILE* probe = std::fopen(target, "r+b");
    if (probe == nullptr) return errno == ENOENT;
    std::fclose(probe);
    return true;
}

// Unique among the saves of this process (thread id and a counter) and of others (thread ids are
// unique system-wide while the thread lives).
std::string temporaryNameFor(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    return target + ".~" + std::to_string(os::currentThreadId()) + "-" + std::to_string(++counter) + ".tmp";
}

}  // namespace

bool ReplacingFile::open(const char* target, const char* mode) {
    discard();
    if (target == nullptr || mode == nullptr || !targetWritable(target)) return false;
    targetPath = target;
    temporaryPath = temporaryNameFor(targetPath);
    file = std::fopen(temporaryPath.c_str(), mode);
    return file != nullptr;
}

bool ReplacingFile::commit() {
    if (file == nullptr) return false;
    bool complete = std::fflush(file) == 0 && std::ferror(file) == 0;
    complete = std::fclose(file) == 0 && complete;
    file = nullptr;
    if (complete && os::replaceFile(temporaryPath, targetPath)) return true;
    std::remove(temporaryPath.c_str());
    return false;
}

void ReplacingFile::discard() {
    if (file == nullptr) return;
    std::fclose(file);
    file = nullptr;
    std::remove(temporaryPath.c_str());
}

}  // namespace korv::paraminfo
