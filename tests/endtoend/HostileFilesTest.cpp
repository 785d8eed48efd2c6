// Texts and paths from a host or a foreign file, through every applet's exports. A saved text
// parameter takes only what its configuration line carries back whole; a configuration or lookup-
// table file that is no regular file (a folder, a FIFO without a writer, an endless device) is
// refused at once as a missing file, also when a loaded configuration names it. A save through a name
// the system cannot resolve, or through another user's link in a shared sticky folder, fails and
// changes nothing; what stands at a save's temporary name does not stop it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "EndToEnd.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/SdkParameterIds.h"
#include "paraminfo/ReplacingFile.h"
#include "tests/support/ScratchFolder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using namespace korv::endtoend;
using namespace korv::engine;
using namespace korv::sdk;
using korv::testing::TestedApplet;

constexpr int32_t kLutTypeCustom = 0;
// What the reader keeps of a line; a text line adds its key, "='" and "';".
constexpr std::size_t kLineCap = 65536;

class HostileFiles : public ::testing::TestWithParam<TestedApplet> {
protected:
    void SetUp() override { korvSimResetAll(); }

    static std::string textOf(Instance& fg, int id) {
        std::vector<char> buffer(1 << 20, '\0');
        EXPECT_EQ(fg.get(id, buffer.data(), kTypeText), 0);
        return buffer.data();
    }

    // Paths that name no regular file on this system: a folder everywhere, a FIFO and endless devices
    // where they exist.
    static std::vector<std::string> pathsOfNoRegularFile() {
        std::vector<std::string> paths{"folder.tcf"};
        std::filesystem::create_directory("folder.tcf");
#ifndef _WIN32
        if (::mkfifo("fifo.tcf", 0600) == 0) paths.push_back("fifo.tcf");
        for (const char* device : {"/dev/zero", "/dev/urandom"}) {
            if (!std::filesystem::exists(device)) continue;
            const std::string link = std::filesystem::path(device).filename().string() + ".tcf";
            std::filesystem::create_symlink(device, link);
            paths.push_back(link);
        }
#endif
        return paths;
    }

    korv::testing::ScratchFolder scratch{"hostile"};
};

TEST_P(HostileFiles, SavedTextsTakeOnlyWhatTheirLineCarriesBack) {
    Instance fg(0, GetParam());
    for (const int id : {FG_LUT_CUSTOM_FILE, FG_DEBUGFILE}) {
        const std::size_t nameLength =
            std::strlen(id == FG_LUT_CUSTOM_FILE ? "FG_LUT_CUSTOM_FILE" : "FG_DEBUGFILE");
        const std::size_t longest = kLineCap - nameLength - std::strlen("='';");
        SCOPED_TRACE(id);
        ASSERT_EQ(fg.setText(id, "before.lut"), 0);
        const std::string refused[] = {std::string(longest + 1, 'a'),
                                       std::string(655361, 'a'),
                                       std::string(1000000, 'a'),
                                       "a'b",
                                       "a;b",
                                       "a\rb",
                                       "a\nb"};
        for (const std::string& text : refused) {
            EXPECT_EQ(fg.setText(id, text.c_str()), kErrOutOfRange) << text.substr(0, 8);
            EXPECT_EQ(textOf(fg, id), "before.lut");
        }
    }
    // The longest text that fits comes back whole through a save and a load.
    const std::string longest(kLineCap - std::strlen("FG_LUT_CUSTOM_FILE='';"), 'p');
    ASSERT_EQ(fg.setText(FG_LUT_CUSTOM_FILE, longest.c_str()), 0);
    ASSERT_EQ(fg.save("texts.tcf"), 0);
    Instance second(kSkipDefaults, GetParam());
    ASSERT_EQ(second.load("texts.tcf"), 0);
    EXPECT_EQ(textOf(second, FG_LUT_CUSTOM_FILE), longest);
}

