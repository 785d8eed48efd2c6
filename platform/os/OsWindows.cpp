// Win32 backend of the OS layer: kernel modules, file checks and held temporary files, mutex objects,
// critical sections, events and the performance counter.

#include <intrin.h>
#include <windows.h>
// After windows.h, which it needs.
#include <aclapi.h>
#include <fcntl.h>
#include <io.h>

#include <cstdlib>
#include <vector>

#include "platform/os/Os.h"

namespace korv::os {

namespace {

// Long module paths fit; the caller decides what length it accepts.
constexpr DWORD kModulePathCapacity = 32768;

}  // namespace

std::string libraryFileName(std::string_view baseName) {
    return std::string(baseName) + ".dll";
}

LoadResult loadLibraryFile(const std::string& path) {
    LoadResult result;
    result.module = ::LoadLibraryA(path.c_str());
    if (result.module == nullptr) {
        result.errorCode = ::GetLastError();
        result.errorText = systemErrorText(result.errorCode);
    }
    return result;
}

LoadResult loadLibraryByName(std::string_view baseName) {
    return loadLibraryFile(libraryFileName(baseName));
}

void* findSymbol(ModuleHandle module, const char* name) {
    if (module == nullptr || name == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(module), name));
}

bool freeLibrary(ModuleHandle module) {
    return module != nullptr && ::FreeLibrary(static_cast<HMODULE>(module)) != 0;
}

std::optional<std::string> moduleFileName(const void* address) {
    HMODULE module = nullptr;
    if (::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, static_cast<LPCSTR>(address), &module) ==
        0) {
        return std::nullopt;
    }
    std::vector<char> buffer(kModulePathCapacity);
    DWORD length = ::GetModuleFileNameA(module, buffer.data(), kModulePathCapacity);
    if (length == 0 || length >= kModulePathCapacity) {
        return std::nullopt;
    }
    return std::string(buffer.data(), length);
}

std::string_view pathSeparators() {
    return "\\/";
}
char preferredPathSeparator() {
    return '\\';
}

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kHeldRetryMilliseconds = 1;
constexpr DWORD kHeldTargetWait = 5000;  // milliseconds

// A path as the A functions read it (the ANSI code page), for the W functions, which take paths
// longer than MAX_PATH as the C run-time does.
std::wstring widePath(const char* path) {
    const int length = ::MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, path, -1, wide.data(), length);
    wide.pop_back();
    return wide;
}

std::string narrowPath(const std::wstring& path) {
    const int length = ::WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return std::string();
    std::string narrow(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, narrow.data(), length, nullptr, nullptr);
    narrow.pop_back();
    return narrow;
}

bool inDeviceNamespace(const wchar_t* path) {
    const auto separator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    return separator(path[0]) && separator(path[1]) && path[2] == L'.' && separator(path[3]);
}

// A path in the device namespace ("\\.\COM1", "//./PhysicalDrive0") or a device name ("CON",
// "nul.tcf", which the full path shows as "\\.\CON") names no file on a disk; it is refused
// before any open, which a device could take as a request.
bool isDevicePath(const std::wstring& path) {
    if (inDeviceNamespace(path.c_str())) return true;
    std::vector<wchar_t> full(kModulePathCapacity);
    const DWORD length = ::GetFullPathNameW(path.c_str(), kModulePathCapacity, full.data(), nullptr);
    return length != 0 && length < kModulePathCapacity && inDeviceNamespace(full.data());
}

bool isDiskFile(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    return ::GetFileType(handle) == FILE_TYPE_DISK &&
           ::GetFileInformationByHandle(handle, &information) != 0 &&
           (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// A disk file opened on `path` with `access`, or INVALID_HANDLE_VALUE.
HANDLE openDiskFile(const std::wstring& path, DWORD access) {
    if (path.empty() || isDevicePath(path)) return INVALID_HANDLE_VALUE;
    HANDLE handle = ::CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE && !isDiskFile(handle)) {
        ::CloseHandle(handle);
        return INVALID_HANDLE_VALUE;
    }
    return handle;
}

std::FILE* streamOf(HANDLE handle, int flags, const char* mode) {
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), flags);
    if (fd < 0) {
        ::CloseHandle(handle);
        return nullptr;
    }
    std::FILE* stream = ::_fdopen(fd, mode);
    if (stream == nullptr) ::_close(fd);
    return stream;
}

