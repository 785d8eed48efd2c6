// One gray table of 65536 entries with 16 bits in and out: the same handlers, sized by the profile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LutFixture.h"
#include "generated/common/lut/LutProfile.h"
#include "tests/support/ValueRecords.h"

namespace {

using namespace korv::engine;
using namespace korv::sdk;
using korv::engine::testing::setCode;
using korv::lut::testing::TableHost;
using korv::testing::sliceOf;
namespace fs = std::filesystem;

// The single channel: FG_LUT_VALUE_RED drives the R table register, and saved files write it under
// the "[gray]" section.
constexpr LutChannel kGrayChannel[] = {
    {.value = FG_LUT_VALUE_RED, .reg = Reg::LookupTableRLUTcontent, .section = "[gray]"},
};
// 16 bits in give 65536 entries per table and 16 bits out cap each entry at 65535, so 65536 is the
// first value refused.
constexpr LutProfile kGrayProfile{.inBits = 16, .outBits = 16, .channels = kGrayChannel};

// Copies the mosaikframe profile and points its lookup-table part at the gray profile.
// kGrayProfile has static storage, so the pointer stays valid for the whole run.
AppletProfile grayApplet() {
    AppletProfile profile = korv::mosaikframe::form().profile;
    profile.lut = &kGrayProfile;
    return profile;
}

class GrayTable : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before any table write, so the host sizes each recorded table to 65536 entries
        // instead of its default 16384.
        host.entries = 65536;
        host.defineRegisters(profile.registers);
        engine.resolveDesignParameterIds();
        engine.buildCatalogues();
        gray = host.idOf("Device1_Process0_LookupTable_R_LUTcontent");
    }
    template <class T>
    int set(int32_t id, const T& value, int32_t type = kTypeInt32) {
        return setCode(engine, id, &value, type);
    }
    int setText(int32_t id, const std::string& text) { return setCode(engine, id, text.c_str(), kTypeText); }

    // Declared before host and engine, so it is built first. The engine's initializer reads it,
    // and members are constructed in declaration order.
    const AppletProfile profile = grayApplet();
    TableHost host;
    ParameterEngine engine{profile, host};
    int32_t gray = 0;
};

TEST_F(GrayTable, CurvesEntriesAndFiles) {
    // Type 3 writes the identity curve. With one channel that is a single table write, not three.
    ASSERT_EQ(set(FG_LUT_TYPE, 3), 0);
    EXPECT_EQ(host.tableWrites, 1);
    ASSERT_EQ(host.designTables[gray].size(), 65536u);
    EXPECT_EQ(host.designTables[gray][65535], 65535u);
    EXPECT_EQ(host.designTables[gray][40000], 40000u);

    EXPECT_EQ(set(FG_LUT_VALUE_RED, IndexedValue{.value = 65535, .index = 65535}, kTypeIndexedValue), 0);
    EXPECT_EQ(set(FG_LUT_VALUE_RED, IndexedValue{.value = 65536, .index = 0}, kTypeIndexedValue),
              kErrOutOfRange);
    std::vector<uint32_t> words = {1, 2, 3, 4};
    // Words 1..4 land at entries 65532..65535, ending exactly at the last entry. Starting at 65533
    // would need entry 65536.
    EXPECT_EQ(set(FG_LUT_VALUE_RED, sliceOf(2, 65532, 4, words.data()), kTypeValueArray), 0);
    EXPECT_EQ(set(FG_LUT_VALUE_RED, sliceOf(2, 65533, 4, words.data()), kTypeValueArray), kErrOutOfRange);
    int32_t bits = 0;
    engine.getSdkParameter(FG_LUT_OUT_BITS, &bits, 0, kTypeInt32);
    EXPECT_EQ(bits, 16);

    const fs::path file =
        fs::temp_directory_path() /
        ("korv-gray-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".txt");
    ASSERT_EQ(setText(FG_LUT_SAVE_FILE, file.string()), 0);
    std::string text;
    {
        std::ifstream saved(file);
        text.assign(std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>());
    }
    EXPECT_NE(text.find("[gray]"), std::string::npos);
    // Entry 65535 still holds 4 from the slice above, so the saved line reads "65535,4;".
    EXPECT_NE(text.find("\n65535,4;"), std::string::npos);

    const std::vector<uint32_t> expected = host.designTables[gray];
    // Inverting rewrites the table, so reloading the saved file with type 0 must bring back
    // exactly the contents captured just before.
    ASSERT_EQ(set(FG_PROCESSING_INVERT, 1), 0);
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, file.string()), 0);
    ASSERT_EQ(set(FG_LUT_TYPE, 0), 0);
    EXPECT_EQ(host.designTables[gray], expected);
    fs::remove(file);
}

}  // namespace
