#pragma once

// Scratch files for the file tests: one fresh folder per test, removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string path(const std::string& name) const { return (folder / name).string(); }
    void writeBytes(const std::string& name, const std::string& bytes) const;
    std::string readBytes(const std::string& name) const;
    // File content with CRLF taken as LF: text-mode writes give CRLF on Windows.
    std::string readText(const std::string& name) const;

    std::filesystem::path folder;
};

// A copy of `text` with every LF replaced by CRLF.
std::string withCrLf(const std::string& text);

// The header section of a configuration file of mosaikframe, as a save writes it.
extern const std::string kHeader;
