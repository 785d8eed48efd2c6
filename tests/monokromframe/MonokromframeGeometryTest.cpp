// Gray geometry and camera-simulator limits: the Mono formats, the 4-pixel step and minima, the
// 0xc000 sensor width of the mirrored vantage points and lines of at most 0x20000 pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Monokromframe.h"
#include "generated/common/SdkParameterIds.h"

namespace {

using namespace korv::monokromframe_test;
namespace sdk = korv::sdk;

// Each GeometryCase is one host setting run on a fresh instance. The pairs in before are set first
// and must each succeed, then id is set to value and the return must equal code. The named cases
// walk the gray geometry rules: widths in steps of 4 with a minimum of 4, refusal of colour and
// Bayer formats, the 49152 sensor width limit once the vantage point is mirrored, and simulator
// lines of at most 131072 pixels. A separate test reads back the design registers and tree limits
// those settings leave behind.
struct GeometryCase {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> before;
    int32_t id;
    int32_t value;
    int code;
};

class Geometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(Geometry, HostSetting) {
    const GeometryCase& c = GetParam();
    korvSimResetAll();
    Instance fg;
    ASSERT_TRUE(fg.started());
    for (const auto& [id, value] : c.before) {
        ASSERT_EQ(fg.setInt(id, value), 0) << id;
    }
    EXPECT_EQ(fg.setInt(c.id, c.value), c.code);
}

// A 16-pixel width with vantage point 1 is the set-up under which the sensor width limit drops to
// 49152 (0xc000).
const std::vector<std::pair<int32_t, int32_t>> kTopRightNarrow = {{sdk::FG_WIDTH, 16},
                                                                  {sdk::FG_VANTAGEPOINT, 1}};

INSTANTIATE_TEST_SUITE_P(
    Monokromframe, Geometry,
    ::testing::Values(
        GeometryCase{"WidthFour", {}, sdk::FG_WIDTH, 4, 0},
        GeometryCase{"WidthOffStep", {}, sdk::FG_WIDTH, 6, -7080},
        GeometryCase{"WidthBelowMinimum", {}, sdk::FG_WIDTH, 2, -6000},
        GeometryCase{"SensorWidthFour", {}, sdk::FG_SENSORWIDTH, 4, 0},
        GeometryCase{"SensorWidthBelowMinimum", {}, sdk::FG_SENSORWIDTH, 3, -6000},
        GeometryCase{"XOffsetToTheEnd", {{sdk::FG_WIDTH, 16}}, sdk::FG_XOFFSET, 65520, 0},
        GeometryCase{"MirroredSensorWidthLimit", kTopRightNarrow, sdk::FG_SENSORWIDTH, 49152, 0},
        GeometryCase{"MirroredSensorWidthAbove", kTopRightNarrow, sdk::FG_SENSORWIDTH, 49153, -6000},
        GeometryCase{"Mono16", {}, sdk::FG_PIXELFORMAT, 261, 0},
        GeometryCase{"Rgb8Refused", {}, sdk::FG_PIXELFORMAT, 1025, -6000},
        GeometryCase{"BayerRefused", {}, sdk::FG_PIXELFORMAT, 785, -6000},
        GeometryCase{"Gray16Format", {}, sdk::FG_FORMAT, 1, 0},
        GeometryCase{"ColourFormatRefused", {}, sdk::FG_FORMAT, 2, -6000},
        GeometryCase{"SimulatorLineOfTheLimit",
                     {{sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0}},
                     sdk::FG_CAMERASIMULATOR_WIDTH,
                     131072,
                     0},
        GeometryCase{"SimulatorLineAboveTheLimit",
                     {{sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0}},
                     sdk::FG_CAMERASIMULATOR_WIDTH,
                     131073,
                     -6000},
        GeometryCase{"SimulatorWidthZero", {}, sdk::FG_CAMERASIMULATOR_WIDTH, 0, -6000},
        GeometryCase{"FrameRateModeLeavesNoLineGap", {}, sdk::FG_CAMERASIMULATOR_LINE_GAP, 1, -6000}),
    [](const ::testing::TestParamInfo<GeometryCase>& info) { return std::string(info.param.name); });

TEST(MonokromframeGeometry, RegistersOfASixteenBitFormatAndASimulatorLine) {
    korvSimResetAll();
    Instance fg;
    ASSERT_TRUE(fg.started());
    ASSERT_EQ(fg.setInt(sdk::FG_PIXELFORMAT, 261), 0);
    // Mono16 (261) reaches the design as pixel format 16.
    EXPECT_EQ(fg.designValue("Device1_Process0_Buffer_0_PixelFormat"), 16u);
    ASSERT_EQ(fg.setInt(sdk::FG_VANTAGEPOINT, 1), 0);
    EXPECT_EQ(treeNode(fg, "FG_SENSORWIDTH")->data.integer.max, 49152);

    ASSERT_EQ(fg.setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    ASSERT_EQ(fg.setInt(sdk::FG_CAMERASIMULATOR_LINE_GAP, 10), 0);
    ASSERT_EQ(fg.setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 1000), 0);
    // The registers receive values other than the host's 1000 and 10. Yet the host reads the width
    // back as 1000, while the gap reads back as 16.
    EXPECT_EQ(fg.designValue("Device1_Process0_CameraSimulator_Size_ImageWidth"), 127u);
    EXPECT_EQ(fg.designValue("Device1_Process0_CameraSimulator_LineGap_Number"), 125u);
    EXPECT_EQ(fg.getInt(sdk::FG_CAMERASIMULATOR_WIDTH), 1000);
    EXPECT_EQ(fg.getInt(sdk::FG_CAMERASIMULATOR_LINE_GAP), 16);
    ASSERT_EQ(fg.setInt(sdk::FG_CAMERASIMULATOR_LINE_GAP, 0), 0);
    ASSERT_EQ(fg.setInt(sdk::FG_CAMERASIMULATOR_WIDTH, 1024), 0);
    // With no gap and a 1024-pixel line, the gap's maximum is 131072 − 1024 = 130048, so line and
    // gap together stay within the 0x20000 limit.
    EXPECT_EQ(treeNode(fg, "FG_CAMERASIMULATOR_LINE_GAP")->data.integer.max, 130048);
}

}  // namespace
