// Another user swaps a folder of a save's path for a link to root's private folder while the save runs,
// at each step between the check of the name and the rename. Every step of the save acts in the folder
// it checked: the save writes there and answers true, the file there keeps its owner and rights, the
// private folder is left exactly as it was, and no temporary file stays anywhere. The configuration
// and the lookup-table saves, the new file beside the target and the target written in place.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SaveCalls.h"
#include "TestFiles.h"
#include "paraminfo/ConfigFileParser.h"
#include "paraminfo/LutFile.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kRoot = 0;
constexpr uid_t kFolderOwner = 65534;  // owns the folder on the path and swaps it
constexpr uid_t kThirdUser = 65533;

bool becomeUser(uid_t user) {
    return ::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0;
}

// The folder's owner, in a process of their own, waiting to swap `folder` for a link to `linked` (its
// old content moves to `moved`) when a save reaches the chosen step.
class FolderSwapper {
public:
    FolderSwapper(const std::string& folder, const std::string& moved, const std::string& linked) {
        if (::pipe(ask) != 0 || ::pipe(done) != 0) ADD_FAILURE() << "no pipe";
        child = ::fork();
        if (child == 0) {
            ::alarm(60);
            char order = 0;
            const bool swapped = becomeUser(kFolderOwner) && ::read(ask[0], &order, 1) == 1 &&
                                 ::rename(folder.c_str(), moved.c_str()) == 0 &&
                                 ::symlink(linked.c_str(), folder.c_str()) == 0;
            if (order != 0) (void)!::write(done[1], swapped ? "y" : "n", 1);
            ::_exit(swapped ? 0 : 1);
        }
    }
    ~FolderSwapper() {
        for (const int fd : {ask[0], ask[1], done[0], done[1]})
            if (fd >= 0) ::close(fd);
        if (child > 0) ::waitpid(child, nullptr, 0);
    }
    FolderSwapper(const FolderSwapper&) = delete;
    FolderSwapper& operator=(const FolderSwapper&) = delete;

    // Asks for the swap and waits until it is done.
    void swapNow() {
        char answer = 0;
        if (::write(ask[1], "s", 1) != 1 || ::read(done[0], &answer, 1) != 1 || answer != 'y') ::_exit(3);
    }

private:
    int ask[2] = {-1, -1};
    int done[2] = {-1, -1};
    pid_t child = -1;
};

