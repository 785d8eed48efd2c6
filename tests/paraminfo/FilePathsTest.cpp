// Paths that name no ordinary file. Every reader refuses a folder, a device, a FIFO or a device name
// at once (a FIFO without a writer must not block it, a device without end must not be read). A save
// keeps what writing the file in place kept: a symbolic link stays and its target gets the content,
// the permission bits stay, a name as long as the system allows saves; it never replaces a device or
// a FIFO, and however many saves are killed, one temporary file at most stays beside the target.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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
#else
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

class FilePaths : public ScratchFolder {
protected:
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // A configuration file written through the parser; false when the save was refused or failed.
    static bool saveHeader(const std::string& target) {
        Fg_ConfigFileParser writer(nullptr, nullptr, false);
        return writer.setSaveFile(target.c_str()) && writer.writeConfigFileHeader() == 0 && writer.close();
    }
};

// Every reader of the file layer refuses the path.
void expectNoReaderOpens(const std::string& path) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(korv::paraminfo::fileReadable(path.c_str()));
    EXPECT_EQ(korv::paraminfo::openForReading(path.c_str(), true), nullptr);
    Fg_ConfigFileParser parser(nullptr, path.c_str(), true);
    EXPECT_FALSE(parser.isOpen());
    LutFile lut;
    LutTable table;
    EXPECT_EQ(lut.readLutChannel(path.c_str(), table, "[red]"), kLutFileError);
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
    EXPECT_EQ(readText(name), "[Kamerasektion]\n\nConfigFileVersion=2.0;\n");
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
        EXPECT_EQ(readText("real.tcf"), "[Kamerasektion]\n\nConfigFileVersion=2.0;\n");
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
        EXPECT_EQ(lut.writeGrayLutFile(path(name).c_str(), LutTable{}), kLutFileError);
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
#endif

}  // namespace