// A hand-edited file whose text the writer could not carry back is refused, so the instance can
// still save.
TEST_P(HostileFiles, LoadedTextsThatCannotBeSavedAgainAreRefused) {
    Instance fg(0, GetParam());
    ASSERT_EQ(fg.save("good.tcf"), 0);
    const std::string good = readText("good.tcf");
    writeText("edited.tcf", replaced(good, "FG_LUT_CUSTOM_FILE='';", "FG_LUT_CUSTOM_FILE='a;b';"));
    EXPECT_EQ(fg.load("edited.tcf"), kErrConfigRejected);
    EXPECT_EQ(fg.save("again.tcf"), 0);
}

TEST_P(HostileFiles, FilesThatAreNoRegularFileAreRefusedAtOnce) {
    Instance fg(0, GetParam());
    ASSERT_EQ(fg.setInt(FG_LUT_TYPE, kLutTypeCustom), 0);
    ASSERT_EQ(fg.save("good.tcf"), 0);
    const std::string good = readText("good.tcf");
    for (const std::string& path : pathsOfNoRegularFile()) {
        SCOPED_TRACE(path);
        EXPECT_EQ(fg.load(path), kErrFileMissing);
        EXPECT_EQ(fg.lastError(), kErrConfigRejected);
        EXPECT_EQ(fg.setText(FG_LUT_CUSTOM_FILE, path.c_str()), kErrFileMissing);
        // A configuration that names the path as its custom table: the load returns, the table is
        // not taken.
        writeText("names.tcf",
                  replaced(good, "FG_LUT_CUSTOM_FILE='';", "FG_LUT_CUSTOM_FILE='" + path + "';"));
        EXPECT_EQ(fg.load("names.tcf"), 0);
    }
}

// The configuration and lookup-table saves of one instance, both answering 0.
bool savesBoth(Instance& fg, const std::string& stem) {
    return fg.save(stem + ".tcf") == 0 && fg.setText(FG_LUT_SAVE_FILE, (stem + ".lut").c_str()) == 0;
}

