/*
 * Gives each test a fresh folder under the system temporary folder and removes it afterwards; the
 * helpers read, write and list files by names relative to it. It also holds the header text that
 * tests compare against, plus two saves that turn the parser's and the lookup-table writer's
 * results into true or false.
 */
#include "TestFiles.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>

#include "paraminfo/ConfigFileParser.h"
#include "paraminfo/LutFile.h"

void ScratchFolder::SetUp() {
    // The counter tells apart tests of one name within a process. The clock stamp is taken once
    // per process, so every folder of one run shares it.
    static std::atomic<int> counter{0};
    // Unique to this run: test runs of several checkouts may share the temporary folder.
    static const std::string run =
        std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             ("paraminfo-" + run + "-" + std::string(info->name()) + "-" + std::to_string(counter++));
    // Any leftover of the same name is cleared first, so the test starts in an empty folder.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
}

void ScratchFolder::TearDown() {
    // Removal errors are ignored so that teardown never throws.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void ScratchFolder::writeBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream out(folder / name, std::ios::binary);
    out << bytes;
}

std::string ScratchFolder::readBytes(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ScratchFolder::readText(const std::string& name) const {
    std::string bytes = readBytes(name);
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A CR is dropped only when an LF follows, so a lone CR stays: "a\r\nb\r" gives "a\nb\r".
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text.push_back(bytes[i]);
    }
    return text;
}

std::vector<std::string> ScratchFolder::entries(const std::string& subfolder) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder / subfolder))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted to compare equal to fixed lists.
    std::sort(names.begin(), names.end());
    return names;
}

std::string withCrLf(const std::string& text) {
    std::string result;
    for (char c : text) {
        if (c == '\n') result.push_back('\r');
        result.push_back(c);
    }
    return result;
}

const std::string kHeader =
    "[Kamerasektion]\n"
    "\n"
    "ConfigFileVersion=2.0;\n"
    "Hersteller='Korvane GmbH';\n"
    "Typ='mosaikframe';\n"
    "Version='2.5';\n"
    "LoadAppletId=0;\n"
    "AktivePort=0;\n";

const std::string kSavedHeader = "[Kamerasektion]\n\nConfigFileVersion=2.0;\n";

bool saveHeader(const std::string& target) {
    Fg_ConfigFileParser writer(nullptr, nullptr, false);
    // Each step runs only after the one before succeeds. A refused target or a nonzero header
    // result gives false without reaching close.
    return writer.setSaveFile(target.c_str()) && writer.writeConfigFileHeader() == 0 && writer.close();
}

bool saveLut(const std::string& target) {
    LutFile file;
    // An empty table is written, and 0 means success.
    return file.writeGrayLutFile(target.c_str(), LutTable{}) == 0;
}
