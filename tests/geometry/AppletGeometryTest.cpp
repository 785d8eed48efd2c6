// Geometry and output format of mosaikframe as a host drives them: the library loaded by path, an
// instance on a simulated board (A = 27, D = 512, parallelism 8, five used output inputs
// FG_COL24..FG_COL48 with 16 design bits), parameters set through the exports, and the board's
// registers and ordered write log read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "generated/common/SdkParameterIds.h"
#include "sim/control/SimControl.h"
#include "tests/support/AppletOnBoard.h"

namespace {

namespace sdk = korv::sdk;
using namespace korv::testing;
using korv::typed::kTypeInt32Alt;

constexpr int kOutOfRange = -6000;
const std::string kPrefix = "Device1_Process0_";

class AppletGeometryTest : public AppletOnBoardTest {
protected:
    AppletGeometryTest() : AppletOnBoardTest("mosaikframe") {}

    void SetUp() override {
        AppletOnBoardTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        korvSimClearWriteLog(board);
    }

    uint64_t boardValue(const std::string& name) {
        uint64_t value = 0;
        EXPECT_EQ(korvSimReadInteger(board, (kPrefix + name).c_str(), &value), 0) << name;
        return value;
    }

    int32_t designId(const std::string& name) {
        // The first write log entry of a register names its id; a preset write finds it otherwise.
        return firstWrittenId(board, kPrefix + name);
    }

    // All writes since the last read, names after "Device1_Process0_"; reading clears the log.
    Writes writes() {
        Writes result = readWriteLog(board, kPrefix, WriteFilter::All);
        korvSimClearWriteLog(board);
        return result;
    }
};

TEST_F(AppletGeometryTest, BufferGroupAndBayerPhaseReachTheBoardInOrder) {
    // Without the default pass the phase is the read-out's 2; bottom-left toggles it to 0.
    ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, 2), 0);
    EXPECT_EQ(writes(), (Writes{{"Buffer_0_SensorWidth", 1024},
                                {"Buffer_0_SensorHeight", 1024},
                                {"Buffer_0_XMirror", 0},
                                {"Buffer_0_YMirror", 1, kTypeInt32Alt},
                                {"Buffer_0_PixelFormat", 8},
                                {"Buffer_0_XLength", 1024},
                                {"Buffer_0_XOffset", 0},
                                {"Buffer_0_YLength", 1024},
                                {"Buffer_0_YOffset", 0},
                                {"Bayer_White_BayerInit", 0, kTypeInt32Alt},
                                {"Bayer_Bayer_BayerInit", 0, kTypeInt32Alt}}));
    ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, 0), 0);
    const Writes back = writes();
    ASSERT_EQ(back.size(), 11u);
    EXPECT_EQ(back[2], (Write{"Buffer_0_YMirror", 0, kTypeInt32Alt}));
    EXPECT_EQ(back[3], (Write{"Buffer_0_SensorHeight", 1}));
}

TEST_F(AppletGeometryTest, BayerPhasePerFormatAndOffset) {
    struct Row {
        const char* name;
        int32_t pixelFormat, vantagePoint, width, xOffset, yOffset;
        uint64_t phase;
    };
    const Row rows[] = {
        {"BayerGR8, top-left", 785, 0, 1024, 0, 0, 3},
        {"BayerGR8, x offset 8 keeps the phase", 785, 0, 1000, 8, 0, 3},
        {"BayerGR8, top-right, 16 cut on the right", 785, 1, 1000, 8, 0, 2},
        {"BayerRG12, odd y offset", 803, 0, 1024, 0, 1, 0},
        {"BayerGB10, bottom-left", 818, 2, 1024, 0, 0, 2},
        {"BayerBG14, bottom-right", 836, 3, 1000, 16, 0, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, 0), 0);
        ASSERT_EQ(set(sdk::FG_YOFFSET, row.yOffset), 0);
        ASSERT_EQ(set(sdk::FG_XOFFSET, 0), 0);
        ASSERT_EQ(set(sdk::FG_WIDTH, row.width), 0);
        ASSERT_EQ(set(sdk::FG_XOFFSET, row.xOffset), 0);
        ASSERT_EQ(set(sdk::FG_PIXELFORMAT, row.pixelFormat), 0);
        ASSERT_EQ(set(sdk::FG_VANTAGEPOINT, row.vantagePoint), 0);
        EXPECT_EQ(boardValue("Bayer_White_BayerInit"), row.phase);
        EXPECT_EQ(boardValue("Bayer_Bayer_BayerInit"), row.phase);
    }
}

TEST_F(AppletGeometryTest, FailedBayerWriteRollsTheFormatBack) {
    ASSERT_EQ(set(sdk::FG_PIXELFORMAT, 785), 0);
    const int32_t bayerId = designId("Bayer_Bayer_BayerInit");
    ASSERT_GT(bayerId, 0);
    korvSimFailAccess(board, bayerId, KORVSIM_WRITE, 1, 77);
    EXPECT_EQ(set(sdk::FG_PIXELFORMAT, 817), 77);
    EXPECT_EQ(getInt(sdk::FG_PIXELFORMAT), 785);

    // The next geometry change corrects the phase of BayerGR8, not of the refused BayerGB8.
    ASSERT_EQ(set(sdk::FG_YOFFSET, 0), 0);
    EXPECT_EQ(boardValue("Bayer_Bayer_BayerInit"), 3u);
}

TEST_F(AppletGeometryTest, OutputFormatSelectsItsInput) {
    ASSERT_EQ(set(sdk::FG_FORMAT, 7), 0);  // FG_COL36, the third input; left aligned
    EXPECT_EQ(writes(), (Writes{{"OutputFormat_Convert0_VirtualTrash_EnableTrash_Value", 1},
                                {"OutputFormat_Convert1_VirtualTrash_EnableTrash_Value", 1},
                                {"OutputFormat_Convert2_VirtualTrash_EnableTrash_Value", 0},
                                {"OutputFormat_Convert3_VirtualTrash_EnableTrash_Value", 1},
                                {"OutputFormat_Convert4_VirtualTrash_EnableTrash_Value", 1},
                                {"OutputFormat_DynamicShift_Shift_Value", 4},
                                {"OutputFormat_FG_FORMAT_SelectSource", 2}}));
    ASSERT_EQ(set(sdk::FG_BITALIGNMENT, 2), 0);
    ASSERT_EQ(set(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 11), 0);
    EXPECT_EQ(boardValue("OutputFormat_DynamicShift_Shift_Value"), 15u);
    EXPECT_EQ(set(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 12), kOutOfRange);
}

}  // namespace
