// Lookup tables of mosaikframe started on the simulated board, as a host reaches them through the
// exports.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/TypedAccess.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/SdkParameterIds.h"
#include "sim/control/SimControl.h"
#include "tests/support/AppletOnBoard.h"
#include "tests/support/ValueRecords.h"

namespace {

using namespace korv::engine;
using namespace korv::sdk;
using korv::testing::sliceOf;

constexpr const char* kGreen = "Device1_Process0_LookupTable_G_LUTcontent";

using korv::testing::MosaikframeOnBoard;

TEST_F(MosaikframeOnBoard, TablesStayInStepWithTheDesign) {
    const int32_t processing = 3;
    const int32_t on = 1;
    ASSERT_EQ(set(FG_LUT_TYPE, &processing), 0);
    EXPECT_EQ(element(kGreen, 1000), 1000u);
    ASSERT_EQ(set(FG_PROCESSING_INVERT, &on), 0);
    EXPECT_EQ(element(kGreen, 0), 16383u);

    // Indexed elements in a slice land at their own index, in the design and in the applet's copy.
    std::vector<IndexedValue> items = {{.value = 5, .index = 7}, {.value = 6, .index = 9000}};
    const ValueArray slice = sliceOf(0x1002, 0, 2, items.data());
    ASSERT_EQ(set(FG_LUT_VALUE_GREEN, &slice, 0x1000), 0);
    EXPECT_EQ(element(kGreen, 7), 5u);
    EXPECT_EQ(element(kGreen, 9000), 6u);
    IndexedValue read{.value = 0, .index = 9000};
    ASSERT_EQ(get(FG_LUT_VALUE_GREEN, &read, 0x1002), 0);
    EXPECT_EQ(read.value, 6u);

    const IndexedValue tooLarge{.value = 16384, .index = 1};
    EXPECT_EQ(set(FG_LUT_VALUE_GREEN, &tooLarge, 0x1002), korv::engine::kErrOutOfRange);
    EXPECT_EQ(element(kGreen, 1), 16382u);
}

}  // namespace
