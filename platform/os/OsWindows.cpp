// Win32 backend of the OS layer: kernel modules, file checks and reads, mutex objects,
// critical sections, events and the performance counter. The atomic save is in AtomicSaveWindows.cpp.

#include <fcntl.h>
#include <intrin.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/os/Os.h"
#include "platform/os/WindowsFiles.h"

namespace korv::os {

// A base name "render" becomes "render.dll", with no prefix added.
std::string libraryFileName(std::string_view baseName) {
    return std::string(baseName) + ".dll";
}

LoadResult loadLibraryFile(const std::string& path) {
    LoadResult result;
    result.module = ::LoadLibraryA(path.c_str());
    if (result.module == nullptr) {
        // Read at once, before systemErrorText or any other call can replace the thread's last
        // error.
        result.errorCode = ::GetLastError();
        result.errorText = systemErrorText(result.errorCode);
    }
    return result;
}

LoadResult loadLibraryByName(std::string_view baseName) {
    // The bare file name goes to LoadLibraryA as is, so the system's own search order alone
    // decides which file loads.
    return loadLibraryFile(libraryFileName(baseName));
}

void* findSymbol(ModuleHandle module, const char* name) {
    if (module == nullptr || name == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(module), name));
}

bool freeLibrary(ModuleHandle module) {
    // False for a null module. Otherwise FreeLibrary drops one reference, and the module unloads
    // only when none is left.
    return module != nullptr && ::FreeLibrary(static_cast<HMODULE>(module)) != 0;
}

std::optional<std::string> moduleFileName(const void* address) {
    HMODULE module = nullptr;
    // FROM_ADDRESS accepts any address inside a module. Without the unchanged-refcount flag the
    // call also adds a reference, which is never released here, so the module stays loaded and
    // callbacks it handed out stay valid.
    if (::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, static_cast<LPCSTR>(address), &module) ==
        0) {
        return std::nullopt;
    }
    std::vector<char> buffer(kPathCapacity);
    DWORD length = ::GetModuleFileNameA(module, buffer.data(), kPathCapacity);
    // GetModuleFileNameA returns the length without the terminator, or the full capacity when it
    // had to cut the path. A result of 32768 therefore means a cut path, and no partial path is
    // returned.
    if (length == 0 || length >= kPathCapacity) {
        return std::nullopt;
    }
    return std::string(buffer.data(), length);
}

std::string_view pathSeparators() {
    // Both slashes separate parts of a path; backslash is the one written.
    return "\\/";
}
char preferredPathSeparator() {
    return '\\';
}

namespace {

bool inDeviceNamespace(const wchar_t* path) {
    const auto separator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    // Each test runs only when the one before passed, so a string shorter than four characters
    // stops at its terminator and is never read past.
    return separator(path[0]) && separator(path[1]) && path[2] == L'.' && separator(path[3]);
}

}  // namespace

std::wstring widePath(const char* path) {
    // With length -1 the count includes the terminator: "a.txt" gives 6, the buffer holds 6 wide
    // characters, and pop_back leaves 5.
    const int length = ::MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
    // A failed conversion gives an empty path, which openDiskFile refuses.
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, path, -1, wide.data(), length);
    wide.pop_back();
    return wide;
}

bool isDevicePath(const std::wstring& path) {
    if (inDeviceNamespace(path.c_str())) return true;
    std::vector<wchar_t> full(kPathCapacity);
    // The full path exposes device names, turning "CON" into "\\.\CON". When the buffer is too
    // small, GetFullPathNameW returns the size it needs rather than a length, hence the upper
    // bound.
    const DWORD length = ::GetFullPathNameW(path.c_str(), kPathCapacity, full.data(), nullptr);
    return length != 0 && length < kPathCapacity && inDeviceNamespace(full.data());
}

bool isDiskFile(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    // FILE_TYPE_DISK rules out consoles, pipes and character devices; the attribute test rules out
    // folders.
    return ::GetFileType(handle) == FILE_TYPE_DISK &&
           ::GetFileInformationByHandle(handle, &information) != 0 &&
           (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::FILE* streamOf(HANDLE handle, int flags, const char* mode) {
    // On success the descriptor owns the handle. On failure the handle is still the caller's, so
    // it is closed here.
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), flags);
    if (fd < 0) {
        ::CloseHandle(handle);
        return nullptr;
    }
    std::FILE* stream = ::_fdopen(fd, mode);
    // Closing the descriptor also closes the handle it owns; on success, fclose on the stream
    // later closes both.
    if (stream == nullptr) ::_close(fd);
    return stream;
}

namespace {

// A disk file opened on `path` with `access`, or INVALID_HANDLE_VALUE.
HANDLE openDiskFile(const std::wstring& path, DWORD access) {
    // Refused before CreateFileW, so no device is ever opened.
    if (path.empty() || isDevicePath(path)) return INVALID_HANDLE_VALUE;
    // OPEN_EXISTING never creates a file. Sharing every mode lets others read, write, rename or
    // delete the file while it is open.
    HANDLE handle = ::CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE && !isDiskFile(handle)) {
        ::CloseHandle(handle);
        return INVALID_HANDLE_VALUE;
    }
    return handle;
}

}  // namespace

std::FILE* openRegularFileForReading(const char* path) {
    if (path == nullptr) return nullptr;
    HANDLE handle = openDiskFile(widePath(path), GENERIC_READ);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    return streamOf(handle, _O_RDONLY | _O_BINARY, "rb");
}

