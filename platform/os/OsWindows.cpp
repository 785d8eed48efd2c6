// Win32 backend of the OS layer: kernel modules, file checks and saves, mutex objects,
// critical sections, events and the performance counter.

#include <intrin.h>
#include <windows.h>
// After windows.h, which it needs.
#include <aclapi.h>
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <vector>

#include "platform/StableHash.h"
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
// The pause before trying again at what another program holds: short at first, then longer, since a
// file held at all is often held for seconds.
constexpr DWORD kFirstRetryMilliseconds = 10;
constexpr DWORD kLongestRetryMilliseconds = 200;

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

// The one deadline of a save's waits, kSaveWaitMilliseconds after it starts. A save waits in one place
// only: for the target it writes in place, or for its turn and the target it replaces.
class SaveDeadline {
public:
    SaveDeadline() : end(::GetTickCount64() + kSaveWaitMilliseconds) {}
    bool passed() const { return ::GetTickCount64() >= end; }
    DWORD remaining() const {
        const ULONGLONG now = ::GetTickCount64();
        return now >= end ? 0 : static_cast<DWORD>(end - now);
    }

private:
    ULONGLONG end;
};

// Pauses between tries, never past the deadline.
class RetryPace {
public:
    void pause(const SaveDeadline& deadline) {
        ::Sleep(std::min(next, deadline.remaining()));
        next = std::min(next * 2, kLongestRetryMilliseconds);
    }

private:
    DWORD next = kFirstRetryMilliseconds;
};

// Opens `path` with `access`, `share` and `disposition`, trying again while another program holds it
// (a save that has just written it in place, say) until `deadline`.
HANDLE openWithinWait(const std::wstring& path, DWORD access, DWORD share, DWORD disposition,
                      const SaveDeadline& deadline) {
    RetryPace pace;
    for (;;) {
        HANDLE handle =
            ::CreateFileW(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_SHARING_VIOLATION ||
            deadline.passed())
            return handle;
        pace.pause(deadline);
    }
}

std::wstring fullPath(const std::wstring& path) {
    std::vector<wchar_t> full(kModulePathCapacity);
    const DWORD length = ::GetFullPathNameW(path.c_str(), kModulePathCapacity, full.data(), nullptr);
    return length != 0 && length < kModulePathCapacity ? std::wstring(full.data(), length) : path;
}

std::FILE* writeStream(HANDLE handle, bool textMode) {
    return textMode ? streamOf(handle, _O_WRONLY | _O_TEXT, "w")
                    : streamOf(handle, _O_WRONLY | _O_BINARY, "wb");
}

// Marks the open file to be removed when its last handle closes, or clears the mark; a process that
// ends before its save is committed leaves no file behind.
bool removeOnClose(HANDLE handle, bool remove) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = remove ? TRUE : FALSE;
    return ::SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

// The target itself, emptied for writing, as an open with "w" would; it admits no other writer, so
// that two saves that write it in place never mix.
SaveFile openInPlace(const std::wstring& target, bool textMode, const SaveDeadline& deadline) {
    HANDLE handle = openWithinWait(target, GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING, deadline);
    if (handle == INVALID_HANDLE_VALUE) return {};
    if (!isDiskFile(handle) || ::SetEndOfFile(handle) == 0) {
        ::CloseHandle(handle);
        return {};
    }
    return {writeStream(handle, textMode), std::string()};
}

// A failed replacement that another save or a reader holding the target for a moment explains.
bool replacementMayFollow(DWORD error) {
    switch (error) {
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_UNABLE_TO_REMOVE_REPLACED:
        case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
        case ERROR_ALREADY_EXISTS:
        case ERROR_FILE_EXISTS:
            return true;
        default:
            return false;
    }
}

