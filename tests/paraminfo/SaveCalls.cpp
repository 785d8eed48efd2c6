#include "SaveCalls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>

namespace saveCalls {

bool recording = false;
std::vector<std::string> made;
bool failingSync = false;
std::function<void(const std::string& call)> before;

namespace {

// Only the fd calls pass a real descriptor. With one whose fstat succeeds, the permission bits
// follow as three octal digits, so mode 0100600 gives "fchmod 600". fsync and renameat pass -1 and
// are noted by name alone.
void record(const char* call, int fd) {
    if (!recording) return;
    std::string entry = call;
    struct stat status {};
    if (fd >= 0 && ::fstat(fd, &status) == 0) {
        char rights[8];
        std::snprintf(rights, sizeof rights, " %03o", static_cast<unsigned>(status.st_mode & 07777));
        entry += rights;
    }
    made.push_back(entry);
}

void announce(const char* call) {
    if (before) before(call);
}

template <typename Function>
Function systemCall(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace
}  // namespace saveCalls

extern "C" int openat(int folder, const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        // The mode argument exists only with O_CREAT. It is read as int because variadic arguments
        // narrower than int are promoted.
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    // Folders opened to find a name are no step of the save on a file.
    if ((flags & (O_PATH | O_DIRECTORY)) == 0)
        saveCalls::announce((flags & O_CREAT) != 0 ? "create" : "open");
    // The function is resolved once, on first use. The mode is forwarded even when 0, where the
    // system ignores it.
    static const auto call = saveCalls::systemCall<int (*)(int, const char*, int, ...)>("openat");
    return call(folder, path, flags, mode);
}

extern "C" int flock(int fd, int operation) noexcept {
    saveCalls::announce("flock");
    static const auto call = saveCalls::systemCall<int (*)(int, int)>("flock");
    return call(fd, operation);
}

extern "C" int fchown(int fd, uid_t owner, gid_t group) noexcept {
    saveCalls::announce("fchown");
    saveCalls::record("fchown", fd);
    static const auto call = saveCalls::systemCall<int (*)(int, uid_t, gid_t)>("fchown");
    return call(fd, owner, group);
}

extern "C" int fchmod(int fd, mode_t mode) noexcept {
    saveCalls::announce("fchmod");
    saveCalls::record("fchmod", fd);
    static const auto call = saveCalls::systemCall<int (*)(int, mode_t)>("fchmod");
    return call(fd, mode);
}

extern "C" int fsync(int fd) {
    saveCalls::announce("fsync");
    saveCalls::record("fsync", -1);
    // It returns before the real sync, so in this case the data is never synced, and errno reads
    // as a real I/O failure would.
    if (saveCalls::failingSync) {
        errno = EIO;
        return -1;
    }
    static const auto call = saveCalls::systemCall<int (*)(int)>("fsync");
    return call(fd);
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    saveCalls::announce("renameat");
    saveCalls::record("renameat", -1);
    static const auto call = saveCalls::systemCall<int (*)(int, const char*, int, const char*)>("renameat");
    return call(fromFolder, from, toFolder, to);
}