// A save run in a child as `user`, with the swap at the `nth` call named `step`. The child's exit code:
// 0 saved, 1 refused, 2 the step never came.
int saveSwappingAt(uid_t user, const std::string& step, int nth, FolderSwapper& swapper,
                   const std::function<bool()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(60);
        if (!becomeUser(user)) ::_exit(4);
        bool swapped = false;
        int seen = 0;
        saveCalls::before = [&](const std::string& call) {
            if (!swapped && call == step && ++seen == nth) {
                swapped = true;
                swapper.swapNow();
            }
        };
        const bool saved = save();
        saveCalls::before = nullptr;
        ::_exit(!swapped ? 2 : saved ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SwappedFolder : public ScratchFolder {
protected:
    struct stat statusOf(const std::string& name) const {
        struct stat status {};
        EXPECT_EQ(::lstat(path(name).c_str(), &status), 0) << name;
        return status;
    }
    void place(const std::string& name, const std::string& bytes, uid_t owner, mode_t mode) const {
        writeBytes(name, bytes);
        ASSERT_EQ(::chown(path(name).c_str(), owner, owner), 0);
        ASSERT_EQ(::chmod(path(name).c_str(), mode), 0);
    }
};

TEST_F(SwappedFolder, SaveActsInTheFolderItCheckedWhateverTheFolderOwnerSwaps) {
    if (::geteuid() != kRoot) GTEST_SKIP() << "needs root: the test saves as root and as two other users";
    const struct {
        const char* what;
        uid_t saver;
        uid_t fileOwner;
        mode_t fileMode;
        mode_t folderMode;
        std::vector<std::pair<std::string, int>> steps;  // where the swap comes: call, nth of it
    } cases[] = {
        {"root replaces the folder owner's file",
         kRoot,
         kFolderOwner,
         0644,
         0755,
         {{"open", 1},
          {"create", 1},
          {"flock", 1},
          {"fchown", 1},
          {"fchmod", 1},
          {"fsync", 1},
          {"renameat", 1}}},
        {"a third user replaces their own file",
         kThirdUser,
         kThirdUser,
         0600,
         0777,
         {{"open", 1}, {"create", 1}, {"flock", 1}, {"fchmod", 1}, {"fsync", 1}, {"renameat", 1}}},
        {"a third user writes the folder owner's file in place",
         kThirdUser,
         kFolderOwner,
         0666,
         0755,
         {{"open", 1}, {"create", 1}, {"open", 2}, {"flock", 1}, {"fsync", 1}}},
    };
    const struct {
        const char* name;
        bool (*save)(const std::string&);
    } saves[] = {{"camera.tcf", &saveHeader}, {"camera.lut", &saveLut}};
    fs::create_directory(path("reference"));
    for (const auto& kind : saves) ASSERT_TRUE(kind.save(path("reference/" + std::string(kind.name))));
    fs::create_directory(path("private"));
    ASSERT_EQ(::chmod(path("private").c_str(), 0700), 0);
    fs::create_directory(path("home"));
    ASSERT_EQ(::chown(path("home").c_str(), kFolderOwner, kFolderOwner), 0);
    const std::vector<std::string> both{"camera.lut", "camera.tcf"};
    for (const auto& swap : cases) {
        for (const auto& [step, nth] : swap.steps) {
            for (const auto& kind : saves) {
                SCOPED_TRACE(std::string(swap.what) + ", swapped at " + step + " " + std::to_string(nth) +
                             ", " + kind.name);
                fs::create_directory(path("home/data"));
                ASSERT_EQ(::chown(path("home/data").c_str(), kFolderOwner, kFolderOwner), 0);
                ASSERT_EQ(::chmod(path("home/data").c_str(), swap.folderMode), 0);
                for (const std::string& name : both) {
                    place("home/data/" + name, "old", swap.fileOwner, swap.fileMode);
                    place("private/" + name, "root only", kRoot, 0600);
                }
                FolderSwapper swapper(path("home/data"), path("home/moved"), "../private");
                const int outcome = saveSwappingAt(swap.saver, step, nth, swapper, [&] {
                    return kind.save(path("home/data/" + std::string(kind.name)));
                });
                EXPECT_EQ(outcome, 0) << "0 saved, 1 refused, 2 the step never came";
                EXPECT_TRUE(fs::is_symlink(path("home/data")));
                // Written where the check looked, keeping that file's owner and rights.
                const std::string saved = "home/moved/" + std::string(kind.name);
                EXPECT_EQ(readBytes(saved), readBytes("reference/" + std::string(kind.name)));
                EXPECT_EQ(statusOf(saved).st_uid, swap.fileOwner);
                EXPECT_EQ(statusOf(saved).st_mode & 07777, swap.fileMode);
                EXPECT_EQ(entries("home/moved"), both);
                // The private folder as it was.
                EXPECT_EQ(entries("private"), both);
                for (const std::string& name : both) {
                    EXPECT_EQ(readBytes("private/" + name), "root only");
                    EXPECT_EQ(statusOf("private/" + name).st_uid, kRoot);
                    EXPECT_EQ(statusOf("private/" + name).st_mode & 07777, 0600u);
                }
                EXPECT_EQ(entries("home"), (std::vector<std::string>{"data", "moved"}));
                fs::remove(path("home/data"));
                fs::remove_all(path("home/moved"));
            }
        }
    }
}

}  // namespace
