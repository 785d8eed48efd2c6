// Saves as a Windows host meets them. A target that another program holds fails the save within one
// wait of 5 s in all, and nothing stays beside it; saves under every name of one file (another case,
// the \\?\ form, another drive letter for its folder) leave only the file, whole. A reader of the name
// finds the old file or the new one at every moment of hundreds of saves, and a save killed while it
// waits leaves nothing that the next save keeps.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "TestFiles.h"
#include "paraminfo/ConfigFileParser.h"
#include "paraminfo/LutFile.h"
#include "paraminfo/ReplacingFile.h"
#include "platform/os/Os.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using korv::paraminfo::ReplacingFile;

using WindowsSaves = ScratchFolder;

// A target held by another program: every save of it fails within one wait, two saves at once
// included, and leaves the old file alone with nothing beside it.
TEST_F(WindowsSaves, HeldTargetFailsWithinOneWaitAndLeavesNothing) {
    const struct {
        const char* name;
        DWORD share;  // what the holder lets others do
    } holders[] = {{"fopen.tcf", FILE_SHARE_READ | FILE_SHARE_WRITE},
                   {"readers.tcf", FILE_SHARE_READ},
                   {"nobody.tcf", 0}};
    constexpr int kSaversEach = 2;
    std::vector<HANDLE> held;
    for (const auto& holder : holders) {
        writeBytes(holder.name, "old");
        held.push_back(::CreateFileA(path(holder.name).c_str(), GENERIC_READ | GENERIC_WRITE, holder.share,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_NE(held.back(), INVALID_HANDLE_VALUE);
    }
    struct Outcome {
        std::string target;
        bool saved = true;
        Clock::duration took{};
    };
    std::vector<Outcome> outcomes;
    for (const auto& holder : holders)
        for (int saver = 0; saver < kSaversEach; ++saver) outcomes.push_back({path(holder.name)});
    std::vector<std::thread> savers;
    for (Outcome& outcome : outcomes) {
        savers.emplace_back([&outcome] {
            const Clock::time_point start = Clock::now();
            outcome.saved = saveHeader(outcome.target);
            outcome.took = Clock::now() - start;
        });
    }
    for (std::thread& saver : savers) saver.join();
    for (HANDLE handle : held) ::CloseHandle(handle);
    // Room for a loaded machine, well short of two waits.
    const auto oneWait = std::chrono::milliseconds(korv::os::kSaveWaitMilliseconds + 3000);
    for (const Outcome& outcome : outcomes) {
        SCOPED_TRACE(outcome.target);
        EXPECT_FALSE(outcome.saved);
        EXPECT_LT(outcome.took, oneWait);
    }
    for (const auto& holder : holders) EXPECT_EQ(readBytes(holder.name), "old") << holder.name;
    EXPECT_EQ(entries(), (std::vector<std::string>{"fopen.tcf", "nobody.tcf", "readers.tcf"}));
}

// A program that opens and closes the target again and again (with read and write shared, as a C
// run-time's fopen does) while it is saved: each save replaces it whole or fails, and nothing stays
// beside it.
TEST_F(WindowsSaves, TargetHeldOnAndOffLeavesNothingBesideIt) {
    const std::string target = path("camera.tcf");
    writeBytes("camera.tcf", "old");
    std::atomic<bool> saving{true};
    std::thread holder([&] {
        while (saving) {
            HANDLE handle = ::CreateFileA(target.c_str(), GENERIC_READ | GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
            ::Sleep(1);
            if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
            ::Sleep(1);
        }
    });
    for (int round = 0; round < 10; ++round) saveHeader(target);
    saving = false;
    holder.join();
    const std::string content = readText("camera.tcf");
    EXPECT_TRUE(content == "old" || content == kSavedHeader) << content;
    EXPECT_EQ(entries(), std::vector<std::string>{"camera.tcf"});
}

// The host's name of a path under wine; empty elsewhere.
std::string unixName(const std::string& path) {
    using UnixName = char*(__cdecl*)(const wchar_t*);
    const auto toUnix = reinterpret_cast<UnixName>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (toUnix == nullptr) return std::string();
    char* name = toUnix(fs::path(path).wstring().c_str());
    if (name == nullptr) return std::string();
    std::string unix = name;
    ::HeapFree(::GetProcessHeap(), 0, name);
    return unix;
}

// Wine shows its own drive Z: for the root of the host's file system, a second drive letter for every
// folder of the scratch folder's drive.
std::string otherDriveSpelling(const std::string& path) {
    const std::string unix = unixName(path);
    if (unix.empty()) return std::string();
    std::string spelling = "Z:" + unix;
    std::replace(spelling.begin(), spelling.end(), '/', '\\');
    return spelling;
}

// Saves of one file under several of its names at once, each a table of its own: every save answers
// success, the file holds one whole table, and nothing stays beside it.
TEST_F(WindowsSaves, SavesUnderEveryNameOfOneFileLeaveOneWholeFile) {
    const std::string target = path("shared.lut");
    std::vector<std::string> names{target, "\\\\?\\" + target, path("SHARED.LUT")};
    if (const std::string other = otherDriveSpelling(target); !other.empty()) names.push_back(other);
    constexpr std::uint32_t kEntries = 512;
    std::vector<std::thread> savers;
    for (std::size_t saver = 0; saver < names.size(); ++saver) {
        savers.emplace_back([&name = names[saver], saver] {
            const LutTable table{
                .values = std::vector<std::int32_t>(kEntries, static_cast<std::int32_t>(saver)),
                .nrOfElements = kEntries};
            for (int round = 0; round < 50; ++round) {
                LutFile file;
                EXPECT_EQ(file.writeGrayLutFile(name.c_str(), table), 0) << name << " round " << round;
            }
        });
    }
    for (std::thread& saver : savers) saver.join();
    LutFile reader;
    LutTable table;
    ASSERT_EQ(reader.readLutChannel(target.c_str(), table, "[gray]", kEntries), 0);
    reader.closeFile();
    ASSERT_EQ(table.values.size(), kEntries);
    EXPECT_EQ(std::count(table.values.begin(), table.values.end(), table.values.front()), kEntries);
    // The name keeps the case of the save that came last.
    std::vector<std::string> left = entries();
    for (std::string& name : left) std::transform(name.begin(), name.end(), name.begin(), ::tolower);
    EXPECT_EQ(left, std::vector<std::string>{"shared.lut"});
}

std::string tableFile(const std::string& name, std::int32_t value) {
    LutFile file;
    constexpr std::uint32_t kEntries = 256;
    const LutTable table{.values = std::vector<std::int32_t>(kEntries, value), .nrOfElements = kEntries};
    EXPECT_EQ(file.writeGrayLutFile(name.c_str(), table), 0);
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A reader that opens the name again and again while hundreds of saves replace the file (two tables in
// turn) finds a file at every open, and it is one of the two tables whole.
TEST_F(WindowsSaves, ReaderFindsTheOldFileOrTheNewOneAtEveryMoment) {
    const std::string tables[] = {tableFile(path("first.lut"), 1), tableFile(path("second.lut"), 2)};
    const std::string target = path("camera.lut");
    tableFile(target, 1);
    std::atomic<bool> saving{true};
    int opens = 0;
    std::vector<DWORD> failures;
    std::vector<std::string> mixed;
    std::thread reader([&] {
        while (saving) {
            HANDLE handle = ::CreateFileA(target.c_str(), GENERIC_READ,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            ++opens;
            if (handle == INVALID_HANDLE_VALUE) {
                failures.push_back(::GetLastError());
                continue;
            }
            std::string content(64 * 1024, '\0');
            DWORD read = 0;
            ::ReadFile(handle, content.data(), static_cast<DWORD>(content.size()), &read, nullptr);
            ::CloseHandle(handle);
            content.resize(read);
            if (content != tables[0] && content != tables[1]) mixed.push_back(content.substr(0, 40));
            ::Sleep(0);
        }
    });
    constexpr int kSaves = 300;
    int failedSaves = 0;
    for (int save = 0; save < kSaves; ++save) {
        LutFile file;
        constexpr std::uint32_t kEntries = 256;
        const LutTable table{.values = std::vector<std::int32_t>(kEntries, 1 + save % 2),
                             .nrOfElements = kEntries};
        failedSaves += file.writeGrayLutFile(target.c_str(), table) != 0;
    }
    saving = false;
    reader.join();
    EXPECT_EQ(failedSaves, 0);
    EXPECT_GT(opens, 0);
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << opens << " opens failed, the first with "
                                  << failures.front();
    EXPECT_TRUE(mixed.empty()) << mixed.size() << " opens read neither table: " << mixed.front();
    EXPECT_EQ(entries(), (std::vector<std::string>{"camera.lut", "first.lut", "second.lut"}));
}

constexpr char kChildTarget[] = "KORV_TEST_SAVE_TARGET";

// The saver that KilledSaveLeavesNothingTheNextSaveKeeps starts in a process of its own and kills.
TEST(WindowsSaveChild, DISABLED_SavesTheFileItsParentNames) {
    const char* target = std::getenv(kChildTarget);
    ASSERT_NE(target, nullptr);
    std::exit(saveHeader(target) ? 0 : 1);
}

PROCESS_INFORMATION startSaver(const std::string& target) {
    ::SetEnvironmentVariableA(kChildTarget, target.c_str());
    char program[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, program, MAX_PATH);
    // Built in steps: GCC 12 warns wrongly about one joined expression.
    std::string command = "\"";
    command += program;
    command +=
        "\" --gtest_also_run_disabled_tests "
        "--gtest_filter=WindowsSaveChild.DISABLED_SavesTheFileItsParentNames";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    EXPECT_NE(::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &process),
              0);
    ::SetEnvironmentVariableA(kChildTarget, nullptr);
    return process;
}

// Saves killed while they wait for a target that another program holds (their new file beside it):
// each leaves the target as it was, and after the next save only the target stands in the folder.
TEST_F(WindowsSaves, KilledSaveLeavesNothingTheNextSaveKeeps) {
    const std::string target = path("camera.tcf");
    writeBytes("camera.tcf", "old");
    for (int kill = 0; kill < 3; ++kill) {
        SCOPED_TRACE(kill);
        // Shares no deletion, as a C run-time's fopen: the saver waits for it.
        HANDLE holder = ::CreateFileA(target.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(holder, INVALID_HANDLE_VALUE);
        const PROCESS_INFORMATION saver = startSaver(target);
        ASSERT_NE(saver.hProcess, nullptr);
        // Its new file stands beside the target once the save runs; it then waits for the holder.
        const Clock::time_point start = Clock::now();
        while (entries().size() < 2 && Clock::now() - start < std::chrono::seconds(30)) ::Sleep(10);
        EXPECT_EQ(entries().size(), 2u) << "the saver made no file";
        ::Sleep(500);
        ::TerminateProcess(saver.hProcess, 9);
        ::WaitForSingleObject(saver.hProcess, INFINITE);
        DWORD code = 0;
        ::GetExitCodeProcess(saver.hProcess, &code);
        EXPECT_EQ(code, 9u) << "the saver ended before it was killed";
        ::CloseHandle(saver.hThread);
        ::CloseHandle(saver.hProcess);
        ::CloseHandle(holder);
        EXPECT_EQ(readBytes("camera.tcf"), "old");
    }
    ASSERT_TRUE(saveHeader(target));
    EXPECT_EQ(readText("camera.tcf"), kSavedHeader);
    EXPECT_EQ(entries(), std::vector<std::string>{"camera.tcf"});
}

// The name of the new file that a save of `target` writes, as it stands beside the target while the save
// waits for a program that holds the target (and shares no deletion, as a C run-time's fopen). The save
// then goes through.
std::string newFileNameOfASave(const std::string& folder, const std::string& target) {
    const auto names = [&folder] {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename().string());
        return found;
    };
    const std::vector<std::string> before = names();
    HANDLE holder = ::CreateFileA(target.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(holder, INVALID_HANDLE_VALUE);
    bool saved = false;
    std::thread saver([&] { saved = saveHeader(target); });
    std::string made;
    const Clock::time_point start = Clock::now();
    while (made.empty() && Clock::now() - start < std::chrono::seconds(4)) {
        for (const std::string& name : names())
            if (std::find(before.begin(), before.end(), name) == before.end()) made = name;
        ::Sleep(1);
    }
    ::CloseHandle(holder);
    saver.join();
    EXPECT_TRUE(saved);
    EXPECT_FALSE(made.empty()) << "the save made no file beside the target";
    return made;
}

// The next save removes a file named exactly as a save of the target names its new file (a leftover of a
// save killed in the moment of its rename) and nothing else: no name of another shape (a tail of 15 or
// 17 digits, of other characters, of upper-case digits, another end), no name of another target's save,
// nothing of the exact name that is a folder, a second name of a file elsewhere or a file that another
// handle holds open without sharing its deletion (a running save's file).
TEST_F(WindowsSaves, NextSaveRemovesOnlyWhatASaveOfTheNameLeaves) {
    const std::string target = path("camera.tcf");
    writeBytes("camera.tcf", "old");
    const std::string made = newFileNameOfASave(folder.string(), target);
    ASSERT_EQ(made.size(), ReplacingFile::sharedTemporaryPath("camera.tcf").size() + 17) << made;
    ASSERT_EQ(readText("camera.tcf"), kSavedHeader);
    const std::string start = made.substr(0, made.size() - std::strlen("0123456789abcdef.tmp"));
    ASSERT_EQ(start.back(), '-') << made;
    const std::string otherTarget = ReplacingFile::sharedTemporaryPath("other.tcf");
    const std::vector<std::string> kept{
        start + "0123456789abcde.tmp",
        start + "0123456789abcdef0.tmp",
        start + "my-notes-2024-ok.tmp",
        start + "0123456789ABCDEF.tmp",
        start + "fedcba9876543210.TMP",
        start + "0123456789abcdef.tmp.txt",
        start + "0123456789abcdeg.tmp",
        otherTarget.substr(0, otherTarget.size() - 4) + "-0123456789abcdef.tmp",
        ".~camera-0123456789abcdef.tmp",
    };
    for (const std::string& name : kept) writeBytes(name, "mine");
    // Of the exact shape: a folder, a second name of a file elsewhere, a file held open.
    const std::string inFolder = start + "1111111111111111.tmp";
    fs::create_directory(path(inFolder));
    writeBytes(inFolder + "/inside.txt", "mine");
    fs::create_directory(path("elsewhere"));
    writeBytes("elsewhere/notes.txt", "mine");
    const std::string secondName = start + "2222222222222222.tmp";
    ASSERT_NE(::CreateHardLinkA(path(secondName).c_str(), path("elsewhere/notes.txt").c_str(), nullptr), 0);
    const std::string heldName = start + "3333333333333333.tmp";
    writeBytes(heldName, "running");
    HANDLE held = ::CreateFileA(path(heldName).c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // The file a killed save left, under the very name a save gave its new file.
    writeBytes(made, "left");

    ASSERT_TRUE(saveHeader(target));
    ::CloseHandle(held);

    EXPECT_EQ(readText("camera.tcf"), kSavedHeader);
    EXPECT_FALSE(fs::exists(path(made))) << "the leftover stays";
    for (const std::string& name : kept) EXPECT_EQ(readBytes(name), "mine") << name;
    EXPECT_EQ(readBytes(inFolder + "/inside.txt"), "mine");
    EXPECT_EQ(readBytes(secondName), "mine");
    EXPECT_EQ(readBytes("elsewhere/notes.txt"), "mine");
    EXPECT_EQ(readBytes(heldName), "running");
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {"camera.tcf", "elsewhere", heldName, inFolder, secondName});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(), expected);
}

// Starts a program of the host under wine, which starts the host's programs as it starts its own but
// gives no handle to wait for them; false when it could not be started.
bool startOnHost(std::string command) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                         &process) == 0)
        return false;
    if (process.hProcess != nullptr) ::CloseHandle(process.hProcess);
    if (process.hThread != nullptr) ::CloseHandle(process.hThread);
    return true;
}

// Whether the folder of `path` lists its last part, character for character: wine opens a name in any
// case, so an open would find a name that differs only in case from one standing there.
bool listedExactly(const std::string& path) {
    const fs::path named(path);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(named.parent_path(), error))
        if (entry.path().filename().wstring() == named.filename().wstring()) return true;
    return false;
}

// True once `path` is listed (or, with `present` false, is not), within 10 s.
bool awaitFile(const std::string& path, bool present) {
    const Clock::time_point start = Clock::now();
    while (listedExactly(path) != present) {
        if (Clock::now() - start > std::chrono::seconds(10)) return false;
        ::Sleep(10);
    }
    return true;
}

// The host's name of `path`, its last part as written: wine would resolve a last part that differs only
// in case from a name standing there to that name. Empty outside wine.
std::string unixNameAsWritten(const std::string& path) {
    const fs::path named(path);
    const std::string folder = unixName(named.parent_path().string());
    return folder.empty() ? folder : folder + "/" + named.filename().string();
}

// A folder at `path` made by the host, beside one whose name differs only in case, which wine would
// not make. False where no such folder could be made (outside wine, or a file system that ignores case).
bool makeHostFolder(const std::string& path) {
    const std::string unixFolder = unixNameAsWritten(path);
    return !unixFolder.empty() && startOnHost("/bin/mkdir \"" + unixFolder + "\"") && awaitFile(path, true);
}

// A symbolic link at `link` to `named`, made by the system where it lets this user (Windows with the
// right, or in developer mode); wine makes none itself (its CreateSymbolicLink answers success and
// makes nothing), so there the host's ln makes one, which wine shows as the file it names. False where
// no link could be made.
bool makeFileLink(const std::string& link, const std::string& named) {
    if (::CreateSymbolicLinkA(link.c_str(), named.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) !=
            0 &&
        listedExactly(link))
        return true;
    const std::string unixLink = unixNameAsWritten(link);
    const std::string unixNamed = unixNameAsWritten(named);
    return !unixLink.empty() && !unixNamed.empty() &&
           startOnHost("/bin/ln -s \"" + unixNamed + "\" \"" + unixLink + "\"") && awaitFile(link, true);
}

// Removes the link itself: under wine a removal through Windows would remove the file it names.
void removeFileLink(const std::string& link) {
    const std::string unixLink = unixNameAsWritten(link);
    if (unixLink.empty()) {
        ::DeleteFileA(link.c_str());
    } else if (startOnHost("/bin/rm -f \"" + unixLink + "\"")) {
        awaitFile(link, false);
    }
}

// A symbolic link named exactly as a save's new file, to a file in another folder: the next save
// leaves both the link and the file it names.
TEST_F(WindowsSaves, NextSaveLeavesALinkOfTheNameAndTheFileItNames) {
    const std::string target = path("camera.tcf");
    writeBytes("camera.tcf", "old");
    const std::string made = newFileNameOfASave(folder.string(), target);
    ASSERT_FALSE(made.empty());
    const std::string start = made.substr(0, made.size() - std::strlen("0123456789abcdef.tmp"));
    fs::create_directory(path("elsewhere"));
    writeBytes("elsewhere/notes.txt", "mine");
    const std::string link = start + "0123456789abcdef.tmp";
    if (!makeFileLink(path(link), path("elsewhere/notes.txt")))
        GTEST_SKIP() << "this system makes no symbolic link here (Windows needs the right or developer mode)";
    ASSERT_EQ(readBytes(link), "mine");

    ASSERT_TRUE(saveHeader(target));

    EXPECT_EQ(readText("camera.tcf"), kSavedHeader);
    EXPECT_EQ(readBytes("elsewhere/notes.txt"), "mine") << "the file the link names went";
    EXPECT_EQ(readBytes(link), "mine") << "the link went";
    EXPECT_EQ(entries(), (std::vector<std::string>{link, "camera.tcf", "elsewhere"}));
    removeFileLink(path(link));
}

// A symbolic link named exactly as a save's new file, to a file whose name, or whose folder's name,
// differs from it only in case: a file system that tells case apart (wine's on Linux) holds both, and
// the next save leaves the link and the file it names.
TEST_F(WindowsSaves, NextSaveLeavesALinkToANameThatDiffersOnlyInCase) {
    const struct {
        const char* saveFolder;
        const char* namedFolder;  // made by the host where it differs from saveFolder
        const char* namedEnd;     // what follows the 16 digits in the name of the file the link names
    } cases[] = {{"same", "same", ".TMP"}, {"saves", "SAVES", ".tmp"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.namedFolder + std::string("/") + each.namedEnd);
        fs::create_directory(path(each.saveFolder));
        if (std::string(each.saveFolder) != each.namedFolder && !makeHostFolder(path(each.namedFolder)))
            GTEST_SKIP() << "this file system holds no two names that differ only in case";
        const std::string target = path(std::string(each.saveFolder) + "/camera.tcf");
        writeBytes(std::string(each.saveFolder) + "/camera.tcf", "old");
        const std::string made = newFileNameOfASave(path(each.saveFolder), target);
        ASSERT_FALSE(made.empty());
        const std::string start = made.substr(0, made.size() - std::strlen("0123456789abcdef.tmp"));
        const std::string named =
            std::string(each.namedFolder) + "/" + start + "0123456789abcdef" + each.namedEnd;
        const std::string link = std::string(each.saveFolder) + "/" + start + "0123456789abcdef.tmp";
        writeBytes(named, "mine");
        if (!makeFileLink(path(link), path(named)))
            GTEST_SKIP() << "this file system holds no two names that differ only in case";
        ASSERT_EQ(readBytes(link), "mine");

        ASSERT_TRUE(saveHeader(target));

        EXPECT_EQ(readText(std::string(each.saveFolder) + "/camera.tcf"), kSavedHeader);
        EXPECT_TRUE(listedExactly(path(named))) << "the file the link names went";
        EXPECT_EQ(readBytes(named), "mine");
        EXPECT_TRUE(listedExactly(path(link))) << "the link went";
        removeFileLink(path(link));
    }
}

}  // namespace
