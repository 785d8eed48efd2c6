// POSIX backend of the OS layer: dlopen, file checks and held temporary files, pthread primitives,
// clock_gettime.

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <link.h>
#include <pthread.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/os/Os.h"

namespace korv::os {

namespace {

// dlopen reports no error number, only a text; failed loads carry this code.
constexpr std::uint32_t kLoadFailedCode = 1;

std::optional<std::string> realPath(const char* path) {
    char resolved[PATH_MAX];
    if (path == nullptr || ::realpath(path, resolved) == nullptr) {
        return std::nullopt;
    }
    return std::string(resolved);
}

}  // namespace

std::string libraryFileName(std::string_view baseName) {
    return "lib" + std::string(baseName) + ".so";
}

LoadResult loadLibraryFile(const std::string& path) {
    LoadResult result;
    result.module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (result.module == nullptr) {
        const char* text = ::dlerror();
        result.errorCode = kLoadFailedCode;
        result.errorText = text != nullptr ? text : "";
    }
    return result;
}

LoadResult loadLibraryByName(std::string_view baseName) {
    const std::string fileName = libraryFileName(baseName);
    LoadResult result = loadLibraryFile(fileName);
    if (result.module != nullptr) {
        return result;
    }
    // The loader searches the calling module's own folder ($ORIGIN) only when it knows the caller;
    // an interposed dlopen (sanitizer run-times) hides it, so that folder is tried explicitly.
    const std::optional<std::string> ownFile =
        moduleFileName(reinterpret_cast<const void*>(&loadLibraryByName));
    if (!ownFile) {
        return result;
    }
    const std::string folder = ownFile->substr(0, ownFile->find_last_of('/') + 1);
    LoadResult besideCaller = loadLibraryFile(folder + fileName);
    return besideCaller.module != nullptr ? besideCaller : result;
}

void* findSymbol(ModuleHandle module, const char* name) {
    if (module == nullptr || name == nullptr) {
        return nullptr;
    }
    return ::dlsym(module, name);
}

bool freeLibrary(ModuleHandle module) {
    return module != nullptr && ::dlclose(module) == 0;
}

std::optional<std::string> moduleFileName(const void* address) {
    Dl_info info{};
    link_map* map = nullptr;
    if (::dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) {
        return std::nullopt;
    }
    // The main program has an empty name in its link map; its file is /proc/self/exe.
    if (map == nullptr || map->l_name == nullptr || map->l_name[0] == '\0') {
        return realPath("/proc/self/exe");
    }
    // Pinned as on Windows: callbacks that this module hands to other libraries stay valid.
    ::dlopen(map->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return realPath(map->l_name);
}

std::string_view pathSeparators() {
    return "/";
}
char preferredPathSeparator() {
    return '/';
}

namespace {

// Links chained deeper than this are taken as a loop, as the kernel does.
constexpr int kMaxLinkDepth = 40;
constexpr mode_t kPermissionBits = 0777;

bool isRegularFile(const char* path) {
    struct stat status {};
    return ::stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

// The text of the link at `path`, resolved against the link's folder when it is relative.
std::optional<std::string> linkTarget(const std::string& path) {
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    const std::size_t slash = path.find_last_of('/');
    if (target.front() == '/' || slash == std::string::npos) return target;
    return path.substr(0, slash + 1) + target;
}

// True while `fd` is still the file that `path` names: a save that held it may have moved it away.
bool stillNamed(int fd, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// A save of the same target that holds its temporary file longer than this (a stopped process) makes
// the waiting save fail rather than hang its host.
constexpr int kHeldTemporaryWaitMilliseconds = 5000;

// Takes the exclusive lock of `fd`, waiting at most kHeldTemporaryWaitMilliseconds for its holder.
bool lockWithinWait(int fd) {
    for (int waited = 0;; ++waited) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK || waited >= kHeldTemporaryWaitMilliseconds) return false;
        timespec millisecond{0, 1000000L};
        ::nanosleep(&millisecond, nullptr);
    }
}

// Creates `path` anew and takes its lock; -1 when it cannot. A file already standing there is held by
// a running save (waited for, then created again) or left by a killed one (removed, then created).
int createLocked(const std::string& path) {
    for (;;) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        const bool created = fd >= 0;
        if (!created) {
            if (errno != EEXIST) return -1;
            fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
            if (fd < 0) {
                if (errno == ENOENT) continue;
                return -1;
            }
        }
        if (!lockWithinWait(fd)) {
            ::close(fd);
            return -1;
        }
        if (!stillNamed(fd, path)) {
            ::close(fd);
            continue;
        }
        if (created) return fd;
        ::unlink(path.c_str());
        ::close(fd);
    }
}

}  // namespace

std::FILE* openRegularFileForReading(const char* path) {
    // Checked before the open, so that no device sees one, and again on the open file.
    if (path == nullptr || !isRegularFile(path)) return nullptr;
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* stream = ::fdopen(fd, "rb");
    if (stream == nullptr) ::close(fd);
    return stream;
}

std::string replacedFilePath(const std::string& path) {
    std::string current = path;
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
        const std::optional<std::string> target = linkTarget(current);
        if (!target) return current;
        current = *target;
    }
    return current;
}

