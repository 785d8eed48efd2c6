// Win32 backend of the atomic save: a new file beside the target, made with the target's access list
// and marked for removal until it is renamed over the target through its handle.

#include <windows.h>
// After windows.h, which it needs.
#include <aclapi.h>
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Os.h"
#include "platform/os/WindowsFiles.h"

namespace korv::os {

namespace {

// The pause before trying again at what another program holds: short at first, then longer, since a
// file held at all is often held for seconds.
constexpr DWORD kFirstRetryMilliseconds = 10;
constexpr DWORD kLongestRetryMilliseconds = 200;
constexpr std::size_t kStreamCopyBytes = 64 * 1024;

std::string narrowPath(const std::wstring& path) {
    const int length = ::WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return std::string();
    std::string narrow(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, narrow.data(), length, nullptr, nullptr);
    narrow.pop_back();
    return narrow;
}

// The owner and group of the file at `model` given to the open file, where the system lets the saver
// give them.
void copyOwner(const std::wstring& model, HANDLE handle) {
    constexpr SECURITY_INFORMATION kOwner = OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION;
    PSID owner = nullptr;
    PSID group = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoW(model.c_str(), SE_FILE_OBJECT, kOwner, &owner, &group, nullptr, nullptr,
                                &descriptor) != ERROR_SUCCESS) {
        return;
    }
    ::SetSecurityInfo(handle, SE_FILE_OBJECT, kOwner, owner, group, nullptr, nullptr);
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
    std::vector<wchar_t> full(kPathCapacity);
    const DWORD length = ::GetFullPathNameW(path.c_str(), kPathCapacity, full.data(), nullptr);
    return length != 0 && length < kPathCapacity ? std::wstring(full.data(), length) : path;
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
    return {writeStream(handle, textMode), std::string(), std::string(), -1};
}

// A failed rename that another program holding the target for a moment explains.
bool renameMayFollow(DWORD error) {
    switch (error) {
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return true;
        default:
            return false;
    }
}

std::size_t nameStart(const std::string& path) {
    const std::size_t separator = path.find_last_of("\\/:");
    return separator == std::string::npos ? 0 : separator + 1;
}

// The attributes that a file's owner may give it; a replaced file that may be saved is not read-only.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                  FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_TEMPORARY;

// The replaced file's attributes and creation time given to the new file, as a replacement in place
// would keep them; the times of the last write and access are the new file's own.
void copyAttributesAndCreationTime(const std::wstring& model, HANDLE handle) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (::GetFileAttributesExW(model.c_str(), GetFileExInfoStandard, &data) == 0) return;
    FILE_BASIC_INFO basic{};
    basic.CreationTime.LowPart = data.ftCreationTime.dwLowDateTime;
    basic.CreationTime.HighPart = static_cast<LONG>(data.ftCreationTime.dwHighDateTime);
    basic.FileAttributes = data.dwFileAttributes & kKeptAttributes;
    if (basic.FileAttributes == 0) basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    ::SetFileInformationByHandle(handle, FileBasicInfo, &basic, sizeof basic);
}

