// Paths that name no ordinary file. Every reader refuses a folder, a device, a FIFO or a device name
// at once (a FIFO without a writer must not block it, a device without end must not be read). A save
// keeps what writing the file in place kept: a symbolic link stays and its target gets the content,
// the permission bits, owner and group stay, a name as long as the system allows saves, a folder that
// takes no new file still has its file written; it never replaces a device or a FIFO, nor a link it
// cannot resolve, nor follows a link the system would not let the saver follow, and however many
// saves are killed, one temporary file at most stays beside the target. Nothing at the temporary name
// stops a save. The new file is open to nobody else before it has the target's owner and rights, and
// reaches the disk before it takes the name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "TestFiles.h"
#include "paraminfo/ConfigFileParser.h"
#include "paraminfo/LutFile.h"
#include "paraminfo/ReplacingFile.h"
#include "paraminfo/TextLines.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <aclapi.h>
#else
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>

#include "SaveCalls.h"
#endif

namespace {

using korv::errors::kErrLutFile;

namespace fs = std::filesystem;

using FilePaths = ScratchFolder;

// Every reader of the file layer refuses the path.
void expectNoReaderOpens(const std::string& path) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(korv::paraminfo::fileReadable(path.c_str()));
    EXPECT_EQ(korv::paraminfo::openForReading(path.c_str(), true), nullptr);
    Fg_ConfigFileParser parser(nullptr, path.c_str(), true);
    EXPECT_FALSE(parser.isOpen());
    LutFile lut;
    LutTable table;
    EXPECT_EQ(lut.readLutChannel(path.c_str(), table, "[red]"), kErrLutFile);
}

TEST_F(FilePaths, ReadersRefuseWhatIsNoRegularFile) {
    fs::create_directory(path("folder.tcf"));
    expectNoReaderOpens(path("folder.tcf"));
    expectNoReaderOpens(path("missing.tcf"));
#ifndef _WIN32
    ASSERT_EQ(::mkfifo(path("fifo.tcf").c_str(), 0600), 0);
    expectNoReaderOpens(path("fifo.tcf"));
    for (const char* device : {"/dev/zero", "/dev/urandom"}) {
        if (!fs::exists(device)) continue;
        const std::string link = path(fs::path(device).filename().string() + ".tcf");
        fs::create_symlink(device, link);
        expectNoReaderOpens(link);
    }
#endif
    // A regular file behind a link is read as before.
    writeBytes("plain.tcf", "[Kamerasektion]\n");
    EXPECT_TRUE(korv::paraminfo::fileReadable(path("plain.tcf").c_str()));
}

