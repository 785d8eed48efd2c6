// monokromscan's gray processing through its exports on the simulated board: the gray start values,
// a gray pixel format as the design receives it, the gain range beyond the colour applet's, and one
// gray table of 65536 entries.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/TypedAccess.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/SdkParameterIds.h"
#include "tests/endtoend/EndToEnd.h"

namespace {

using namespace korv::sdk;
using korv::endtoend::Instance;
using korv::engine::IndexedValue;
using korv::engine::kErrNotExisting;
using korv::engine::kTypeIndexedValue;

class Monokromscan : public ::testing::Test {
protected:
    void SetUp() override { korvSimResetAll(); }
    void TearDown() override { EXPECT_EQ(korvSimOpenHandleCount(), 0); }
    static const korv::testing::TestedApplet& applet() {
        return korv::testing::testedAppletNamed("monokromscan");
    }
};

TEST_F(Monokromscan, GrayFormatsAndGain) {
    Instance fg(0, applet());
    ASSERT_TRUE(fg.started());
    EXPECT_EQ(fg.getInt(FG_LUT_IN_BITS), 16);
    EXPECT_EQ(fg.getInt(FG_PIXELFORMAT), 257);
    EXPECT_EQ(fg.getInt(FG_FORMAT), 3);
    ASSERT_EQ(fg.setInt(FG_PIXELFORMAT, 261), 0);
    EXPECT_EQ(fg.designValue("Device1_Process0_Buffer_0_PixelFormat"), 16u);
    EXPECT_EQ(fg.setDouble(FG_PROCESSING_GAIN, 20000.0), 0) << "beyond the colour applet's range";
}

TEST_F(Monokromscan, OneGrayTableOf65536Entries) {
    Instance fg(0, applet());
    ASSERT_TRUE(fg.started());
    // The default curve is the identity over the whole 16-bit range.
    IndexedValue entry{.value = 0, .index = 0xffff};
    ASSERT_EQ(fg.get(FG_LUT_VALUE, &entry, kTypeIndexedValue), 0);
    EXPECT_EQ(entry.value, 0xffffu);
    entry = {.value = 7, .index = 0xffff};
    EXPECT_EQ(fg.set(FG_LUT_VALUE, &entry, kTypeIndexedValue), 0);
    entry = {.value = 7, .index = 0x10000};
    EXPECT_EQ(fg.set(FG_LUT_VALUE, &entry, kTypeIndexedValue), korv::engine::kErrOutOfRange);
    EXPECT_EQ(fg.get(FG_LUT_VALUE, &entry, kTypeIndexedValue), kErrNotExisting);
}

}  // namespace