// The content of the stream at `from` written to a new stream at `to`.
void copyStream(const std::wstring& from, const std::wstring& to) {
    HANDLE source = ::CreateFileW(from.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (source == INVALID_HANDLE_VALUE) return;
    HANDLE copy = ::CreateFileW(to.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    std::vector<char> buffer(kStreamCopyBytes);
    DWORD read = 0;
    DWORD written = 0;
    while (copy != INVALID_HANDLE_VALUE &&
           ::ReadFile(source, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr) != 0 &&
           read != 0 && ::WriteFile(copy, buffer.data(), read, &written, nullptr) != 0) {
    }
    if (copy != INVALID_HANDLE_VALUE) ::CloseHandle(copy);
    ::CloseHandle(source);
}

// The replaced file's named streams (":name:$DATA") copied to the new file, which a rename would lose.
// Done before the new file is marked for removal: the system opens no stream of a file so marked.
void copyNamedStreams(const std::wstring& model, const std::wstring& copy) {
    WIN32_FIND_STREAM_DATA stream{};
    HANDLE search = ::FindFirstStreamW(model.c_str(), FindStreamInfoStandard, &stream, 0);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = stream.cStreamName;
        if (name != L"::$DATA") copyStream(model + name, copy + name);
    } while (::FindNextStreamW(search, &stream) != 0);
    ::FindClose(search);
}

// The request that gives an open file `target` as its name in one step, an existing file there replaced:
// a reader of the name finds the old file or the new one at every moment.
std::vector<unsigned char> renameRequest(const std::wstring& target) {
    const std::size_t nameBytes = target.size() * sizeof(wchar_t);
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(nameBytes);
    std::memcpy(rename->FileName, target.c_str(), nameBytes);
    return buffer;
}

enum class Replacement { done, held, failed };

// One try at giving the new file the target's name. The file stays marked for removal but for the
// moment of the rename itself, so that a save killed while it waits leaves nothing. Once renamed, the
// file's handle, its last one, is closed at once and nothing else runs before: until it is closed, a
// reader of the name that does not share deletion cannot open the new file.
Replacement replaceOnce(HANDLE handle, std::vector<unsigned char>& request) {
    if (!removeOnClose(handle, false)) return Replacement::failed;
    if (::SetFileInformationByHandle(handle, FileRenameInfo, request.data(),
                                     static_cast<DWORD>(request.size())) != 0) {
        ::CloseHandle(handle);
        return Replacement::done;
    }
    const DWORD error = ::GetLastError();
    removeOnClose(handle, true);
    return renameMayFollow(error) ? Replacement::held : Replacement::failed;
}

// Renames the new file over the target, waiting while another program holds the target, until one
// deadline; takes the file's handle, its last one, and closes it in every case. A rename that a holder
// makes fail opens nothing at the target, so a reader of the name never meets the save's waits. (An
// open of the target with DELETE access, to learn whether it is held, would keep such readers out for
// its moment.)
bool replaceTarget(HANDLE handle, const std::wstring& target) {
    std::vector<unsigned char> request = renameRequest(target);
    const SaveDeadline deadline;
    RetryPace pace;
    for (;;) {
        const Replacement outcome = replaceOnce(handle, request);
        if (outcome == Replacement::done) return true;
        if (outcome == Replacement::failed || deadline.passed()) break;
        pace.pause(deadline);
    }
    ::CloseHandle(handle);
    return false;
}

// The final path that the system gives an open file or folder now; empty when it cannot tell.
std::wstring finalPathOf(HANDLE handle) {
    std::vector<wchar_t> buffer(kPathCapacity);
    const DWORD length = ::GetFinalPathNameByHandleW(handle, buffer.data(), kPathCapacity,
                                                     FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    return length != 0 && length < kPathCapacity ? std::wstring(buffer.data(), length) : std::wstring();
}

// Compared character for character: both paths come from the system in the disk's own case, and
// where the file system tells case apart (wine's on Linux), a path that differs only in case names
// another file.
bool sameFinalPath(const std::wstring& one, const std::wstring& other) {
    return !one.empty() && one == other;
}

// A folder of a save's target as CreateFileW opens it: "" and "C:" (the current folder, of a drive) as
// "." and "C:.", a separator at its end dropped unless it ends a root ("C:\", "\\?\C:\", "\").
std::wstring openableFolder(const std::wstring& folder) {
    if (folder.empty()) return L".";
    if (folder.back() == L':') return folder + L".";
    const auto separator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    if (folder.size() > 1 && separator(folder.back()) && folder[folder.size() - 2] != L':' &&
        !separator(folder[folder.size() - 2]))
        return folder.substr(0, folder.size() - 1);
    return folder;
}

// Removes the file at `path` only where it is what a killed save leaves, checked on the file that the
// name itself opens (a link or other reparse point is opened, not followed): a regular file on a disk,
// no link or other reparse point, with no other name, and standing at `expected`, its name in the
// folder the save resolved. Wine shows a symbolic link to a file as that file, which only its final
// path tells: a link to a file whose name or folder differs only in case fails the comparison too. The
// removal goes through the same handle. A running save's file, open without delete sharing, cannot be opened
// so and stays.
void removeLeftover(const std::wstring& path, const std::wstring& expected) {
    HANDLE handle = ::CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return;
    FILE_ATTRIBUTE_TAG_INFO tag{};
    BY_HANDLE_FILE_INFORMATION information{};
    const bool leftover =
        ::GetFileType(handle) == FILE_TYPE_DISK &&
        ::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag) != 0 &&
        (tag.FileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
        ::GetFileInformationByHandle(handle, &information) != 0 && information.nNumberOfLinks == 1 &&
        sameFinalPath(finalPathOf(handle), expected);
    if (leftover) removeOnClose(handle, true);
    ::CloseHandle(handle);
}

// Removes the new files of saves of `name` in `folder` (the folder of the target the save resolved) that
// were killed in the moment of their rename, when their file was not marked for removal: only files
// named exactly as the save names its new file. The folder is held, not to be renamed or removed, from
// its listing to the last removal, and each file is removed only where it stands in that folder.
void removeKilledSaves(const std::string& folder, const std::string& name, const TemporaryNaming& naming) {
    const std::wstring wideFolder = widePath(folder.c_str());
    HANDLE held = ::CreateFileW(openableFolder(wideFolder).c_str(), FILE_LIST_DIRECTORY,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (held == INVALID_HANDLE_VALUE) return;
    std::wstring heldPath = finalPathOf(held);
    if (!heldPath.empty() && heldPath.back() != L'\\') heldPath += L'\\';
    // Every unique name of the target starts as its shared name does without ".tmp"; the search only
    // narrows the listing, isUnique decides.
    const std::string shared = naming.shared(name);
    const std::string start = shared.substr(0, shared.size() - std::strlen(".tmp"));
    WIN32_FIND_DATAW found{};
    HANDLE search = heldPath.empty()
                        ? INVALID_HANDLE_VALUE
                        : ::FindFirstFileExW((wideFolder + widePath(start.c_str()) + L"*").c_str(),
                                             FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring listed = found.cFileName;
            // The name as the save would write it, character for character: no other name maps to it.
            const std::string candidate = narrowPath(listed);
            if (widePath(candidate.c_str()) == listed && naming.isUnique(name, candidate))
                removeLeftover(wideFolder + listed, heldPath + listed);
        } while (::FindNextFileW(search, &found) != 0);
        ::FindClose(search);
    }
    ::CloseHandle(held);
}

// The file that a save to `path` replaces: a symbolic link is followed to the file it names (so the
// link stays and its target gets the new content); nothing for a name the system cannot resolve.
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
    std::vector<wchar_t> buffer(kPathCapacity);
    const DWORD length = ::GetFinalPathNameByHandleW(handle, buffer.data(), kPathCapacity,
                                                     FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    ::CloseHandle(handle);
    if (length == 0 || length >= kPathCapacity) return path;
    return narrowPath(std::wstring(buffer.data(), length));
}

// True when nothing stands at `path`, or a regular file that can be opened for writing does. A device or
// a pipe is not replaceable: putting a regular file in its place would not write to it. The file is
// looked at through a handle without data access, which keeps no reader out; the open for writing that
// tests the access is closed at once, since until then a reader that shares no writing cannot open the
// name.
bool replaceableTarget(const std::string& path) {
    const std::wstring wide = widePath(path.c_str());
    if (wide.empty() || isDevicePath(wide)) return false;
    HANDLE handle = ::CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_FILE_NOT_FOUND;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool regular = isDiskFile(handle) && ::GetFileInformationByHandle(handle, &information) != 0 &&
                         (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0;
    ::CloseHandle(handle);
    if (!regular) return false;
    handle = ::CreateFileW(wide.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        ::CloseHandle(handle);
        return true;
    }
    // Held by a program that admits no other writer (a save writing it in place, say): its attributes
    // told, without a wait; the save waits for it once, within its one deadline.
    const DWORD error = ::GetLastError();
    return error == ERROR_SHARING_VIOLATION || error == ERROR_FILE_NOT_FOUND;
}

// The new file, created with the access list of the file it will replace (at `model`, where one stands),
// so that nobody that file does not admit ever opens it, and marked to be removed when its last handle
// closes: a process that ends before its save is committed leaves nothing. Readers may share it, since
// it takes the target's name while still open; nobody may delete it, which tells a running save's file
// from a killed one's.
HANDLE createTemporary(const std::wstring& path, const std::wstring* model) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    PACL list = nullptr;
    SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
    if (model != nullptr &&
        ::GetNamedSecurityInfoW(model->c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                &list, nullptr, &descriptor) == ERROR_SUCCESS)
        security.lpSecurityDescriptor = descriptor;
    constexpr DWORD kAccess = GENERIC_WRITE | DELETE;
    // The owner is given where the system lets the saver give it; without that right the file is made all
    // the same.
    HANDLE handle = ::CreateFileW(path.c_str(), kAccess | WRITE_OWNER, FILE_SHARE_READ, &security, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_ACCESS_DENIED)
        handle = ::CreateFileW(path.c_str(), kAccess, FILE_SHARE_READ, &security, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    const DWORD error = ::GetLastError();
    if (descriptor != nullptr) ::LocalFree(descriptor);
    if (handle == INVALID_HANDLE_VALUE) {
        ::SetLastError(error);
        return handle;
    }
    if (model != nullptr) copyNamedStreams(*model, path);
    if (!removeOnClose(handle, true)) {
        ::CloseHandle(handle);
        ::DeleteFileW(path.c_str());
        return INVALID_HANDLE_VALUE;
    }
    if (model != nullptr) copyOwner(*model, handle);
    return handle;
}

}  // namespace

SaveFile openSave(const std::string& path, const TemporaryNaming& naming, bool textMode) {
    const std::optional<std::string> resolved = replacedFilePath(path);
    if (!resolved || !replaceableTarget(*resolved)) return {};
    const std::string& target = *resolved;
    // The unique name only: a shared name would let another save take the file over.
    const std::size_t start = nameStart(target);
    const std::string folder = target.substr(0, start);
    const std::string name = target.substr(start);
    removeKilledSaves(folder, name, naming);
    const std::string temporary = folder + naming.unique(name);
    const std::wstring wideTarget = widePath(target.c_str());
    const bool exists = ::GetFileAttributesW(wideTarget.c_str()) != INVALID_FILE_ATTRIBUTES;
    HANDLE handle = createTemporary(widePath(temporary.c_str()), exists ? &wideTarget : nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // A folder this user may not write: the target is the only file left to write.
        if (!exists || ::GetLastError() != ERROR_ACCESS_DENIED) return {};
        SaveFile file = openInPlace(wideTarget, textMode, SaveDeadline());
        if (file.stream != nullptr) file.target = target;
        return file;
    }
    return {writeStream(handle, textMode), target, temporary, -1};
}

bool commitSave(SaveFile& file) {
    if (file.stream == nullptr) return false;
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(file.stream)));
    // The data are on the disk, and every error writing them shows, before the file takes the name.
    bool done =
        std::fflush(file.stream) == 0 && std::ferror(file.stream) == 0 && ::FlushFileBuffers(handle) != 0;
    if (file.temporary.empty()) {
        done = std::fclose(file.stream) == 0 && done;
    } else {
        const std::wstring target = fullPath(widePath(file.target.c_str()));
        if (done && ::GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES)
            copyAttributesAndCreationTime(target, handle);
        // The rename goes through a handle of its own and the stream is closed before it, so that the
        // file's last handle closes right after the rename. The file, marked for removal, stays while
        // that handle is open.
        HANDLE renaming = nullptr;
        done = ::DuplicateHandle(::GetCurrentProcess(), handle, ::GetCurrentProcess(), &renaming, 0, FALSE,
                                 DUPLICATE_SAME_ACCESS) != 0 &&
               done;
        done = std::fclose(file.stream) == 0 && done;
        if (renaming != nullptr) {
            if (done) {
                done = replaceTarget(renaming, target);
            } else {
                ::CloseHandle(renaming);
            }
        }
        // A file that did not take the name is still marked, and went with its last handle.
        if (!done) ::DeleteFileW(widePath(file.temporary.c_str()).c_str());
    }
    file = SaveFile{};
    return done;
}

void discardSave(SaveFile& file) {
    if (file.stream == nullptr) return;
    // The file goes with its handle.
    std::fclose(file.stream);
    file = SaveFile{};
}
}  // namespace korv::os