#ifdef _WIN32
// Files that another program holds at the shared temporary names of both saves: the saves go ahead.
TEST_P(HostileFiles, FileHeldAtTheTemporaryNameDoesNotStopTheSave) {
    Instance fg(0, GetParam());
    std::vector<HANDLE> held;
    for (const char* name : {"camera.tcf", "camera.lut"}) {
        const std::string shared = korv::paraminfo::ReplacingFile::sharedTemporaryPath(name);
        held.push_back(::CreateFileA(shared.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_NE(held.back(), INVALID_HANDLE_VALUE);
    }
    EXPECT_TRUE(savesBoth(fg, "camera"));
    for (HANDLE handle : held) ::CloseHandle(handle);
    EXPECT_EQ(fg.load("camera.tcf"), 0);
}
#else
TEST_P(HostileFiles, SavesThroughALoopOfLinksFailAndChangeNoLink) {
    Instance fg(0, GetParam());
    for (const char* type : {".tcf", ".lut"}) {
        std::filesystem::create_symlink(std::string("loop-b") + type, std::string("loop-a") + type);
        std::filesystem::create_symlink(std::string("loop-a") + type, std::string("loop-b") + type);
    }
    EXPECT_EQ(fg.save("loop-a.tcf"), kErrFileNotWritable);
    EXPECT_EQ(fg.setText(FG_LUT_SAVE_FILE, "loop-a.lut"), kErrFileNotWritable);
    for (const char* type : {".tcf", ".lut"}) {
        EXPECT_EQ(std::filesystem::read_symlink(std::string("loop-a") + type).string(),
                  std::string("loop-b") + type);
        EXPECT_EQ(std::filesystem::read_symlink(std::string("loop-b") + type).string(),
                  std::string("loop-a") + type);
    }
}

// Another user's files at the temporary names of both saves, in a shared sticky folder: a third user
// saves all the same.
TEST_P(HostileFiles, AnotherUsersFileAtTheTemporaryNameDoesNotStopTheSave) {
    constexpr uid_t kOtherUser = 65534;
    constexpr uid_t kSaver = 65533;
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the test gives files to one user and saves as another";
    Instance fg(0, GetParam());
    std::filesystem::create_directory("shared");
    ASSERT_EQ(::chmod("shared", 01777), 0);
    for (const char* name : {"shared/camera.tcf", "shared/camera.lut"}) {
        const std::string planted = korv::paraminfo::ReplacingFile::sharedTemporaryPath(name);
        writeText(planted, "foreign");
        ASSERT_EQ(::chmod(planted.c_str(), 0666), 0);
        ASSERT_EQ(::chown(planted.c_str(), kOtherUser, kOtherUser), 0);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // An alarm ends a save that never returns.
        ::alarm(60);
        const bool becameSaver =
            ::setgroups(0, nullptr) == 0 && ::setgid(kSaver) == 0 && ::setuid(kSaver) == 0;
        ::_exit(becameSaver && savesBoth(fg, "shared/camera") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(fg.load("shared/camera.tcf"), 0);
}

// Another user's links in a sticky folder that everybody may write, to root's own files and to a
// name where nothing stands yet: root's saves through them are refused and change nothing, whatever
// the machine's setting for such links.
TEST_P(HostileFiles, AnotherUsersLinkInASharedFolderDoesNotSteerTheSave) {
    constexpr uid_t kOtherUser = 65534;
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the test saves as root through another user's links";
    Instance fg(0, GetParam());
    std::filesystem::create_directory("shared");
    ASSERT_EQ(::chmod("shared", 01777), 0);
    for (const char* name : {"secret.tcf", "secret.lut"}) {
        writeText(name, "root only");
        ASSERT_EQ(::chmod(name, 0600), 0);
    }
    for (const auto& [link, named] :
         {std::pair{"shared/camera.tcf", "../secret.tcf"}, std::pair{"shared/camera.lut", "../secret.lut"},
          std::pair{"shared/new.tcf", "../created.tcf"}}) {
        std::filesystem::create_symlink(named, link);
        ASSERT_EQ(::lchown(link, kOtherUser, kOtherUser), 0);
    }
    EXPECT_EQ(fg.save("shared/camera.tcf"), kErrFileNotWritable);
    EXPECT_EQ(fg.lastError(), kErrFileNotWritable);
    EXPECT_EQ(fg.setText(FG_LUT_SAVE_FILE, "shared/camera.lut"), kErrFileNotWritable);
    EXPECT_EQ(fg.save("shared/new.tcf"), kErrFileNotWritable);
    EXPECT_EQ(readText("secret.tcf"), "root only");
    EXPECT_EQ(readText("secret.lut"), "root only");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status("created.tcf")));
    std::vector<std::string> shared;
    for (const auto& entry : std::filesystem::directory_iterator("shared"))
        shared.push_back(entry.path().filename().string());
    std::sort(shared.begin(), shared.end());
    EXPECT_EQ(shared, (std::vector<std::string>{"camera.lut", "camera.tcf", "new.tcf"}));
}

// A name that resolves through more links than the system follows, most of them folders: the load
// cannot open it, and the save does not write through it either.
TEST_P(HostileFiles, NameThroughMoreLinksThanTheSystemFollowsIsNeitherLoadedNorSaved) {
    Instance fg(0, GetParam());
    writeText("real.tcf", "old");
    std::filesystem::create_symlink("real.tcf", "final.tcf");
    std::filesystem::create_symlink(".", "here");
    std::string name;
    for (int folder = 0; folder < 40; ++folder) name += "here/";
    name += "final.tcf";
    EXPECT_EQ(fg.load(name), kErrFileMissing);
    EXPECT_EQ(fg.save(name), kErrFileNotWritable);
    EXPECT_EQ(fg.setText(FG_LUT_SAVE_FILE, name.c_str()), kErrFileNotWritable);
    EXPECT_EQ(readText("real.tcf"), "old");
    EXPECT_EQ(std::filesystem::read_symlink("final.tcf").string(), "real.tcf");
}
#endif

KORV_INSTANTIATE_FOR_APPLETS(HostileFiles);

}  // namespace