std::wstring hexText(std::uint64_t value) {
    wchar_t text[17];
    std::swprintf(text, 17, L"%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The volume and file index of what `path` names (a folder too), as text; nothing when it cannot be
// opened.
std::optional<std::wstring> identityOf(const std::wstring& path) {
    HANDLE handle = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = ::GetFileInformationByHandle(handle, &information) != 0;
    ::CloseHandle(handle);
    if (!known) return std::nullopt;
    return hexText(information.dwVolumeSerialNumber) + L"-" +
           hexText((static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) |
                   information.nFileIndexLow);
}

std::size_t nameStart(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? 0 : separator + 1;
}

// A name in one case, as the file system compares names; the system's own mapping, which needs no
// window library.
std::wstring foldedName(std::wstring name) {
    if (!name.empty())
        ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, name.c_str(), static_cast<int>(name.size()),
                        name.data(), static_cast<int>(name.size()), nullptr, nullptr, 0);
    return name;
}

// What names the turn of a replacement of `target` (a full path): the file that stands there, so that
// every name of it (another drive letter for its folder, the \\?\ form, another case) takes one turn;
// where none stands, its folder and its name.
std::wstring turnKey(const std::wstring& target) {
    if (const std::optional<std::wstring> file = identityOf(target)) return L"file-" + *file;
    const std::size_t start = nameStart(target);
    const std::wstring name = hexText(platform::stableHash<std::uint16_t>(foldedName(target.substr(start))));
    if (const std::optional<std::wstring> folder = identityOf(target.substr(0, start)))
        return L"name-" + *folder + L"-" + name;
    return L"path-" + hexText(platform::stableHash<std::uint16_t>(foldedName(target)));
}

// The replacements of one target, one at a time: a replacement moves the old file aside before the new
// one takes its name, and two that overlap can fail or leave the old file behind.
class ReplacementTurn {
public:
    ReplacementTurn(const std::wstring& key, const SaveDeadline& deadline) {
        mutex = ::CreateMutexW(nullptr, FALSE, (L"Local\\korv-save-" + key).c_str());
        const DWORD waited =
            mutex != nullptr ? ::WaitForSingleObject(mutex, deadline.remaining()) : WAIT_FAILED;
        owned = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    }
    ~ReplacementTurn() {
        if (owned) ::ReleaseMutex(mutex);
        if (mutex != nullptr) ::CloseHandle(mutex);
    }
    ReplacementTurn(const ReplacementTurn&) = delete;
    ReplacementTurn& operator=(const ReplacementTurn&) = delete;

    bool taken() const { return owned; }

private:
    HANDLE mutex = nullptr;
    bool owned = false;
};

// A name that the system's replacement may give the replaced file when it moves it aside: "rf", one
// to four hexadecimal digits, ".tmp" (wine's ReplaceFileW makes it with GetTempFileNameW and leaves it
// when the move fails).
bool replacementLeftoverName(const std::wstring& name) {
    const std::size_t digits = name.size() - std::wcslen(L"rf.tmp");
    if (name.size() <= std::wcslen(L"rf.tmp") || digits > 4 || ::_wcsnicmp(name.c_str(), L"rf", 2) != 0 ||
        ::_wcsicmp(name.c_str() + 2 + digits, L".tmp") != 0)
        return false;
    return std::all_of(name.begin() + 2, name.begin() + 2 + static_cast<std::ptrdiff_t>(digits),
                       [](wchar_t c) { return std::iswxdigit(c) != 0; });
}

// The empty files of such names in `folder`, by name.
std::vector<std::wstring> emptyReplacementLeftovers(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    HANDLE search = ::FindFirstFileExW((folder + L"rf*.tmp").c_str(), FindExInfoBasic, &found,
                                       FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && found.nFileSizeHigh == 0 &&
            found.nFileSizeLow == 0 && replacementLeftoverName(found.cFileName))
            names.emplace_back(found.cFileName);
    } while (::FindNextFileW(search, &found) != 0);
    ::FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

enum class Replacement { done, held, failed };

// One try at giving `source` the name `target`.
Replacement replaceOnce(const std::wstring& source, const std::wstring& target) {
    // A program that holds the target and does not share its deletion (a C run-time's fopen, say) makes
    // every replacement fail: it is waited for without trying one, which could leave a file behind.
    HANDLE probe = ::CreateFileW(target.c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        ::CloseHandle(probe);
    } else if (::GetLastError() == ERROR_SHARING_VIOLATION) {
        return Replacement::held;
    }
    const std::wstring folder = target.substr(0, nameStart(target));
    const std::vector<std::wstring> before = emptyReplacementLeftovers(folder);
    if (::ReplaceFileW(target.c_str(), source.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                       nullptr) != 0)
        return Replacement::done;
    DWORD error = ::GetLastError();
    // What the failed replacement left beside the target goes: the empty files it made.
    for (const std::wstring& name : emptyReplacementLeftovers(folder)) {
        if (!std::binary_search(before.begin(), before.end(), name)) ::DeleteFileW((folder + name).c_str());
    }
    if (error == ERROR_FILE_NOT_FOUND) {
        if (::MoveFileExW(source.c_str(), target.c_str(), 0) != 0) return Replacement::done;
        error = ::GetLastError();
    }
    return replacementMayFollow(error) ? Replacement::held : Replacement::failed;
}

// An existing target is replaced so that it keeps its attributes, streams and access list; a new one
// is moved into place. The turn and the target are waited for until one deadline; a turn held that
// long (a stopped process) is waited for no longer: the replacement is tried once without it.
bool replaceTarget(const std::wstring& from, const std::wstring& to) {
    const std::wstring source = fullPath(from);
    const std::wstring target = fullPath(to);
    const SaveDeadline deadline;
    RetryPace pace;
    for (;;) {
        {
            const std::wstring key = turnKey(target);
            const ReplacementTurn turn(key, deadline);
            // Another save replaced the file while this one waited: the turn of the file there now counts.
            if (turn.taken() && !deadline.passed() && turnKey(target) != key) continue;
            const Replacement outcome = replaceOnce(source, target);
            if (outcome == Replacement::done) return true;
            if (outcome == Replacement::failed || deadline.passed()) return false;
        }
        pace.pause(deadline);
    }
}

}  // namespace