FileRead readRegularFile(const char* path, std::string& text) {
    std::FILE* stream = openRegularFileForReading(path);
    // NotOpened covers null paths, devices, folders and missing files. Failed means the file
    // opened but reading hit an error.
    if (stream == nullptr) return FileRead::NotOpened;
    const bool whole = readWholeFile(stream, text);
    std::fclose(stream);
    return whole ? FileRead::Whole : FileRead::Failed;
}

bool readWholeFile(std::FILE* stream, std::string& text) {
    // Where the stream tells its size, the text is read with one call into room for one byte more,
    // which finds the end at once.
    std::size_t expected = 0;
    if (std::fseek(stream, 0, SEEK_END) == 0) {
        const long end = std::ftell(stream);
        if (end > 0) expected = static_cast<std::size_t>(end);
    }
    // rewind also clears the error indicator, so the final ferror reflects this read alone.
    std::rewind(stream);
    constexpr std::size_t kLeastRoom = 4096;
    // A 10-byte file gets room 4096 and one fread of 10. A 5000-byte file gets room 5001 and one
    // fread of 5000. With no known size the buffer starts at 4096 and doubles each time a read
    // fills it.
    text.resize(std::max(expected + 1, kLeastRoom));
    std::size_t length = 0;
    for (;;) {
        const std::size_t wanted = text.size() - length;
        const std::size_t got = std::fread(text.data() + length, 1, wanted, stream);
        length += got;
        // A short read means end of file or an error; ferror tells them apart. The stream is left
        // at its end.
        if (got < wanted) break;
        text.resize(2 * text.size());
    }
    text.resize(length);
    return std::ferror(stream) == 0;
}

std::optional<std::string> environmentVariable(const char* name) {
    // The C run-time's copy, which putenv keeps current.
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

std::uint32_t currentThreadId() {
    return ::GetCurrentThreadId();
}

std::string systemErrorText(std::uint32_t code) {
    char* text = nullptr;
    DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPSTR>(&text), 0, nullptr);
    std::string result;
    if (length != 0 && text != nullptr) {
        result.assign(text, length);
    }
    if (text != nullptr) {
        ::LocalFree(text);
    }
    // An unknown code gives an empty string.
    return result;
}

std::optional<std::int64_t> counterFrequency() {
    LARGE_INTEGER frequency;
    // A missing counter or a zero frequency gives nullopt, so callers never divide by zero when
    // turning ticks into seconds.
    if (::QueryPerformanceFrequency(&frequency) == 0 || frequency.QuadPart == 0) {
        return std::nullopt;
    }
    return frequency.QuadPart;
}

std::int64_t counterValue() {
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    // Counted at counterFrequency ticks per second: at 10000000 a tick is 100 ns.
    return now.QuadPart;
}

void sleepMilliseconds(std::uint32_t milliseconds) {
    ::Sleep(milliseconds);
}

void cpuPause() {
    // A processor hint for spin loops; the thread keeps running.
    _mm_pause();
}

void yieldThread() {
    ::SwitchToThread();
}

// ---- synchronisation ----

struct NativeMutex {
    // An unnamed kernel mutex owned by a thread, which may wait on it again; each wait needs its
    // own ReleaseMutex.
    HANDLE handle;
};

struct NativeCriticalSection {
    // Held in a heap object so its address stays fixed, since a CRITICAL_SECTION must not be moved
    // or copied.
    CRITICAL_SECTION section;
};

struct NativeEvent {
    HANDLE handle;
};

NativeMutex* createMutex() {
    // FALSE: no thread owns it at creation.
    return new NativeMutex{::CreateMutexA(nullptr, FALSE, nullptr)};
}

void lockMutex(NativeMutex* mutex) {
    ::WaitForSingleObject(mutex->handle, INFINITE);
}
void unlockMutex(NativeMutex* mutex) {
    ::ReleaseMutex(mutex->handle);
}

void closeMutex(NativeMutex* mutex) {
    if (mutex != nullptr) {
        ::CloseHandle(mutex->handle);
        delete mutex;
    }
}

NativeCriticalSection* createCriticalSection() {
    auto* created = new NativeCriticalSection;
    ::InitializeCriticalSection(&created->section);
    return created;
}

void enterCriticalSection(NativeCriticalSection* section) {
    ::EnterCriticalSection(&section->section);
}

bool tryEnterCriticalSection(NativeCriticalSection* section) {
    // Nonzero when taken, also for the thread that already holds it, since critical sections admit
    // their holder again.
    return ::TryEnterCriticalSection(&section->section) != 0;
}

void leaveCriticalSection(NativeCriticalSection* section) {
    ::LeaveCriticalSection(&section->section);
}

void deleteCriticalSection(NativeCriticalSection* section) {
    if (section != nullptr) {
        ::DeleteCriticalSection(&section->section);
        delete section;
    }
}

NativeEvent* createManualResetEvent(bool signalled) {
    // TRUE makes it manual-reset: once set, it stays set and releases every waiter until
    // resetEvent, like the broadcast on POSIX.
    return new NativeEvent{::CreateEventA(nullptr, TRUE, signalled ? TRUE : FALSE, nullptr)};
}

void setEvent(NativeEvent* event) {
    ::SetEvent(event->handle);
}
void resetEvent(NativeEvent* event) {
    ::ResetEvent(event->handle);
}
void waitEvent(NativeEvent* event) {
    ::WaitForSingleObject(event->handle, INFINITE);
}

void closeEvent(NativeEvent* event) {
    if (event != nullptr) {
        ::CloseHandle(event->handle);
        delete event;
    }
}

}  // namespace korv::os