// The access list of the file at `model` carried over to the open file; a model without one, or a
// system that keeps none, leaves the new file's own.
void copyAccessList(const std::wstring& model, HANDLE handle) {
    PACL list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoW(model.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                &list, nullptr, &descriptor) != ERROR_SUCCESS) {
        return;
    }
    ::SetSecurityInfo(handle, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, list, nullptr);
    ::LocalFree(descriptor);
}

}  // namespace

std::FILE* openRegularFileForReading(const char* path) {
    if (path == nullptr) return nullptr;
    HANDLE handle = openDiskFile(widePath(path), GENERIC_READ);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    return streamOf(handle, _O_RDONLY | _O_BINARY, "rb");
}

std::string replacedFilePath(const std::string& path) {
    const std::wstring wide = widePath(path.c_str());
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return path;
    HANDLE handle = ::CreateFileW(wide.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return path;
    std::vector<wchar_t> buffer(kModulePathCapacity);
    const DWORD length = ::GetFinalPathNameByHandleW(handle, buffer.data(), kModulePathCapacity,
                                                     FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    ::CloseHandle(handle);
    if (length == 0 || length >= kModulePathCapacity) return path;
    return narrowPath(std::wstring(buffer.data(), length));
}

bool replaceableTarget(const std::string& path) {
    const std::wstring wide = widePath(path.c_str());
    if (wide.empty() || isDevicePath(wide)) return false;
    // A file that another save has just moved into place is held until that save closes it.
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (DWORD waited = 0;; waited += kHeldRetryMilliseconds) {
        handle = ::CreateFileW(wide.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_SHARING_VIOLATION ||
            waited >= kHeldTargetWait)
            break;
        ::Sleep(kHeldRetryMilliseconds);
    }
    if (handle == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_FILE_NOT_FOUND;
    const bool disk = isDiskFile(handle);
    ::CloseHandle(handle);
    return disk;
}

std::FILE* createHeldTemporaryFile(const std::string& path, const std::string& model, bool textMode) {
    // Shared for deletion only, so that it can be moved into place while it is held; a running save's
    // file refuses the open until that save is done.
    const std::wstring wide = widePath(path.c_str());
    const std::wstring wideModel = widePath(model.c_str());
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (;;) {
        handle = ::CreateFileW(wide.c_str(), GENERIC_WRITE | WRITE_DAC, FILE_SHARE_DELETE, nullptr,
                               CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_SHARING_VIOLATION) break;
        ::Sleep(kHeldRetryMilliseconds);
    }
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    if (::GetFileAttributesW(wideModel.c_str()) != INVALID_FILE_ATTRIBUTES) copyAccessList(wideModel, handle);
    std::FILE* stream =
        textMode ? streamOf(handle, _O_WRONLY | _O_TEXT, "w") : streamOf(handle, _O_WRONLY | _O_BINARY, "wb");
    if (stream == nullptr) ::DeleteFileW(wide.c_str());
    return stream;
}

bool replaceFile(const std::string& from, const std::string& to) {
    const std::wstring source = widePath(from.c_str());
    const std::wstring target = widePath(to.c_str());
    // A target that another save has just moved into place is held until that save closes it, a
    // moment later: the move is tried again for a while before it counts as failed.
    for (DWORD waited = 0;; waited += kHeldRetryMilliseconds) {
        if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) != 0) return true;
        const DWORD error = ::GetLastError();
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || waited >= kHeldTargetWait)
            return false;
        ::Sleep(kHeldRetryMilliseconds);
    }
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
    return result;
}

std::optional<std::int64_t> counterFrequency() {
    LARGE_INTEGER frequency;
    if (::QueryPerformanceFrequency(&frequency) == 0 || frequency.QuadPart == 0) {
        return std::nullopt;
    }
    return frequency.QuadPart;
}

std::int64_t counterValue() {
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return now.QuadPart;
}

void sleepMilliseconds(std::uint32_t milliseconds) {
    ::Sleep(milliseconds);
}

void cpuPause() {
    _mm_pause();
}

void yieldThread() {
    ::SwitchToThread();
}

// ---- synchronisation ----

struct NativeMutex {
    HANDLE handle;
};

struct NativeCriticalSection {
    CRITICAL_SECTION section;
};

struct NativeEvent {
    HANDLE handle;
};

NativeMutex* createMutex() {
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
