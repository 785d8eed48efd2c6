// POSIX backend of the OS layer: dlopen, file checks and reads, pthread primitives,
// clock_gettime. The atomic save is in AtomicSavePosix.cpp.

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <link.h>
#include <pthread.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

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

bool isRegularFile(const char* path) {
    struct stat status {};
    return ::stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

// A descriptor of `path` open for reading, or -1, only where it names a regular file: checked before
// the open, so that no device sees one, and again on the open file, whose size goes to `size`.
int openRegularReadOnly(const char* path, std::size_t& size) {
    if (path == nullptr || !isRegularFile(path)) return -1;
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat status {};
    // The open set no status flag but O_NONBLOCK (the others it names are not status flags), so
    // clearing all of them clears that one alone.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
        ::close(fd);
        return -1;
    }
    size = status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : 0;
    return fd;
}

// The file behind `fd` from its start, into room for its `expected` size and one byte more: a short
// read at or past that size is its end. Reads at an offset need no seek and leave the descriptor's
// position alone.
bool readFromStart(int fd, std::size_t expected, std::string& text) {
    constexpr std::size_t kLeastRoom = 4096;
    text.resize(std::max(expected + 1, kLeastRoom));
    std::size_t length = 0;
    for (;;) {
        const std::size_t wanted = text.size() - length;
        const ssize_t got = ::pread(fd, text.data() + length, wanted, static_cast<off_t>(length));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            text.resize(length);
            return got == 0;
        }
        length += static_cast<std::size_t>(got);
        // A file that tells no size (one of the system's own) ends only where a read gives nothing.
        if (static_cast<std::size_t>(got) < wanted && expected > 0 && length >= expected) break;
        if (length == text.size()) text.resize(2 * text.size());
    }
    text.resize(length);
    return true;
}

}  // namespace

std::FILE* openRegularFileForReading(const char* path) {
    std::size_t size = 0;
    const int fd = openRegularReadOnly(path, size);
    if (fd < 0) return nullptr;
    std::FILE* stream = ::fdopen(fd, "rb");
    if (stream == nullptr) ::close(fd);
    return stream;
}

FileRead readRegularFile(const char* path, std::string& text) {
    std::size_t size = 0;
    const int fd = openRegularReadOnly(path, size);
    if (fd < 0) return FileRead::NotOpened;
    const bool whole = readFromStart(fd, size, text);
    ::close(fd);
    return whole ? FileRead::Whole : FileRead::Failed;
}

bool readWholeFile(std::FILE* stream, std::string& text) {
    // Written data reach the file first.
    std::fflush(stream);
    const int fd = ::fileno(stream);
    struct stat status {};
    const bool sized = ::fstat(fd, &status) == 0 && status.st_size > 0;
    return readFromStart(fd, sized ? static_cast<std::size_t>(status.st_size) : 0, text);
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
