// RGB geometry of trikromframe on the simulated board: the 16-bit x range, minima and the 4-pixel
// step, the limits of each vantage point, the RGB formats, and the write order of the buffer group.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "LoadedApplet.h"

namespace {

using namespace korv::trikrom_test;

// Parameter ids of the region, the sensor size, the vantage point and the pixel format; vantage
// points 1 and 3 are the ones the cases call mirrored in x.
constexpr int kWidth = 100, kHeight = 200, kXOffset = 300, kYOffset = 400;
constexpr int kSensorWidth = 200220, kSensorHeight = 200221, kVantagePoint = 300112, kPixelFormat = 200368;

struct Set {
    int id;
    int value;
};

struct Case {
    const char* what;
    std::vector<Set> before;  // applied first, each must succeed
    Set set;
    int code;
};

TEST(TrikromframeGeometry, LimitsStepsAndFormats) {
    // Worked bounds: with width 16, x offset 65520 ends at 65536 exactly and passes, while 65524
    // ends at 65540 and is refused. Width 4 is on the step but below the minimum, and width 2
    // shows that the range is checked before the step.
    const Case cases[] = {
        {"width off the 4-pixel step", {}, {kWidth, 1026}, -7080},
        {"width on the step", {}, {kWidth, 1028}, 0},
        {"width below the minimum, whatever its step", {}, {kWidth, 4}, -6000},
        {"width 2 fails the range before the step", {}, {kWidth, 2}, -6000},
        {"x offset off the step", {}, {kXOffset, 2}, -7080},
        {"x offset reaching 0x10000", {{kWidth, 16}}, {kXOffset, 65520}, 0},
        {"x offset beyond 0x10000", {{kWidth, 16}}, {kXOffset, 65524}, -6000},
        {"sensor width 65536 in vantage point 0", {}, {kSensorWidth, 65536}, 0},
        {"sensor width 8 below the region: vantage point 0 ignores it", {}, {kSensorWidth, 8}, 0},
        {"sensor width below 8", {}, {kSensorWidth, 7}, -6000},
        {"sensor width above 16384 when mirrored in x", {{kVantagePoint, 1}}, {kSensorWidth, 16388}, -6000},
        {"sensor width 16384 when mirrored in x", {{kVantagePoint, 3}}, {kSensorWidth, 16384}, 0},
        {"sensor height 0", {}, {kSensorHeight, 0}, -6000},
        {"sensor height 1", {}, {kSensorHeight, 1}, 0},
        {"height 1", {}, {kHeight, 1}, 0},
        {"a Bayer format", {}, {kPixelFormat, 785}, -6000},
        {"a gray format", {}, {kPixelFormat, 257}, -6000},
        {"RGB16", {}, {kPixelFormat, 1029}, 0},
        {"vantage point outside the table", {}, {kVantagePoint, 4}, -6000},
        {"x mirror entered with a sensor width above its bound",
         {{kSensorWidth, 65536}},
         {kVantagePoint, 1},
         -6000},
        {"x mirror entered with a sensor width at its bound", {{kSensorWidth, 16384}}, {kVantagePoint, 3}, 0},
        {"x mirror with the region beyond the sensor",
         {{kSensorWidth, 1024}, {kXOffset, 4}},
         {kVantagePoint, 1},
         -6000},
    };
    // Each case gets a freshly reset board and a new instance, so one case's before-steps never
    // leak into the next.
    for (const Case& c : cases) {
        korvSimResetAll();
        LoadedApplet fg("trikromframe");
        ASSERT_TRUE(fg.started());
        for (const Set& s : c.before) ASSERT_EQ(fg.setInt(s.id, s.value), 0) << c.what;
        // The old value is read before the set, so a refused set can be checked to leave it
        // unchanged and write no register.
        const int32_t old = fg.getInt(c.set.id);
        fg.clearWrites();
        EXPECT_EQ(fg.setInt(c.set.id, c.set.value), c.code) << c.what;
        EXPECT_EQ(fg.getInt(c.set.id), c.code == 0 ? c.set.value : old) << c.what;
        if (c.code != 0) {
            EXPECT_TRUE(fg.writes().empty()) << c.what << ": a refused value wrote registers";
        }
    }
}

TEST_F(TrikromframeTest, MaximaFollowTheRegion) {
    ASSERT_TRUE(fg.started());
    // Reads the maximum straight from the node in the tree, which the applet updates as the region
    // and vantage point change.
    auto maximum = [&](int id) { return static_cast<uint32_t>(fg.node(id)->data.integer.max); };
    EXPECT_EQ(maximum(kSensorWidth), 65536u);
    EXPECT_EQ(maximum(kWidth), 65536u);
    // With the default width of 1024 the offset can reach 65536 - 1024 = 64512, and width 2048
    // lowers that to 63488. In the mirrored vantage point the 16384-pixel sensor caps all three
    // maxima.
    EXPECT_EQ(maximum(kXOffset), 64512u);
    ASSERT_EQ(fg.setInt(kWidth, 2048), 0);
    EXPECT_EQ(maximum(kXOffset), 63488u);
    ASSERT_EQ(fg.setInt(kSensorWidth, 16384), 0);
    ASSERT_EQ(fg.setInt(kVantagePoint, 1), 0);
    EXPECT_EQ(maximum(kSensorWidth), 16384u);
    EXPECT_EQ(maximum(kWidth), 16384u);
    EXPECT_EQ(maximum(kXOffset), 16384u - 2048u);
}

// The previous value of the parameter being set picks the order: 0 or 1 writes SensorHeight before
// the mirrors, anything else after them.
TEST_F(TrikromframeTest, PreviousValueOfTheSetParameterPicksTheWriteOrder) {
    ASSERT_TRUE(fg.started());
    auto sensorHeightFirst = [&](const Set& set) {
        fg.clearWrites();
        EXPECT_EQ(fg.setInt(set.id, set.value), 0) << set.id;
        std::vector<std::string> order;
        for (const Write& w : fg.writes()) {
            if (w.name == "Device1_Process0_Buffer_0_SensorHeight" ||
                w.name == "Device1_Process0_Buffer_0_XMirror")
                order.push_back(w.name);
        }
        // Both registers must be written on every one of these sets; only their order varies.
        EXPECT_EQ(order.size(), 2u) << set.id;
        return !order.empty() && order[0] == "Device1_Process0_Buffer_0_SensorHeight";
    };
    // Each call starts from the value the previous call left, as the trailing comments give it:
    // the width from its 1024 default, the offsets and vantage point from 0 and then from the
    // value just set.
    EXPECT_FALSE(sensorHeightFirst({kWidth, 1028}));      // from 1024
    EXPECT_TRUE(sensorHeightFirst({kXOffset, 4}));        // from 0
    EXPECT_FALSE(sensorHeightFirst({kXOffset, 8}));       // from 4
    EXPECT_TRUE(sensorHeightFirst({kYOffset, 1}));        // from 0
    EXPECT_TRUE(sensorHeightFirst({kYOffset, 0}));        // from 1
    EXPECT_TRUE(sensorHeightFirst({kVantagePoint, 2}));   // from 0
    EXPECT_FALSE(sensorHeightFirst({kVantagePoint, 0}));  // from 2
}

}  // namespace
