/*
 * Checks the legacy log writers against a real temporary file. The written helper hands each
 * writer a cell holding a temporary FILE, then reads back everything written. One test fixes the
 * exact text each writer produces. The other shows that writers and logHeader do nothing on a null
 * cell, and that logClose always leaves the cell null.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "platform/LegacyLog.h"

namespace {

using korv::platform::LegacyLogCell;

// Opens a temporary file as the cell and runs the writer on it. It then rewinds and reads the file
// to its end before closing it, so the result is exactly the bytes written.
std::string written(const std::function<void(LegacyLogCell*)>& write) {
    LegacyLogCell cell = std::tmpfile();
    // The returned sentinel matches none of the expected texts, so every case fails visibly
    // instead of crashing.
    if (cell == nullptr) {
        return "no temporary file";
    }
    write(&cell);
    std::string text;
    std::rewind(cell);
    for (int c; (c = std::fgetc(cell)) != EOF;) {
        text += static_cast<char>(c);
    }
    std::fclose(cell);
    return text;
}

// Trace and note write nothing. Error and info lines join their parts with " >> " after a
// "tessaronIV::" prefix and end with ";\n". A double is printed to 12 significant digits, so 1/3
// becomes 0.333333333333. logFormatted writes the bare printf result.
TEST(LegacyLogTest, Writers) {
    const struct {
        const char* name;
        std::function<void(LegacyLogCell*)> write;
        const char* text;
    } cases[] = {
        {.name = "trace is discarded",
         .write = [](LegacyLogCell* c) { korv::platform::logTrace(c, "t"); },
         .text = ""},
        {.name = "note is discarded",
         .write = [](LegacyLogCell* c) { korv::platform::logNote(c, "n"); },
         .text = ""},
        {.name = "error",
         .write = [](LegacyLogCell* c) { korv::platform::logError(c, "bad key"); },
         .text = "tessaronIV::Error >> bad key;\n"},
        {.name = "info line",
         .write = [](LegacyLogCell* c) { korv::platform::logInfoLine(c, "count", -3); },
         .text = "tessaronIV::Info >> count >> -3;\n"},
        {.name = "error line with int",
         .write = [](LegacyLogCell* c) { korv::platform::logErrorLine(c, "key", "Width", 7); },
         .text = "tessaronIV::Error >> key >> Width >> 7;\n"},
        {.name = "error line with double",
         .write = [](LegacyLogCell* c) { korv::platform::logErrorLine(c, "key", "Rate", 1.0 / 3.0); },
         .text = "tessaronIV::Error >> key >> Rate >> 0.333333333333;\n"},
        {.name = "formatted",
         .write = [](LegacyLogCell* c) { korv::platform::logFormatted(c, "%s=%d", "a", 1); },
         .text = "a=1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(written(c.write), c.text) << c.name;
    }
}

// None of these calls may touch a null cell. Closing a real cell must close its file and set the
// cell to null.
TEST(LegacyLogTest, EmptyCellWritesNothingAndCloseEmptiesTheCell) {
    LegacyLogCell empty = nullptr;
    korv::platform::logError(&empty, "x");
    korv::platform::logHeader(&empty);
    korv::platform::logClose(&empty);
    EXPECT_EQ(empty, nullptr);

    LegacyLogCell cell = std::tmpfile();
    ASSERT_NE(cell, nullptr);
    korv::platform::logClose(&cell);
    EXPECT_EQ(cell, nullptr);
}

}  // namespace
