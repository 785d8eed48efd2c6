// POSIX backend of the atomic save: a new file beside the target, resolved and made through the
// target's folder held open, then renamed over the target.

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/os/Os.h"

namespace korv::os {

namespace {

// The most links the system follows in one name.
constexpr int kMaxLinkDepth = 40;
constexpr mode_t kPermissionBits = 0777;
// A new file that replaces an existing one is open to nobody else until it has that file's owner and
// rights; one for a new name gets what an open with "w" gives it.
constexpr mode_t kReplacingFileMode = 0600;
constexpr mode_t kNewFileMode = 0666;

class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(Descriptor&& other) noexcept : fd(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            if (fd >= 0) ::close(fd);
            fd = other.release();
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd; }
    int release() {
        const int released = fd;
        fd = -1;
        return released;
    }

private:
    int fd;
};

// A name cut after its last slash: "a/b/" and "c" of "a/b/c"; an empty folder part for "c".
struct CutName {
    std::string folder;
    std::string name;
};

CutName cutName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {std::string(), path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The rule by which the system refuses links in shared folders (fs.protected_symlinks): in a sticky
// folder that everybody may write, a link is followed only by its owner or when the folder's owner owns
// it. Kept whatever the machine's setting, so that nobody steers a save with a link planted there.
bool mayFollow(const struct stat& folder, const struct stat& link) {
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    return link.st_uid == ::geteuid() || (folder.st_mode & kShared) != kShared ||
           link.st_uid == folder.st_uid;
}

std::optional<std::string> linkText(int folder, const std::string& name) {
    std::string text(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(folder, name.c_str(), text.data(), text.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= text.size()) return std::nullopt;
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// A name in a folder held open, with what stood at the name when it was resolved.
struct FolderEntry {
    Descriptor folder;
    std::string name;
    bool exists = false;
    struct stat status {};  // of the file at the name, where one exists
};

// The folder (held open) and the name in it of the file that a save to `path` replaces. Links at the
// name are followed, each from the folder it stands in, so that the new file is made beside the file
// they name; the system resolves every folder. Nothing when the name cannot be resolved or leads
// through a link that the saver may not follow.
std::optional<FolderEntry> resolveTarget(const std::string& path) {
    // A name that no load could open is not saved either: one too long for the system, or, where a
    // link stands at the name, one with more links than the system follows or a loop. For the latter
    // the system resolves the whole name once, counting its links as an open does. Without a link at
    // the name, the folder's open below counts every link there is.
    if (path.empty() || path.size() >= PATH_MAX) return std::nullopt;
    bool wholeNameResolved = false;
    Descriptor base(-1);
    std::string current = path;
    for (int followed = 0;; ++followed) {
        const CutName cut = cutName(current);
        const char* folderName = cut.folder.empty() ? "." : cut.folder.c_str();
        Descriptor folder(
            ::openat(base.get() >= 0 ? base.get() : AT_FDCWD, folderName, O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (cut.name.empty() || folder.get() < 0) return std::nullopt;
        struct stat named {};
        const bool exists = ::fstatat(folder.get(), cut.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0;
        if (!exists) {
            if (errno != ENOENT) return std::nullopt;
        } else if (S_ISLNK(named.st_mode)) {
            struct stat status {};
            if (!wholeNameResolved && ::stat(path.c_str(), &status) != 0 && errno != ENOENT)
                return std::nullopt;
            wholeNameResolved = true;
            // The folder's owner and rights decide only whether a link in it may be followed.
            struct stat folderStatus {};
            if (::fstat(folder.get(), &folderStatus) != 0) return std::nullopt;
            if (followed == kMaxLinkDepth || !mayFollow(folderStatus, named)) return std::nullopt;
            const std::optional<std::string> text = linkText(folder.get(), cut.name);
            if (!text) return std::nullopt;
            current = *text;
            base = text->front() == '/' ? Descriptor(-1) : std::move(folder);
            continue;
        }
        // No link at the name: the later steps of the save never follow one there.
        return FolderEntry{.folder = std::move(folder), .name = cut.name, .exists = exists, .status = named};
    }
}

// True when nothing stood at the resolved name, or a regular file that can be opened for writing
// stands there. A device or a pipe is not replaceable: putting a regular file in its place would not
// write to it.
bool replaceableAt(const FolderEntry& target) {
    if (!target.exists) return true;
    if (!S_ISREG(target.status.st_mode)) return false;
    const int fd = ::openat(target.folder.get(), target.name.c_str(),
                            O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// True while `fd` is still the file named `name` in `folder`: a save that held it may have moved it away.
// The open file's status goes to `opened`.
bool stillNamed(int fd, int folder, const std::string& name, struct stat& opened) {
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool stillNamed(int fd, int folder, const std::string& name) {
    struct stat opened {};
    return stillNamed(fd, folder, name, opened);
}

// Removes the file this save made under `name`, and only that file: another save may have taken the
// name over meanwhile.
void removeMade(int fd, int folder, const std::string& name) {
    if (stillNamed(fd, folder, name)) ::unlinkat(folder, name.c_str(), 0);
}

// A regular file of this user: only such a file at the shared name can be a running save to wait for.
bool ownRegularFile(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

using Clock = std::chrono::steady_clock;

Clock::time_point saveDeadline() {
    return Clock::now() + std::chrono::milliseconds(kSaveWaitMilliseconds);
}

// Takes the exclusive lock of `fd`, waiting for its holder until `deadline`: a save of the same target
// that holds its file longer (a stopped process) must not hang its host.
bool lockBefore(int fd, Clock::time_point deadline) {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK || Clock::now() >= deadline) return false;
        timespec millisecond{0, 1000000L};
        ::nanosleep(&millisecond, nullptr);
    }
}

// This user's file standing at the shared name, opened for its lock; -1 for anything else (another
// user's file, a folder, a link, a FIFO), which is passed by at once.
int openOwnStanding(int folder, const std::string& name) {
    struct stat standing {};
    if (::fstatat(folder, name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) != 0) return -1;
    if (!ownRegularFile(standing)) {
        errno = EEXIST;
        return -1;
    }
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    struct stat opened {};
    if (fd < 0 || (::fstat(fd, &opened) == 0 && ownRegularFile(opened))) return fd;
    ::close(fd);
    errno = EEXIST;
    return -1;
}

// The shared temporary file `name` created anew in `folder` with `mode` and locked, or -1. This user's
// file already standing there is held by a running save (waited for, then created again) or left by a
// killed one (removed, then created). Anything else there, and a file that cannot be locked or removed
// before `deadline`, is not taken over: -1 with errno EEXIST, so that another name is used. The status
// of the file returned goes to `status`.
int takeSharedTemporary(int folder, const std::string& name, mode_t mode, Clock::time_point deadline,
                        struct stat& status) {
    do {
        int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        const bool created = fd >= 0;
        if (!created) {
            if (errno != EEXIST) return -1;
            fd = openOwnStanding(folder, name);
            if (fd < 0 && errno == ENOENT) continue;
            if (fd < 0) break;
        }
        if (!lockBefore(fd, deadline)) {
            if (created) removeMade(fd, folder, name);
            ::close(fd);
            break;
        }
        // Another save took this file over and removed it before the lock came: nothing of it is left.
        if (!stillNamed(fd, folder, name, status)) {
            ::close(fd);
            continue;
        }
        if (created) return fd;
        const bool removed = ::unlinkat(folder, name.c_str(), 0) == 0;
        ::close(fd);
        if (!removed) break;
    } while (Clock::now() < deadline);
    errno = EEXIST;
    return -1;
}

// A new file in `folder` beside the target `target`, under the shared name or else the unique one (in
// `chosen`); -1 with errno when neither can be made. Where the making took the new file's status, it is
// in `status`.
int createTemporary(int folder, const std::string& target, const TemporaryNaming& naming, mode_t mode,
                    Clock::time_point deadline, std::string& chosen, std::optional<struct stat>& status) {
    const std::string shared = naming.shared(target);
    struct stat created {};
    int fd = takeSharedTemporary(folder, shared, mode, deadline, created);
    if (fd >= 0) {
        chosen = shared;
        status = created;
        return fd;
    }
    if (errno != EEXIST) return -1;
    const std::string unique = naming.unique(target);
    fd = ::openat(folder, unique.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) chosen = unique;
    return fd;
}

// Gives the new file the owner and group, then the access rights, of the file it replaces; false when
// the system does not let this user give them (another user's file). `status` is the new file's, where
// it is known.
bool takeOwnerAndRights(int fd, const std::optional<struct stat>& status, const struct stat& replaced) {
    struct stat created {};
    if (status) {
        created = *status;
    } else if (::fstat(fd, &created) != 0) {
        return false;
    }
    const bool sameOwner = created.st_uid == replaced.st_uid && created.st_gid == replaced.st_gid;
    return (sameOwner || ::fchown(fd, replaced.st_uid, replaced.st_gid) == 0) &&
           ::fchmod(fd, replaced.st_mode & kPermissionBits) == 0;
}

// The target itself, emptied for writing, as an open with "w" would; held against other saves that
// write it in place, so that two of them never mix.
std::FILE* openInPlace(int folder, const std::string& target, Clock::time_point deadline) {
    const int fd =
        ::openat(folder, target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status {};
    std::FILE* stream = nullptr;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0 && lockBefore(fd, deadline) &&
        ::ftruncate(fd, 0) == 0)
        stream = ::fdopen(fd, "w");
    if (stream == nullptr) ::close(fd);
    return stream;
}

}  // namespace

SaveFile openSave(const std::string& path, const TemporaryNaming& naming, bool) {
    std::optional<FolderEntry> resolved = resolveTarget(path);
    if (!resolved || !replaceableAt(*resolved)) return {};
    const bool exists = resolved->exists;
    const struct stat& replaced = resolved->status;
    // From here on every step names the file in the folder that was checked, never the path again.
    const int folder = resolved->folder.get();
    const Clock::time_point deadline = saveDeadline();
    SaveFile file{nullptr, resolved->name, std::string(), folder};
    std::optional<struct stat> created;
    const int fd = createTemporary(folder, file.target, naming, exists ? kReplacingFileMode : kNewFileMode,
                                   deadline, file.temporary, created);
    if (fd < 0) {
        // A folder this user may not write: the target is the only file left to write.
        const bool folderRefused = errno == EACCES || errno == EPERM;
        if (exists && folderRefused) file.stream = openInPlace(folder, file.target, deadline);
    } else if (exists && !takeOwnerAndRights(fd, created, replaced)) {
        removeMade(fd, folder, file.temporary);
        ::close(fd);
        file.temporary.clear();
        file.stream = openInPlace(folder, file.target, deadline);
    } else {
        file.stream = ::fdopen(fd, "w");
        if (file.stream == nullptr) {
            removeMade(fd, folder, file.temporary);
            ::close(fd);
        }
    }
    if (file.stream == nullptr) return {};
    resolved->folder.release();
    return file;
}

bool commitSave(SaveFile& file) {
    if (file.stream == nullptr) return false;
    // The data reach the disk before the new file takes the name, and every error counts, also one that
    // only the sync or the close reports (a quota, a network file system): the old file then stays.
    const bool synced = std::fflush(file.stream) == 0 && ::fsync(::fileno(file.stream)) == 0;
    bool done = false;
    if (file.temporary.empty()) {
        const bool closed = std::fclose(file.stream) == 0;
        done = synced && closed;
    } else {
        // The lock stays with a second descriptor until the move, so that a save waiting for the shared
        // name never takes this file over before it has the target's name.
        const int held = synced ? ::fcntl(::fileno(file.stream), F_DUPFD_CLOEXEC, 0) : -1;
        if (held < 0) {
            discardSave(file);
            return false;
        }
        done = std::fclose(file.stream) == 0;
        done = done && ::renameat(file.folder, file.temporary.c_str(), file.folder, file.target.c_str()) == 0;
        if (!done) removeMade(held, file.folder, file.temporary);
        ::close(held);
    }
    ::close(file.folder);
    file = SaveFile{};
    return done;
}

void discardSave(SaveFile& file) {
    if (file.stream != nullptr) {
        if (!file.temporary.empty()) removeMade(::fileno(file.stream), file.folder, file.temporary);
        std::fclose(file.stream);
    }
    if (file.folder >= 0) ::close(file.folder);
    file = SaveFile{};
}
}  // namespace korv::os