bool replaceableTarget(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return errno == ENOENT;
    if (!S_ISREG(status.st_mode)) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::FILE* createHeldTemporaryFile(const std::string& path, const std::string& model, bool) {
    const int fd = createLocked(path);
    if (fd < 0) return nullptr;
    struct stat status {};
    const bool modelled = ::stat(model.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    std::FILE* stream = nullptr;
    if (!modelled || ::fchmod(fd, status.st_mode & kPermissionBits) == 0) stream = ::fdopen(fd, "w");
    if (stream == nullptr) {
        ::unlink(path.c_str());
        ::close(fd);
    }
    return stream;
}

bool replaceFile(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

std::optional<std::string> environmentVariable(const char* name) {
    const char* value = ::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

std::uint32_t currentThreadId() {
    return static_cast<std::uint32_t>(::syscall(SYS_gettid));
}

std::string systemErrorText(std::uint32_t code) {
    char buffer[256] = {};
    // The GNU form may return a static text instead of filling the buffer.
    const char* text = ::strerror_r(static_cast<int>(code), buffer, sizeof buffer);
    return text != nullptr ? std::string(text) : std::string();
}

std::optional<std::int64_t> counterFrequency() {
    return 1000000000LL;
}

std::int64_t counterValue() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void sleepMilliseconds(std::uint32_t milliseconds) {
    timespec span{static_cast<time_t>(milliseconds / 1000),
                  static_cast<long>(milliseconds % 1000) * 1000000L};
    while (::nanosleep(&span, &span) != 0 && errno == EINTR) {
    }
}

void cpuPause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

void yieldThread() {
    ::sched_yield();
}

// ---- synchronisation ----

struct NativeMutex {
    pthread_mutex_t mutex;
};

struct NativeCriticalSection {
    pthread_mutex_t mutex;
};

struct NativeEvent {
    pthread_mutex_t mutex;
    pthread_cond_t changed;
    bool signalled;
};

namespace {

void initRecursive(pthread_mutex_t* mutex) {
    pthread_mutexattr_t attributes;
    ::pthread_mutexattr_init(&attributes);
    ::pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    ::pthread_mutex_init(mutex, &attributes);
    ::pthread_mutexattr_destroy(&attributes);
}

}  // namespace

NativeMutex* createMutex() {
    auto* created = new NativeMutex;
    initRecursive(&created->mutex);
    return created;
}

void lockMutex(NativeMutex* mutex) {
    ::pthread_mutex_lock(&mutex->mutex);
}
void unlockMutex(NativeMutex* mutex) {
    ::pthread_mutex_unlock(&mutex->mutex);
}

void closeMutex(NativeMutex* mutex) {
    if (mutex != nullptr) {
        ::pthread_mutex_destroy(&mutex->mutex);
        delete mutex;
    }
}

NativeCriticalSection* createCriticalSection() {
    auto* created = new NativeCriticalSection;
    initRecursive(&created->mutex);
    return created;
}

void enterCriticalSection(NativeCriticalSection* section) {
    ::pthread_mutex_lock(&section->mutex);
}

bool tryEnterCriticalSection(NativeCriticalSection* section) {
    return ::pthread_mutex_trylock(&section->mutex) == 0;
}

void leaveCriticalSection(NativeCriticalSection* section) {
    ::pthread_mutex_unlock(&section->mutex);
}

void deleteCriticalSection(NativeCriticalSection* section) {
    if (section != nullptr) {
        ::pthread_mutex_destroy(&section->mutex);
        delete section;
    }
}

NativeEvent* createManualResetEvent(bool signalled) {
    auto* created = new NativeEvent;
    ::pthread_mutex_init(&created->mutex, nullptr);
    ::pthread_cond_init(&created->changed, nullptr);
    created->signalled = signalled;
    return created;
}

void setEvent(NativeEvent* event) {
    ::pthread_mutex_lock(&event->mutex);
    event->signalled = true;
    ::pthread_cond_broadcast(&event->changed);
    ::pthread_mutex_unlock(&event->mutex);
}

void resetEvent(NativeEvent* event) {
    ::pthread_mutex_lock(&event->mutex);
    event->signalled = false;
    ::pthread_mutex_unlock(&event->mutex);
}

void waitEvent(NativeEvent* event) {
    ::pthread_mutex_lock(&event->mutex);
    while (!event->signalled) {
        ::pthread_cond_wait(&event->changed, &event->mutex);
    }
    ::pthread_mutex_unlock(&event->mutex);
}

void closeEvent(NativeEvent* event) {
    if (event != nullptr) {
        ::pthread_cond_destroy(&event->changed);
        ::pthread_mutex_destroy(&event->mutex);
        delete event;
    }
}

}  // namespace korv::os