std::FILE* openRegularFileForReading(const char* path) {
    if (path == nullptr) return nullptr;
    HANDLE handle = openDiskFile(widePath(path), GENERIC_READ);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    return streamOf(handle, _O_RDONLY | _O_BINARY, "rb");
}

std::optional<std::string> replacedFilePath(const std::string& path) {
    const std::wstring wide = widePath(path.c_str());
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        if (::GetLastError() == ERROR_CANT_RESOLVE_FILENAME) return std::nullopt;
        return path;
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return path;
    HANDLE handle = ::CreateFileW(wide.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        if (::GetLastError() == ERROR_CANT_RESOLVE_FILENAME) return std::nullopt;
        return path;
    }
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
    HANDLE handle = ::CreateFileW(wide.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        if (::GetLastError() != ERROR_SHARING_VIOLATION) return ::GetLastError() == ERROR_FILE_NOT_FOUND;
        // Held by a program that admits no other writer (a save writing it in place, say): its
        // attributes tell, without a wait; the save waits for it once, within its one deadline.
        handle = ::CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) return false;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool writable = isDiskFile(handle) && ::GetFileInformationByHandle(handle, &information) != 0 &&
                          (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0;
    ::CloseHandle(handle);
    return writable;
}

SaveFile openSave(const std::string& target, const TemporaryNames& names, bool textMode) {
    // The unique name only: the replacement needs the file closed, and a shared name would let another
    // save take it over in that moment.
    const SaveDeadline deadline;
    const std::wstring wideTarget = widePath(target.c_str());
    const std::wstring temporary = widePath(names.unique.c_str());
    HANDLE handle = ::CreateFileW(temporary.c_str(), GENERIC_WRITE | DELETE | WRITE_DAC, 0, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A folder this user may not write: the target is the only file left to write.
    const bool folderRefused = handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_ACCESS_DENIED;
    const bool exists = ::GetFileAttributesW(wideTarget.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (handle == INVALID_HANDLE_VALUE) {
        return exists && folderRefused ? openInPlace(wideTarget, textMode, deadline) : SaveFile{};
    }
    removeOnClose(handle, true);
    if (exists) copyAccessList(wideTarget, handle);
    return {writeStream(handle, textMode), names.unique};
}

bool commitSave(SaveFile& file, const std::string& target) {
    if (file.stream == nullptr) return false;
    const bool replacing = !file.temporaryPath.empty();
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(file.stream)));
    // The data are on the disk, and every error writing them shows, before the file takes the name; a
    // new file that fails here goes with its handle.
    bool done = std::fflush(file.stream) == 0 && std::ferror(file.stream) == 0 &&
                ::FlushFileBuffers(handle) != 0 && (!replacing || removeOnClose(handle, false));
    done = std::fclose(file.stream) == 0 && done;
    if (replacing) {
        const std::wstring temporary = widePath(file.temporaryPath.c_str());
        done = done && replaceTarget(temporary, widePath(target.c_str()));
        if (!done) ::DeleteFileW(temporary.c_str());
    }
    file = SaveFile{};
    return done;
}

void discardSave(SaveFile& file) {
    if (file.stream == nullptr) return;
    // The file goes with its handle.
    std::fclose(file.stream);
    if (!file.temporaryPath.empty()) ::DeleteFileW(widePath(file.temporaryPath.c_str()).c_str());
    file = SaveFile{};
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
