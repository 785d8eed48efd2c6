/*
 * Exercises the LUT file writer and readers in a scratch folder, checking both the exact text the
 * writers produce and what the readers recover from it. Integer tables carry an id, an element
 * count and one "index,value;" line per entry under a bracketed channel header, while knee tables
 * hold doubles and no key lines. Each test builds tables through tableOf, writes or hand-crafts a
 * file with the fixture's helpers, and reads it back through a LutFile. The malformed-input table
 * pins down which counts and entries fail with kErrLutFile, which are tolerated, and that a failed
 * read leaves the table empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFiles.h"
#include "paraminfo/LutFile.h"

namespace {

using korv::errors::kErrLutFile;

// Builds a table whose count always matches its vector, so a test that wants a mismatch must
// overwrite nrOfElements afterwards, as the short-table case does.
LutTable tableOf(std::int32_t id, std::vector<std::int32_t> values) {
    LutTable table;
    table.id = id;
    table.nrOfElements = static_cast<std::uint32_t>(values.size());
    table.values = std::move(values);
    return table;
}

using LutFiles = ScratchFolder;

}  // namespace

TEST_F(LutFiles, RgbFileIsWrittenExactlyAndReadBack) {
    LutFile file;
    ASSERT_EQ(file.writeRgbLutFile(path("rgb.lut").c_str(), tableOf(0, {10, 20, 30}), tableOf(1, {1, -2, 3}),
                                   tableOf(2, {7, 8, 2147483647})),
              0);
    file.closeFile();
    // The expected bytes fix the layout: a header line, then per channel a header, four key lines
    // and one index,value line per entry, with channels separated by two blank lines; 2147483647
    // checks that the largest int32 survives unchanged.
    EXPECT_EQ(readText("rgb.lut"),
              "# Lut data file v1.1\n\n"
              "[red]\n\nid=0;\nnrOfElements=3;\nformat=0;\nnumber=0;\n0,10;\n1,20;\n2,30;\n\n\n"
              "[green]\n\nid=1;\nnrOfElements=3;\nformat=0;\nnumber=0;\n0,1;\n1,-2;\n2,3;\n\n\n"
              "[blue]\n\nid=2;\nnrOfElements=3;\nformat=0;\nnumber=0;\n0,7;\n1,8;\n2,2147483647;\n");

    LutTable red, green, blue;
    ASSERT_EQ(file.readRgbLutFile(path("rgb.lut").c_str(), red, green, blue), 0);
    // After a read the file stays open until closeFile is called.
    EXPECT_TRUE(file.isOpen());
    file.closeFile();
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(red.values, (std::vector<std::int32_t>{10, 20, 30}));
    EXPECT_EQ(green.values, (std::vector<std::int32_t>{1, -2, 3}));
    EXPECT_EQ(blue.values, (std::vector<std::int32_t>{7, 8, 2147483647}));
    // Every channel takes its key lines from the first section.
    EXPECT_EQ(green.id, 0);
    // So blue.id reads 0 even though the blue section says id=2.
    EXPECT_EQ(blue.id, 0);
    EXPECT_EQ(blue.nrOfElements, 3u);
}

TEST_F(LutFiles, FullTablesRoundTrip) {
    // 16384 is the count the reader clamps larger counts to, so these are the largest tables that
    // come back whole; steps gives runs such as 1000 for every i from 1000 to 1999.
    std::vector<std::int32_t> ramp(16384), inverse(16384), steps(16384);
    for (std::int32_t i = 0; i < 16384; ++i) {
        ramp[i] = i;
        inverse[i] = 16383 - i;
        steps[i] = (i / 1000) * 1000;
    }
    LutFile file;
    ASSERT_EQ(file.writeRgbLutFile(path("full.lut").c_str(), tableOf(0, ramp), tableOf(1, inverse),
                                   tableOf(2, steps)),
              0);
    LutTable red, green, blue;
    ASSERT_EQ(file.readRgbLutFile(path("full.lut").c_str(), red, green, blue), 0);
    EXPECT_EQ(red.values, ramp);
    EXPECT_EQ(green.values, inverse);
    EXPECT_EQ(blue.values, steps);
}

TEST_F(LutFiles, GrayFileHasOneSection) {
    LutFile file;
    ASSERT_EQ(file.writeGrayLutFile(path("gray.lut").c_str(), tableOf(4, {5, 6})), 0);
    // A gray file puts four newlines, not two, between the header and its only section.
    EXPECT_EQ(
        readText("gray.lut"),
        "# Lut data file v1.1\n\n\n\n[gray]\n\nid=4;\nnrOfElements=2;\nformat=0;\nnumber=0;\n0,5;\n1,6;\n");
    LutTable gray;
    ASSERT_EQ(file.readLutChannel(path("gray.lut").c_str(), gray, "[gray]"), 0);
    EXPECT_EQ(gray.values, (std::vector<std::int32_t>{5, 6}));
    LutTable red;
    // A channel the file lacks still reads successfully: id 4 and count 2 come from the first
    // section's key lines, but no [red] entries exist, so both values stay 0.
    ASSERT_EQ(file.readLutChannel(path("gray.lut").c_str(), red, "[red]"), 0);
    EXPECT_EQ(red.id, 4);
    EXPECT_EQ(red.values, (std::vector<std::int32_t>{0, 0}));
}

TEST_F(LutFiles, ReadingHandWrittenAndHostileFiles) {
    struct Row {
        const char* name;
        std::string content;
        std::int32_t result;
        std::uint32_t nrOfElements;
        std::vector<std::int32_t> firstValues;
    };
    const std::string head = "# Lut data file v1.1\n\n[red]\n\nid=0;\n";
    const Row rows[] = {
        {.name = "blankAfterComma",
         .content = head + "nrOfElements=2;\n0, 5;\n1,\t6;\n",
         .result = 0,
         .nrOfElements = 2,
         .firstValues = {5, 6}},
        {.name = "missingLineSearchedLater",
         .content = head + "nrOfElements=3;\n0,10;\n2,30;\n1,20;\n",
         .result = 0,
         .nrOfElements = 3,
         .firstValues = {10, 20, 0}},
        {.name = "indexOnlyAtLineStart",
         .content = head + "nrOfElements=2;\n0,10;\n11,99;\n21,98;\n1,5;\n",
         .result = 0,
         .nrOfElements = 2,
         .firstValues = {10, 5}},
        {.name = "sectionEndsEntries",
         .content = head + "nrOfElements=3;\n0,1;\n1,2;\n\n[green]\n\n0,7;\n1,8;\n2,9;\n",
         .result = 0,
         .nrOfElements = 3,
         .firstValues = {1, 2, 0}},
        {.name = "noCount", .content = head + "0,1;\n", .result = 0, .nrOfElements = 0, .firstValues = {}},
        {.name = "crLf",
         .content = withCrLf(head + "nrOfElements=2;\n0,3;\n1,4;\n"),
         .result = 0,
         .nrOfElements = 2,
         .firstValues = {3, 4}},
        {.name = "countCapped",
         .content = head + "nrOfElements=100000;\n0,3;\n1,4;\n",
         .result = 0,
         .nrOfElements = 16384,
         .firstValues = {3, 4, 0}},
        {.name = "negativeCount",
         .content = head + "nrOfElements=-1;\n0,3;\n",
         .result = kErrLutFile,
         .nrOfElements = 0,
         .firstValues = {}},
        {.name = "absurdCount",
         .content = head + "nrOfElements=2147483648;\n0,3;\n",
         .result = kErrLutFile,
         .nrOfElements = 0,
         .firstValues = {}},
        {.name = "hugeCount",
         .content = head + "nrOfElements=99999999999999999999;\n",
         .result = kErrLutFile,
         .nrOfElements = 0,
         .firstValues = {}},
        {.name = "entryTooLarge",
         .content = head + "nrOfElements=1;\n0,99999999999;\n",
         .result = kErrLutFile,
         .nrOfElements = 0,
         .firstValues = {}},
        {.name = "binaryGarbage",
         .content = std::string("\0\xFF\x01[red]\0,,;;==\n", 16),
         .result = 0,
         .nrOfElements = 0,
         .firstValues = {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeBytes("read.lut", row.content);
        LutFile file;
        // Starting from id 9 and three values exposes any field the reader fails to reset: every
        // row, passing or failing, expects the count rewritten and the vector resized to match it.
        LutTable table = tableOf(9, {1, 2, 3});
        EXPECT_EQ(file.readLutChannel(path("read.lut").c_str(), table, "[red]"), row.result);
        EXPECT_EQ(table.nrOfElements, row.nrOfElements);
        ASSERT_EQ(table.values.size(), table.nrOfElements);
        // Guards the prefix copy below, which would step past the end of values if a row expected
        // more entries than were read.
        ASSERT_GE(table.values.size(), row.firstValues.size());
        EXPECT_EQ(
            std::vector<std::int32_t>(table.values.begin(), table.values.begin() + row.firstValues.size()),
            row.firstValues);
    }
}

TEST_F(LutFiles, GreenAndBlueUseTheRedCount) {
    // Red declares 2 entries, green 3 and blue 1; the expected values show every channel sized by
    // red's count, so green drops its third entry and blue pads its missing second one with 0.
    writeBytes(
        "counts.lut",
        "# Lut data file v1.1\n\n[red]\n\nid=0;\nnrOfElements=2;\n0,1;\n1,2;\n\n\n"
        "[green]\n\nid=1;\nnrOfElements=3;\n0,4;\n1,5;\n2,6;\n\n\n[blue]\n\nid=2;\nnrOfElements=1;\n0,7;\n");
    LutFile file;
    LutTable red, green, blue;
    ASSERT_EQ(file.readRgbLutFile(path("counts.lut").c_str(), red, green, blue), 0);
    EXPECT_EQ(green.values, (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(blue.values, (std::vector<std::int32_t>{7, 0}));
}

TEST_F(LutFiles, FilesThatCannotBeUsed) {
    LutFile file;
    LutTable table;
    EXPECT_EQ(file.readLutChannel(path("absent.lut").c_str(), table, "[red]"), kErrLutFile);
    // A null path returns the same error code as a missing file.
    EXPECT_EQ(file.readLutChannel(nullptr, table, "[red]"), kErrLutFile);
    EXPECT_EQ(file.writeGrayLutFile(path("absent/gray.lut").c_str(), tableOf(0, {1})), kErrLutFile);

    LutTable shortTable = tableOf(0, {1, 2});
    shortTable.nrOfElements = 3;  // claims more entries than it holds
    // The write is refused when a table's count exceeds its values, and the check below shows no
    // file is left behind.
    EXPECT_EQ(file.writeRgbLutFile(path("short.lut").c_str(), shortTable, shortTable, shortTable),
              kErrLutFile);
    EXPECT_FALSE(LutFile::fileExists(path("short.lut").c_str()));
}

TEST_F(LutFiles, KneeTablesKeepTheirDoubles) {
    KneeTable red{.values = {0.1, 1.0 / 3.0, 1e-13}, .nrOfElements = 3};
    KneeTable green{.values = {-2.5}, .nrOfElements = 1};
    KneeTable blue{.values = {}, .nrOfElements = 0};
    LutFile file;
    ASSERT_EQ(file.writeRgbKneeLutFile(path("knee.lut").c_str(), red, green, blue), 0);
    // 0.1 and -2.5 come out with twelve fixed decimals, while 1/3 and 1e-13, which twelve decimals
    // cannot hold exactly, get longer or exponent forms; the read-back then compares equal.
    EXPECT_EQ(readText("knee.lut"),
              "# KneeLut data file v1.1\n\n[red]\n\n0,0.100000000000;\n1,0.3333333333333333;\n2,1e-13;\n\n\n"
              "[green]\n\n0,-2.500000000000;\n\n\n[blue]\n\n");
    // Knee files carry no count lines, so each nrOfElements is set by the caller before reading.
    KneeTable readRed{.values = {}, .nrOfElements = 3};
    KneeTable readGreen{.values = {}, .nrOfElements = 1};
    KneeTable readBlue{.values = {}, .nrOfElements = 0};
    ASSERT_EQ(file.readRgbDoubleFile(path("knee.lut").c_str(), readRed, readGreen, readBlue), 0);
    EXPECT_EQ(readRed.values, red.values);
    EXPECT_EQ(readGreen.values, green.values);
}
