#pragma once

// Scratch files for the file tests: one fresh folder per test, removed afterwards; and the saves
// that the tests of file paths make.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string path(const std::string& name) const { return (folder / name).string(); }
    void writeBytes(const std::string& name, const std::string& bytes) const;
    std::string readBytes(const std::string& name) const;
    // File content with CRLF taken as LF: text-mode writes give CRLF on Windows.
    std::string readText(const std::string& name) const;
    // The names in the folder, or in a folder in it, in ascending order.
    std::vector<std::string> entries(const std::string& subfolder = ".") const;

    std::filesystem::path folder;
};

// A copy of `text` with every LF replaced by CRLF.
std::string withCrLf(const std::string& text);

// The header section of a configuration file of mosaikframe, as a save writes it.
extern const std::string kHeader;

// What saveHeader writes: the header section of a parser that knows no applet.
extern const std::string kSavedHeader;

// A configuration file or a lookup-table file saved at `target`; false when the save was refused or failed.
bool saveHeader(const std::string& target);
bool saveLut(const std::string& target);
