// Saves as a Windows host meets them. A target that another program holds fails the save within one
// wait of 5 s in all, also while another save of it waits for its turn, and nothing stays beside it;
// every name of one file (another case, the \\?\ form, another drive letter for its folder) takes one
// turn, so that saves under those names never overlap and leave only the file.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TestFiles.h"
#include "paraminfo/ConfigFileParser.h"
#include "paraminfo/LutFile.h"
#include "platform/os/Os.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class WindowsSaves : public ScratchFolder {
protected:
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

const std::string kSavedHeader = "[Kamerasektion]\n\nConfigFileVersion=2.0;\n";

bool saveHeader(const std::string& target) {
    Fg_ConfigFileParser writer(nullptr, nullptr, false);
    return writer.setSaveFile(target.c_str()) && writer.writeConfigFileHeader() == 0 && writer.close();
}

// A target held by another program: every save of it fails within one wait, two saves at once
// included (the second waits for the first one's turn within the same wait), and leaves the old file
// alone with nothing beside it.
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
// run-time's fopen does) while it is saved: each save replaces it whole or fails, and whatever the
// system's replacement made beside the target while it was held is gone.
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

// Wine shows its own drive Z: for the root of the host's file system, a second drive letter for every
// folder of the scratch folder's drive.
std::string otherDriveSpelling(const std::string& path) {
    using UnixName = char*(__cdecl*)(const wchar_t*);
    const auto unixName = reinterpret_cast<UnixName>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (unixName == nullptr) return std::string();
    char* name = unixName(fs::path(path).wstring().c_str());
    if (name == nullptr) return std::string();
    std::string spelling = "Z:" + std::string(name);
    ::HeapFree(::GetProcessHeap(), 0, name);
    std::replace(spelling.begin(), spelling.end(), '/', '\\');
    return spelling;
}

// Saves of one file under several of its names at once, each a table of its own: every save answers
// success, the file holds one whole table, and nothing stays beside it. Names that took turns of their
// own replaced the file at the same time, which fails or leaves the system's files behind.
TEST_F(WindowsSaves, EveryNameOfOneFileTakesOneTurn) {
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

}  // namespace
