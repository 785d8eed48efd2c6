// The one gray lookup table: 65536 entries of 16 bits, the processing curve, entry and slice access,
// and "[gray]" files, as a host drives them and as the board receives them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Monokromframe.h"
#include "base/TypedAccess.h"
#include "generated/common/SdkParameterIds.h"
#include "tests/support/ValueRecords.h"

namespace {

using namespace korv::monokromframe_test;
namespace sdk = korv::sdk;
namespace fs = std::filesystem;
using namespace korv::engine;
using korv::testing::sliceOf;

// Drives the one gray table through a fixture whose instance starts on a board reset just before
// it. The write log is cleared in SetUp, so write counts and last writes see only the test's own
// calls. Entries are checked by reading elements of this table register straight from the
// simulator, not through the host API. The tests cover the curve under gain and invert, single
// entries and whole slices against the 16-bit bounds, and save and load through a temporary file
// removed after each test.
constexpr const char* kTable = "Device1_Process0_LookupTable_LookupTable_LUTcontent";

class GrayTable : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fg.started());
        // Clearing here drops the writes made during start-up.
        korvSimClearWriteLog(fg.boardHandle());
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code form keeps removal quiet when a test never wrote the file.
        fs::remove(file, ignored);
    }
    uint64_t onBoard(uint32_t index) {
        uint64_t value = 0;
        EXPECT_EQ(korvSimReadElement(fg.boardHandle(), kTable, index, &value), 0);
        return value;
    }
    int setEntry(uint32_t index, uint32_t value) {
        IndexedValue entry{.value = value, .index = index};
        return fg.set(sdk::FG_LUT_VALUE, &entry, kTypeIndexedValue);
    }
    int setSlice(uint32_t first, std::vector<uint32_t>& values) {
        ValueArray slice = sliceOf(2, first, static_cast<uint32_t>(values.size()), values.data());
        return fg.set(sdk::FG_LUT_VALUE, &slice, kTypeValueArray);
    }

    // Declared before fg, so members are built in that order and the board is reset before the
    // instance starts on it.
    FreshBoard fresh;
    Instance fg;
    // The seed and the test name in the path keep the files of different tests and runs apart.
    const std::string file =
        (fs::temp_directory_path() /
         ("korv-gray-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".lut"))
            .string();
};

TEST_F(GrayTable, DefaultCurveIsTheIdentityAndGainSaturates) {
    for (uint32_t i : {0u, 1u, 32767u, 40000u, 65535u}) {
        EXPECT_EQ(onBoard(i), i) << i;
    }
    ASSERT_EQ(fg.setDouble(sdk::FG_PROCESSING_GAIN, 2.0), 0);
    // A gain change rewrites the whole table with a single write.
    EXPECT_EQ(writeCount(fg, kTable), 1);
    // Gain 2 doubles the identity curve: 32767 becomes 65534, while 32768 would become 65536 and
    // saturates at 65535.
    EXPECT_EQ(onBoard(32767), 65534u);
    EXPECT_EQ(onBoard(32768), 65535u);
    ASSERT_EQ(fg.setDouble(sdk::FG_PROCESSING_GAIN, 65536.0), 0);
    EXPECT_EQ(onBoard(0), 0u);
    EXPECT_EQ(onBoard(1), 65535u);
    // 65536 is the largest gain accepted; anything above it is refused.
    EXPECT_EQ(fg.setDouble(sdk::FG_PROCESSING_GAIN, 65536.5), -6000);
    ASSERT_EQ(fg.setDouble(sdk::FG_PROCESSING_GAIN, 1.0), 0);
    ASSERT_EQ(fg.setInt(sdk::FG_PROCESSING_INVERT, 1), 0);
    // Invert at gain 1 mirrors the curve, so 0 maps to 65535 and 65535 maps to 0.
    EXPECT_EQ(onBoard(0), 65535u);
    EXPECT_EQ(onBoard(65535), 0u);
}

TEST_F(GrayTable, EntriesAndSlicesStayWithinSixteenBits) {
    EXPECT_EQ(setEntry(0xffff, 0xffff), 0);
    const auto written = lastWrite(fg, kTable);
    ASSERT_TRUE(written.has_value());
    // A single entry reaches the board as one indexed write, not as a whole-table rewrite.
    EXPECT_EQ(written->type, kTypeIndexedValue);
    EXPECT_EQ(writeCount(fg, kTable), 1);
    EXPECT_EQ(setEntry(0x10000, 1), -6000);
    EXPECT_EQ(setEntry(0, 0x10000), -6000);
    IndexedValue entry{.value = 0, .index = 0x10000};
    EXPECT_EQ(fg.get(sdk::FG_LUT_VALUE, &entry, kTypeIndexedValue), -2070);
    entry.index = 0xffff;
    ASSERT_EQ(fg.get(sdk::FG_LUT_VALUE, &entry, kTypeIndexedValue), 0);
    EXPECT_EQ(entry.value, 0xffffu);

    std::vector<uint32_t> whole(0x10000, 7);
    EXPECT_EQ(setSlice(0, whole), 0);
    EXPECT_EQ(onBoard(0x8000), 7u);
    // 65536 values starting at index 1 would need index 65536, one past the end, so the slice is
    // refused.
    EXPECT_EQ(setSlice(1, whole), -6000);
}

TEST_F(GrayTable, FileHoldsOneGraySectionAndRestoresTheTable) {
    ASSERT_EQ(setEntry(12345, 54321), 0);
    ASSERT_EQ(fg.setText(sdk::FG_LUT_SAVE_FILE, file.c_str()), 0);
    const std::string text = readText(file);
    EXPECT_EQ(
        text.rfind(
            "# Lut data file v1.1\n\n\n\n[gray]\n\nid=3;\nnrOfElements=65536;\nformat=0;\nnumber=0;\n0,0;\n",
            0),
        0u);
    EXPECT_NE(text.find("\n12345,54321;\n"), std::string::npos);
    EXPECT_NE(text.find("\n65535,65535;\n"), std::string::npos);

    // Type 0 puts the stored custom values in force instead of the curve, so the entry and the
    // file load below act on the board.
    ASSERT_EQ(fg.setInt(sdk::FG_LUT_TYPE, 0), 0);
    ASSERT_EQ(setEntry(12345, 1), 0);
    ASSERT_EQ(fg.setText(sdk::FG_LUT_CUSTOM_FILE, file.c_str()), 0);
    // Loading the file overwrites the entry that was set to 1 with the saved 54321.
    EXPECT_EQ(onBoard(12345), 54321u);
    EXPECT_EQ(onBoard(65535), 65535u);
}

TEST_F(GrayTable, ShortFileReplacesOnlyItsEntries) {
    std::string text =
        "# Lut data file v1.1\n\n\n\n[gray]\n\nid=3;\nnrOfElements=256;\nformat=0;\nnumber=0;\n";
    for (int i = 0; i < 256; ++i) text += std::to_string(i) + "," + std::to_string(1000 + i) + ";\n";
    writeText(file, text);
    ASSERT_EQ(fg.setText(sdk::FG_LUT_CUSTOM_FILE, file.c_str()), 0);  // stored while the curve is in force
    ASSERT_EQ(fg.setInt(sdk::FG_LUT_TYPE, 0), 0);
    EXPECT_EQ(onBoard(0), 1000u);
    EXPECT_EQ(onBoard(255), 1255u);
    // Entry 256 lies outside the file's 256 entries and keeps its identity value.
    EXPECT_EQ(onBoard(256), 256u);
    // A path that does not exist is refused with -2076.
    EXPECT_EQ(fg.setText(sdk::FG_LUT_CUSTOM_FILE, (file + ".missing").c_str()), -2076);
}

}  // namespace
