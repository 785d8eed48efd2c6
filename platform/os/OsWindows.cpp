// Win32 backend of the OS layer: kernel modules, mutex objects, critical sections, events and the
// performance counter.

#include <intrin.h>
#include <windows.h>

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

bool replaceFile(const std::string& from, const std::string& to) {
    return ::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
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