#ifdef _WIN32
TEST_F(FilePaths, ReadersRefuseDeviceNamesAndPipes) {
    const std::string pipeName = "\\\\.\\pipe\\paraminfo-" + std::to_string(::GetCurrentProcessId()) + ".tcf";
    HANDLE server =
        ::CreateNamedPipeA(pipeName.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    for (const std::string& name : {std::string("CON"), std::string("NUL"), std::string("COM1"),
                                    std::string("nul.tcf"), std::string("\\\\.\\NUL"), pipeName}) {
        expectNoReaderOpens(name);
    }
    ::CloseHandle(server);
}
#endif

TEST_F(FilePaths, LongestNameSaves) {
    const std::string name = std::string(255 - 4, 'n') + ".tcf";
    {
        std::ofstream probe(path(name));
        if (!probe) GTEST_SKIP() << "the system takes no name of 255 bytes here";
    }
    ASSERT_TRUE(saveHeader(path(name)));
    EXPECT_EQ(readText(name), kSavedHeader);
    EXPECT_EQ(entries(), std::vector<std::string>{name});
}

// Saves of one file from many threads at once: each replaces it whole, and nothing stays beside it.
TEST_F(FilePaths, ConcurrentSavesOfOneFileLeaveOneWholeFile) {
    const std::string target = path("shared.lut");
    std::vector<std::thread> savers;
    for (int thread = 0; thread < 4; ++thread) {
        savers.emplace_back([&target, thread] {
            const LutTable table{.values = std::vector<std::int32_t>(512, thread), .nrOfElements = 512};
            for (int round = 0; round < 20; ++round) {
                LutFile file;
                EXPECT_EQ(file.writeGrayLutFile(target.c_str(), table), 0);
            }
        });
    }
    for (std::thread& saver : savers) saver.join();
    LutFile reader;
    LutTable table;
    ASSERT_EQ(reader.readLutChannel(target.c_str(), table, "[gray]", 512), 0);
    ASSERT_EQ(table.values.size(), 512u);
    EXPECT_EQ(std::count(table.values.begin(), table.values.end(), table.values.front()), 512);
    reader.closeFile();
    EXPECT_EQ(entries(), std::vector<std::string>{"shared.lut"});
}

#ifndef _WIN32
// True when `run`, run in a child process, answered true. An alarm ends a child whose run never
// returns, which fails the test instead of hanging it.
bool trueInChild(const std::function<bool()>& run) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(60);
        ::_exit(run() ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "the save never returned";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(FilePaths, SaveThroughLinksReplacesTheFileTheyName) {
    writeBytes("real.tcf", "old");
    fs::permissions(path("real.tcf"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("real.tcf", path("link.tcf"));
    fs::create_directory(path("sub"));
    fs::create_symlink("../link.tcf", path("sub/chained.tcf"));
    for (const char* through : {"link.tcf", "sub/chained.tcf"}) {
        SCOPED_TRACE(through);
        writeBytes("real.tcf", "old");
        ASSERT_TRUE(saveHeader(path(through)));
        EXPECT_TRUE(fs::is_symlink(path("link.tcf")));
        EXPECT_TRUE(fs::is_symlink(path("sub/chained.tcf")));
        EXPECT_EQ(readText("real.tcf"), kSavedHeader);
        EXPECT_EQ(fs::status(path("real.tcf")).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_EQ(entries(), (std::vector<std::string>{"link.tcf", "real.tcf", "sub"}));
    }
}

TEST_F(FilePaths, SaveNeverReplacesDevicesOrFifos) {
    ASSERT_EQ(::mkfifo(path("fifo.tcf").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", path("null.tcf"));
    for (const char* name : {"fifo.tcf", "null.tcf"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(saveHeader(path(name)));
        LutFile lut;
        EXPECT_EQ(lut.writeGrayLutFile(path(name).c_str(), LutTable{}), kErrLutFile);
    }
    EXPECT_TRUE(fs::is_fifo(path("fifo.tcf")));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"fifo.tcf", "null.tcf"}));
}

// A save killed between creating its temporary file and moving it into place leaves that file; the
// next saves of the same target take it over instead of adding their own.
TEST_F(FilePaths, KilledSavesLeaveOneTemporaryFile) {
    const std::string target = path("camera.tcf");
    writeBytes("camera.tcf", "old");
    for (int killed = 0; killed < 5; ++killed) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            korv::paraminfo::ReplacingFile file;
            const bool opened = file.open(target.c_str(), "w") && std::fputs("partial", file.stream()) >= 0 &&
                                std::fflush(file.stream()) == 0;
            ::_exit(opened ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(entries().size(), 2u);
    EXPECT_EQ(readBytes("camera.tcf"), "old");
    ASSERT_TRUE(saveHeader(target));
    EXPECT_EQ(entries(), std::vector<std::string>{"camera.tcf"});
}
// A name the system cannot resolve (a loop of links, a chain one longer than the system follows, links
// among the folders that take the chain past that count, a folder that is a loop) is refused, as a load
// refuses it, and no link changes; the longest chains the system follows still save into the file at
// their end.
TEST_F(FilePaths, NamesTheSystemCannotResolveAreRefusedAndNoLinkChanges) {
    constexpr int kLinksTheSystemFollows = 40;
    writeBytes("real.tcf", "old");
    for (int link = 0; link <= kLinksTheSystemFollows; ++link) {
        const std::string named = link == 0 ? "real.tcf" : "chain" + std::to_string(link - 1) + ".tcf";
        fs::create_symlink(named, path("chain" + std::to_string(link) + ".tcf"));
    }
    fs::create_symlink("loop-b.tcf", path("loop-a.tcf"));
    fs::create_symlink("loop-a.tcf", path("loop-b.tcf"));
    fs::create_symlink("looped", path("looped"));
    fs::create_symlink(".", path("here"));
    // `folderLinks` links to this folder, then chain0.tcf, one more link.
    const auto throughFolders = [](int folderLinks) {
        std::string name;
        for (int link = 0; link < folderLinks; ++link) name += "here/";
        return name + "chain0.tcf";
    };
    const auto linkTargets = [this] {
        std::vector<std::string> targets;
        for (const std::string& name : entries())
            if (fs::is_symlink(path(name)))
                targets.push_back(name + " -> " + fs::read_symlink(path(name)).string());
        return targets;
    };
    const std::vector<std::string> before = linkTargets();
    ASSERT_EQ(before.size(), kLinksTheSystemFollows + 5u);
    for (const std::string& name :
         {std::string("chain40.tcf"), std::string("loop-a.tcf"), std::string("looped/camera.tcf"),
          throughFolders(kLinksTheSystemFollows)}) {
        SCOPED_TRACE(name);
        expectNoReaderOpens(path(name));
        EXPECT_FALSE(saveHeader(path(name)));
        EXPECT_FALSE(saveLut(path(name)));
        EXPECT_EQ(linkTargets(), before);
        EXPECT_EQ(readBytes("real.tcf"), "old");
    }
    for (const std::string& name : {std::string("chain39.tcf"), throughFolders(kLinksTheSystemFollows - 1)}) {
        SCOPED_TRACE(name);
        writeBytes("real.tcf", "old");
        ASSERT_TRUE(saveHeader(path(name)));
        EXPECT_EQ(readText("real.tcf"), kSavedHeader);
        EXPECT_EQ(linkTargets(), before);
    }
}

// A name as long as the system's limit or longer is refused, as a load refuses it, even where its
// folder part alone would open; one a byte shorter saves. No link stands in the way: the length alone
// decides.
TEST_F(FilePaths, NameAtTheSystemsLengthLimitIsRefused) {
    // The folder, padded with slashes (which name the same folder) to the whole name's `length`.
    const auto nameOfLength = [this](std::size_t length) {
        const std::string folderPart = path("");
        const std::string name = "camera.tcf";
        return folderPart + std::string(length - folderPart.size() - name.size(), '/') + name;
    };
    const std::string atLimit = nameOfLength(PATH_MAX);
    expectNoReaderOpens(atLimit);
    EXPECT_FALSE(saveHeader(atLimit));
    EXPECT_FALSE(saveLut(atLimit));
    EXPECT_EQ(entries(), std::vector<std::string>{});
    ASSERT_TRUE(saveHeader(nameOfLength(PATH_MAX - 1)));
    EXPECT_EQ(readText("camera.tcf"), kSavedHeader);
}

// ---- saves by other users (the test process stays root; each save runs in a child as its user) ----

constexpr uid_t kRoot = 0;
constexpr uid_t kOtherUser = 65534;  // owns what a saver finds in its way
constexpr uid_t kSaver = 65533;      // saves without any right over the other user's files

#define SKIP_UNLESS_ROOT()                                           \
    if (::geteuid() != kRoot)                                        \
    GTEST_SKIP() << "needs root: the test saves as two other users " \
                    "and gives files to them"

// True when `save`, run in a child process as user and group `user`, answered true.
bool savedAs(uid_t user, const std::function<bool()>& save) {
    return trueInChild(
        [&] { return ::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0 && save(); });
}

struct stat statusOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

// Another user's file or folder at the shared temporary name of a save in a sticky folder, which the
// saver can neither remove nor take over: the save writes under a name of its own, returns at once,
// and leaves the other user's things as they were.
TEST_F(FilePaths, WhatTheSaverCannotTakeOverAtTheTemporaryNameDoesNotStopTheSave) {
    SKIP_UNLESS_ROOT();
    fs::create_directory(path("shared"));
    ASSERT_EQ(::chmod(path("shared").c_str(), 01777), 0);
    const std::string config = path("shared/camera.tcf");
    const std::string lut = path("shared/camera.lut");
    const struct {
        const char* what;
        mode_t mode;  // 0: a folder
    } plants[] = {
        {"a file the saver may write", 0666}, {"a file the saver may not open", 0600}, {"a folder", 0}};
    for (const auto& plant : plants) {
        SCOPED_TRACE(plant.what);
        std::vector<std::string> expected{"camera.lut", "camera.tcf"};
        for (const std::string& target : {config, lut}) {
            const std::string planted = korv::paraminfo::ReplacingFile::sharedTemporaryPath(target);
            if (plant.mode == 0) {
                fs::create_directory(planted);
            } else {
                std::ofstream(planted) << "foreign";
                ASSERT_EQ(::chmod(planted.c_str(), plant.mode), 0);
            }
            ASSERT_EQ(::chown(planted.c_str(), kOtherUser, kOtherUser), 0);
            expected.push_back(fs::path(planted).filename().string());
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_TRUE(savedAs(kSaver, [&] { return saveHeader(config) && saveLut(lut); }));
        EXPECT_EQ(readText("shared/camera.tcf"), kSavedHeader);
        EXPECT_EQ(entries("shared"), expected);
        for (const std::string& name : expected) {
            if (name.rfind(".~", 0) != 0) continue;
            EXPECT_EQ(statusOf(path("shared/" + name)).st_uid, kOtherUser);
            if (plant.mode != 0) {
                EXPECT_EQ(readBytes("shared/" + name), "foreign");
            }
        }
        for (const std::string& name : expected) fs::remove_all(path("shared/" + name));
    }
}

// A folder that takes no new file from the saver: a file there that the saver may write is written in
// place, as an open with "w" would; with no file it may write, the save fails at once and changes
// nothing.
TEST_F(FilePaths, FolderThatTakesNoNewFileHasItsFileWrittenInPlace) {
    SKIP_UNLESS_ROOT();
    fs::create_directory(path("closed"));
    ASSERT_EQ(::chmod(path("closed").c_str(), 0755), 0);
    const std::string target = path("closed/camera.tcf");
    const struct {
        const char* what;
        uid_t owner;
        mode_t mode;  // 0: no file
        bool saves;
    } cases[] = {{"the saver's file", kSaver, 0644, true},
                 {"another user's file that all may write", kOtherUser, 0666, true},
                 {"another user's file that the saver may only read", kOtherUser, 0644, false},
                 {"no file", kRoot, 0, false}};
    for (const auto& file : cases) {
        SCOPED_TRACE(file.what);
        fs::remove(target);
        if (file.mode != 0) {
            writeBytes("closed/camera.tcf", "old");
            ASSERT_EQ(::chown(target.c_str(), file.owner, file.owner), 0);
            ASSERT_EQ(::chmod(target.c_str(), file.mode), 0);
        }
        const ino_t before = file.mode != 0 ? statusOf(target).st_ino : 0;
        EXPECT_EQ(savedAs(kSaver, [&] { return saveHeader(target); }), file.saves);
        if (file.mode == 0) {
            EXPECT_TRUE(entries("closed").empty());
            continue;
        }
        EXPECT_EQ(readText("closed/camera.tcf"), file.saves ? kSavedHeader : "old");
        const struct stat after = statusOf(target);
        EXPECT_EQ(after.st_ino, before);
        EXPECT_EQ(after.st_uid, file.owner);
        EXPECT_EQ(after.st_mode & 0777, file.mode);
        EXPECT_EQ(entries("closed"), std::vector<std::string>{"camera.tcf"});
    }
}

// Another user's file keeps its owner, group and rights: root gives them to the new file, which
// replaces the old one (a hard link keeps the old content); a saver that may not give them writes the
// file in place (the hard link shows the new content).
TEST_F(FilePaths, OwnerAndGroupStayOrTheFileIsWrittenInPlace) {
    SKIP_UNLESS_ROOT();
    fs::create_directory(path("open"));
    ASSERT_EQ(::chmod(path("open").c_str(), 0777), 0);
    const std::string target = path("open/camera.tcf");
    const struct {
        const char* saver;
        uid_t user;
        bool replaces;
    } savers[] = {{"root", kRoot, true}, {"a third user", kSaver, false}};
    for (const auto& saver : savers) {
        SCOPED_TRACE(saver.saver);
        writeBytes("open/camera.tcf", "old");
        ASSERT_EQ(::chown(target.c_str(), kOtherUser, kOtherUser), 0);
        ASSERT_EQ(::chmod(target.c_str(), 0646), 0);
        fs::create_hard_link(target, path("open/kept.tcf"));
        const ino_t before = statusOf(target).st_ino;
        ASSERT_TRUE(savedAs(saver.user, [&] { return saveHeader(target); }));
        EXPECT_EQ(readText("open/camera.tcf"), kSavedHeader);
        const struct stat after = statusOf(target);
        EXPECT_EQ(after.st_uid, kOtherUser);
        EXPECT_EQ(after.st_gid, kOtherUser);
        EXPECT_EQ(after.st_mode & 0777, 0646u);
        EXPECT_EQ(after.st_ino != before, saver.replaces);
        EXPECT_EQ(readText("open/kept.tcf"), saver.replaces ? "old" : kSavedHeader);
        EXPECT_EQ(entries("open"), (std::vector<std::string>{"camera.tcf", "kept.tcf"}));
        fs::remove(target);
        fs::remove(path("open/kept.tcf"));
    }
}

// A link at the name, in a sticky folder that everybody may write, is followed only where the system's
// rule for such folders lets the saver follow it, whatever the machine's setting: a link of the saver
// or of the folder's owner is; another user's link, to a file or to no file yet, is refused and nothing
// changes. Elsewhere another user's link is followed as before.
TEST_F(FilePaths, LinksInSharedFoldersAreFollowedOnlyWhereTheSystemLetsTheSaverFollowThem) {
    SKIP_UNLESS_ROOT();
    fs::create_directory(path("data"));
    fs::create_directory(path("shared"));
    ASSERT_EQ(::chmod(path("data").c_str(), 0777), 0);
    const struct {
        const char* what;
        uid_t saver;
        uid_t linkOwner;
        uid_t folderOwner;
        mode_t folderMode;
        bool follows;
    } cases[] = {
        {"another user's link, root saves", kRoot, kOtherUser, kRoot, 01777, false},
        {"another user's link, a third user saves", kSaver, kOtherUser, kRoot, 01777, false},
        {"the saver's own link", kSaver, kSaver, kRoot, 01777, true},
        {"the folder owner's link", kRoot, kOtherUser, kOtherUser, 01777, true},
        {"another user's link in a folder without the sticky bit", kRoot, kOtherUser, kRoot, 0777, true},
        {"another user's link in a sticky folder others may not write", kRoot, kOtherUser, kRoot, 01775,
         true},
    };
    const std::vector<std::string> links{"camera.lut", "camera.tcf", "new.tcf"};
    for (const auto& link : cases) {
        SCOPED_TRACE(link.what);
        for (const char* name : {"camera.tcf", "camera.lut"}) {
            writeBytes("data/" + std::string(name), "old");
            ASSERT_EQ(::chown(path("data/" + std::string(name)).c_str(), link.saver, link.saver), 0);
            ASSERT_EQ(::chmod(path("data/" + std::string(name)).c_str(), 0600), 0);
        }
        for (const std::string& name : links) {
            fs::create_symlink("../data/" + name, path("shared/" + name));
            ASSERT_EQ(::lchown(path("shared/" + name).c_str(), link.linkOwner, link.linkOwner), 0);
        }
        ASSERT_EQ(::chown(path("shared").c_str(), link.folderOwner, link.folderOwner), 0);
        ASSERT_EQ(::chmod(path("shared").c_str(), link.folderMode), 0);
        EXPECT_EQ(savedAs(link.saver, [&] { return saveHeader(path("shared/camera.tcf")); }), link.follows);
        EXPECT_EQ(savedAs(link.saver, [&] { return saveLut(path("shared/camera.lut")); }), link.follows);
        EXPECT_EQ(savedAs(link.saver, [&] { return saveHeader(path("shared/new.tcf")); }), link.follows);
        EXPECT_EQ(readText("data/camera.tcf"), link.follows ? kSavedHeader : "old");
        EXPECT_EQ(readBytes("data/camera.lut") == "old", !link.follows);
        EXPECT_EQ(entries("data"),
                  link.follows ? links : (std::vector<std::string>{"camera.lut", "camera.tcf"}));
        EXPECT_EQ(entries("shared"), links);
        for (const std::string& name : links) {
            EXPECT_EQ(fs::read_symlink(path("shared/" + name)).string(), "../data/" + name);
            fs::remove(path("shared/" + name));
            fs::remove(path("data/" + name));
        }
    }
}

// Another user's file at the shared temporary name, held locked, is no save of the saver's to wait
// for: root and a third user pass it by at once and leave it as it is.
TEST_F(FilePaths, AnotherUsersLockedFileAtTheTemporaryNameIsPassedByAtOnce) {
    SKIP_UNLESS_ROOT();
    fs::create_directory(path("shared"));
    ASSERT_EQ(::chmod(path("shared").c_str(), 01777), 0);
    const std::string target = path("shared/camera.tcf");
    const std::string planted = korv::paraminfo::ReplacingFile::sharedTemporaryPath(target);
    std::ofstream(planted) << "foreign";
    ASSERT_EQ(::chmod(planted.c_str(), 0666), 0);
    ASSERT_EQ(::chown(planted.c_str(), kOtherUser, kOtherUser), 0);
    const int held = ::open(planted.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    for (const uid_t saver : {kRoot, kSaver}) {
        SCOPED_TRACE(saver);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(savedAs(saver, [&] { return saveHeader(target); }));
        // A wait for the lock would last until the save's deadline.
        EXPECT_LT(std::chrono::steady_clock::now() - start,
                  std::chrono::milliseconds(korv::os::kSaveWaitMilliseconds));
        EXPECT_EQ(readText("shared/camera.tcf"), kSavedHeader);
        EXPECT_EQ(readBytes("shared/" + fs::path(planted).filename().string()), "foreign");
        EXPECT_EQ(statusOf(planted).st_uid, kOtherUser);
        EXPECT_EQ(entries("shared").size(), 2u);
        fs::remove(target);
    }
    ::close(held);
}
#endif

// ---- the new file on its way to the target's name (POSIX: seen through the calls a save makes) ----

#ifndef _WIN32
// Nobody else may open the new file before it has the owner and then the rights of the file it
// replaces, and it reaches the disk before it takes the name.
TEST_F(FilePaths, NewFileIsClosedToOthersUntilItHasTheTargetsOwnerAndRightsAndIsSyncedBeforeTheMove) {
    const struct {
        const char* what;
        bool exists;
        uid_t owner;
        std::vector<std::string> calls;
    } cases[] = {
        {"the saver's own file", true, ::geteuid(), {"fchmod 600", "fsync", "renameat"}},
        {"another user's file (root gives it its owner)",
         true,
         kOtherUser,
         {"fchown 600", "fchmod 600", "fsync", "renameat"}},
        {"no file yet", false, 0, {"fsync", "renameat"}},
    };
    for (const auto& file : cases) {
        SCOPED_TRACE(file.what);
        if (file.owner != ::geteuid() && ::geteuid() != kRoot) continue;
        fs::remove(path("camera.tcf"));
        if (file.exists) {
            writeBytes("camera.tcf", "old");
            if (file.owner != ::geteuid()) {
                ASSERT_EQ(::chown(path("camera.tcf").c_str(), file.owner, file.owner), 0);
            }
            ASSERT_EQ(::chmod(path("camera.tcf").c_str(), 0644), 0);
        }
        saveCalls::made.clear();
        saveCalls::recording = true;
        const bool saved = saveHeader(path("camera.tcf"));
        saveCalls::recording = false;
        ASSERT_TRUE(saved);
        EXPECT_EQ(saveCalls::made, file.calls);
        if (file.exists) {
            EXPECT_EQ(statusOf(path("camera.tcf")).st_uid, file.owner);
            EXPECT_EQ(statusOf(path("camera.tcf")).st_mode & 07777, 0644u);
        }
    }
}

// A save whose data do not reach the disk answers false and leaves the old file and nothing beside it:
// a write that the file size limit refuses, a sync that fails (each in a child, which both end with).
TEST_F(FilePaths, SaveWhoseDataDoNotReachTheDiskLeavesTheOldFile) {
    const struct {
        const char* what;
        std::function<void()> fail;
    } cases[] = {
        {"a write refused by the file size limit",
         [] {
             const rlimit limit{8, 8};
             std::signal(SIGXFSZ, SIG_IGN);
             ::setrlimit(RLIMIT_FSIZE, &limit);
         }},
        {"a sync that fails", [] { saveCalls::failingSync = true; }},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.what);
        writeBytes("camera.tcf", "old");
        writeBytes("camera.lut", "old");
        EXPECT_TRUE(trueInChild([&] {
            failure.fail();
            return !saveHeader(path("camera.tcf")) && !saveLut(path("camera.lut"));
        }));
        EXPECT_EQ(readBytes("camera.tcf"), "old");
        EXPECT_EQ(readBytes("camera.lut"), "old");
        EXPECT_EQ(entries(), (std::vector<std::string>{"camera.lut", "camera.tcf"}));
    }
}
#endif

#ifdef _WIN32
#ifndef SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
#define SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE 0x2
#endif

DWORD attributesOf(const std::string& path) {
    return ::GetFileAttributesA(path.c_str());
}

// A file that another program holds at the shared temporary name does not stop the save: the save
// writes under a name of its own.
TEST_F(FilePaths, FileHeldAtTheTemporaryNameDoesNotStopTheSave) {
    std::vector<HANDLE> held;
    for (const char* name : {"camera.tcf", "camera.lut"}) {
        const std::string shared = korv::paraminfo::ReplacingFile::sharedTemporaryPath(path(name));
        held.push_back(::CreateFileA(shared.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_NE(held.back(), INVALID_HANDLE_VALUE);
    }
    EXPECT_TRUE(saveHeader(path("camera.tcf")));
    EXPECT_TRUE(saveLut(path("camera.lut")));
    for (HANDLE handle : held) ::CloseHandle(handle);
    EXPECT_EQ(readText("camera.tcf"), kSavedHeader);
    EXPECT_EQ(entries().size(), 4u);
}

FILETIME creationTimeOf(const std::string& path) {
    FILETIME created{};
    HANDLE handle = ::CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return created;
    ::GetFileTime(handle, &created, nullptr, nullptr);
    ::CloseHandle(handle);
    return created;
}

// Gives the file a creation time in 2001; false when the system does not keep it.
bool backdateCreation(const std::string& path) {
    constexpr ULONGLONG k2001 = 126227808000000000ULL;
    const FILETIME created{static_cast<DWORD>(k2001), static_cast<DWORD>(k2001 >> 32)};
    HANDLE handle = ::CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    ::SetFileTime(handle, &created, nullptr, nullptr);
    ::CloseHandle(handle);
    const FILETIME kept = creationTimeOf(path);
    return ::CompareFileTime(&created, &kept) == 0;
}

// A file that a save replaces keeps its attributes, creation time and alternate data streams, each
// where this system keeps it on a file at all.
TEST_F(FilePaths, ReplacedFileKeepsAttributesCreationTimeAndStreams) {
    writeBytes("camera.tcf", "old");
    const bool hides = ::SetFileAttributesA(path("camera.tcf").c_str(), FILE_ATTRIBUTE_HIDDEN) != 0 &&
                       (attributesOf(path("camera.tcf")) & FILE_ATTRIBUTE_HIDDEN) != 0;
    const bool dates = backdateCreation(path("camera.tcf"));
    writeBytes("camera.tcf:note", "kept");
    // Where the system keeps no streams, the name makes a file of its own (wine).
    const bool streams =
        entries() == std::vector<std::string>{"camera.tcf"} && readBytes("camera.tcf:note") == "kept";
    if (!streams) fs::remove(path("camera.tcf:note"));
    if (!hides && !dates && !streams)
        GTEST_SKIP() << "this system keeps no attribute, creation time or stream on a file (wine keeps none)";
    const FILETIME created = creationTimeOf(path("camera.tcf"));
    ASSERT_TRUE(saveHeader(path("camera.tcf")));
    EXPECT_EQ(readText("camera.tcf"), kSavedHeader);
    if (hides) {
        EXPECT_NE(attributesOf(path("camera.tcf")) & FILE_ATTRIBUTE_HIDDEN, 0u);
    }
    const FILETIME after = creationTimeOf(path("camera.tcf"));
    if (dates) {
        EXPECT_EQ(::CompareFileTime(&created, &after), 0);
    }
    if (streams) {
        EXPECT_EQ(readBytes("camera.tcf:note"), "kept");
    }
    EXPECT_EQ(entries(), std::vector<std::string>{"camera.tcf"});
}

// Denies everyone the right to add a file to `folder`.
bool denyNewFiles(const std::string& folder) {
    PACL current = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoA(folder.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                &current, nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    EXPLICIT_ACCESSA deny{};
    char everyone[] = "EVERYONE";
    ::BuildExplicitAccessWithNameA(&deny, everyone, FILE_ADD_FILE, DENY_ACCESS, NO_INHERITANCE);
    PACL denying = nullptr;
    bool denied =
        ::SetEntriesInAclA(1, &deny, current, &denying) == ERROR_SUCCESS &&
        ::SetNamedSecurityInfoA(const_cast<char*>(folder.c_str()), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                nullptr, nullptr, denying, nullptr) == ERROR_SUCCESS;
    ::LocalFree(denying);
    ::LocalFree(descriptor);
    return denied;
}

// A folder that takes no new file: the file there is written in place, as an open with "w" would.
TEST_F(FilePaths, FolderThatTakesNoNewFileHasItsFileWrittenInPlace) {
    fs::create_directory(path("closed"));
    writeBytes("closed/camera.tcf", "old");
    ASSERT_TRUE(denyNewFiles(path("closed")));
    if (std::ofstream(path("closed/probe.tcf"))) {
        fs::remove(path("closed/probe.tcf"));
        GTEST_SKIP() << "this system does not enforce a folder's access list (wine does not)";
    }
    ASSERT_TRUE(saveHeader(path("closed/camera.tcf")));
    EXPECT_EQ(readText("closed/camera.tcf"), kSavedHeader);
    EXPECT_EQ(entries("closed"), std::vector<std::string>{"camera.tcf"});
}

// A loop of links is refused and both links stay.
TEST_F(FilePaths, LoopOfLinksIsRefusedAndNoLinkChanges) {
    const auto isLink = [this](const char* name) {
        const DWORD attributes = attributesOf(path(name));
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    };
    for (const auto& [link, named] :
         {std::pair{"loop-a.tcf", "loop-b.tcf"}, std::pair{"loop-b.tcf", "loop-a.tcf"}})
        ::CreateSymbolicLinkA(path(link).c_str(), named, SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    if (!isLink("loop-a.tcf") || !isLink("loop-b.tcf"))
        GTEST_SKIP() << "this system makes no symbolic links here (wine does not; Windows needs the right)";
    EXPECT_FALSE(saveHeader(path("loop-a.tcf")));
    EXPECT_FALSE(saveLut(path("loop-a.tcf")));
    EXPECT_TRUE(isLink("loop-a.tcf"));
    EXPECT_TRUE(isLink("loop-b.tcf"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"loop-a.tcf", "loop-b.tcf"}));
}
#endif

}  // namespace
