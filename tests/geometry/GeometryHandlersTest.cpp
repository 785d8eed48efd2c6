// Geometry, pixel-format and output-format handlers of mosaikframe on the scripted runtime: register
// values and order per vantage point, Bayer phase, validation codes, roll-back and tree maxima.
#include <gtest/gtest.h>

#include <vector>

#include "generated/common/ErrorCodes.h"
#include "generated/common/geometry/GeometryHandlers.h"
#include "generated/linescan/LineScanGeometry.h"
#include "tests/engine/support/HandlerFixture.h"

namespace korv::geometry_testing {
namespace {

using engine::kErrNotAvailable;
using engine::kErrOutOfRange;
using engine::kErrStep;
using engine::kTypeInt32Alt;

// Every test starts from the start values with pixel format 785 applied and those writes
// discarded. Expected write lists therefore hold only the writes of the setter under test.
class Geometry : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        resetGeometry();
    }

    // Start values, then BayerGR8 as the default pass leaves it.
    void resetGeometry() {
        // The shadows are cleared before the start values go in, so a value left by an earlier row
        // cannot leak into the next one. BufferGroupPerVantagePoint relies on this when it resets
        // per row.
        engine.resetShadows();
        mosaikframe::geometryStartValues(engine);
        prepare(sdk::FG_PIXELFORMAT, 785);
        takeWrites();
    }

    // The buffer group and both Bayer registers as one setter writes them.
    static Writes group(int32_t sensorWidth, bool heightFirst, int32_t sensorHeight, int32_t xMirror,
                        int32_t yMirror, int32_t width, int32_t xOffset, int32_t height, int32_t yOffset,
                        int32_t phase) {
        const Write heightWrite{"Buffer_0_SensorHeight", sensorHeight};
        const Write xWrite{"Buffer_0_XMirror", xMirror};
        const Write yWrite{"Buffer_0_YMirror", yMirror, kTypeInt32Alt};
        Writes writes{{"Buffer_0_SensorWidth", sensorWidth}};
        // With heightFirst the order is SensorHeight, XMirror, YMirror; without it the mirrors
        // come first. Each row picks the order that its vantage-point change or setter produces.
        if (heightFirst) {
            writes.insert(writes.end(), {heightWrite, xWrite, yWrite});
        } else {
            writes.insert(writes.end(), {xWrite, yWrite, heightWrite});
        }
        // The nine buffer writes end with the phase written to both Bayer registers, making eleven
        // in all. The buffer pixel format is always 8 here, as for 785.
        writes.insert(writes.end(), {{"Buffer_0_PixelFormat", 8},
                                     {"Buffer_0_XLength", width},
                                     {"Buffer_0_XOffset", xOffset},
                                     {"Buffer_0_YLength", height},
                                     {"Buffer_0_YOffset", yOffset},
                                     {"Bayer_White_BayerInit", phase, kTypeInt32Alt},
                                     {"Bayer_Bayer_BayerInit", phase, kTypeInt32Alt}});
        return writes;
    }
};

// Each row resets, applies its `before` steps through prepare, drops their writes, then makes one
// set and compares the whole ordered write list.
TEST_F(Geometry, BufferGroupPerVantagePoint) {
    struct Step {
        int32_t id;
        int32_t value;
    };
    struct Row {
        const char* name;
        std::vector<Step> before;
        Step change;
        Writes expected;
    };
    // In these rows an unmirrored x writes SensorWidth as XOffset + Width: row four gives 8192 +
    // 8192 = 16384 and ignores the prepared 64. An unmirrored y writes SensorHeight as 1. The
    // phase is 3 at top-left, 2 at top-right, 1 at bottom-left or with an odd y offset, and 0 at
    // bottom-right.
    const Row rows[] = {
        {.name = "top-left to bottom-left: SensorHeight before YMirror turns on",
         .before = {},
         .change = {sdk::FG_VANTAGEPOINT, 2},
         .expected = group(1024, true, 1024, 0, 1, 1024, 0, 1024, 0, 1)},
        {.name = "bottom-left to top-left: YMirror off before SensorHeight becomes 1",
         .before = {{sdk::FG_VANTAGEPOINT, 2}},
         .change = {sdk::FG_VANTAGEPOINT, 0},
         .expected = group(1024, false, 1, 0, 0, 1024, 0, 1024, 0, 3)},
        {.name = "top-right with 16 pixels cut on the right: the sensor width, phase 2",
         .before = {{sdk::FG_WIDTH, 1000}, {sdk::FG_XOFFSET, 8}},
         .change = {sdk::FG_VANTAGEPOINT, 1},
         .expected = group(1024, true, 1, 1, 0, 1000, 8, 1024, 0, 2)},
        {.name = "top-left ROI reaches 16384 past the sensor width",
         .before = {{sdk::FG_SENSORWIDTH, 64}, {sdk::FG_XOFFSET, 8192}},
         .change = {sdk::FG_WIDTH, 8192},
         .expected = group(16384, true, 1, 0, 0, 8192, 8192, 1024, 0, 3)},
        {.name = "bottom-right keeps mirrors-first order for a width change",
         .before = {{sdk::FG_VANTAGEPOINT, 3}},
         .change = {sdk::FG_WIDTH, 512},
         .expected = group(1024, false, 1024, 1, 1, 512, 0, 1024, 0, 0)},
        {.name = "odd y offset in top-left shifts the phase by a line",
         .before = {},
         .change = {sdk::FG_YOFFSET, 1},
         .expected = group(1024, true, 1, 0, 0, 1024, 0, 1024, 1, 1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetGeometry();
        for (const Step& step : row.before) prepare(step.id, step.value);
        takeWrites();
        ASSERT_EQ(set(row.change.id, row.change.value), 0);
        EXPECT_EQ(takeWrites(), row.expected);
    }
}

TEST_F(Geometry, PixelFormatWritesItsBitsThenPhaseThenGroup) {
    prepare(sdk::FG_XOFFSET, 8);
    takeWrites();
    ASSERT_EQ(set(sdk::FG_PIXELFORMAT, 820), 0);  // BayerGB14
    const Writes writes = takeWrites();
    // The twelve writes are the bits and both phase registers (3), then the group without its
    // Bayer pair (9). SensorWidth 1032 is x offset 8 plus width 1024.
    ASSERT_EQ(writes.size(), 12u);
    EXPECT_EQ(writes[0], (Write{"Buffer_0_PixelFormat", 14}));
    EXPECT_EQ(writes[1], (Write{"Bayer_White_BayerInit", 0, kTypeInt32Alt}));
    EXPECT_EQ(writes[2], (Write{"Bayer_Bayer_BayerInit", 0, kTypeInt32Alt}));
    EXPECT_EQ(writes[3], (Write{"Buffer_0_SensorWidth", 1032}));
    EXPECT_EQ(writes[7], (Write{"Buffer_0_PixelFormat", 14}));

    // A later offset change corrects the phase of the last format anew.
    ASSERT_EQ(set(sdk::FG_YOFFSET, 1), 0);
    // An odd y offset moves the phase of 820 from 0 to 2. The phase is thus recomputed from the
    // format last set, not from the 785 of the reset.
    EXPECT_EQ(takeWrites().back(), (Write{"Bayer_Bayer_BayerInit", 2, kTypeInt32Alt}));
}

TEST_F(Geometry, ValidationCodesChangeNothing) {
    struct Row {
        const char* name;
        int32_t vantagePoint;
        int32_t id;
        int32_t value;
        int code;
    };
    const Row rows[] = {
        {.name = "width not a multiple of 8",
         .vantagePoint = 0,
         .id = sdk::FG_WIDTH,
         .value = 20,
         .code = kErrStep},
        {.name = "width below 16, range before step",
         .vantagePoint = 0,
         .id = sdk::FG_WIDTH,
         .value = 8,
         .code = kErrOutOfRange},
        {.name = "width past 16384",
         .vantagePoint = 0,
         .id = sdk::FG_WIDTH,
         .value = 16392,
         .code = kErrOutOfRange},
        {.name = "negative width",
         .vantagePoint = 0,
         .id = sdk::FG_WIDTH,
         .value = -8,
         .code = kErrOutOfRange},
        {.name = "x offset not a multiple of 8",
         .vantagePoint = 0,
         .id = sdk::FG_XOFFSET,
         .value = 4,
         .code = kErrStep},
        {.name = "x offset outside a mirrored sensor",
         .vantagePoint = 1,
         .id = sdk::FG_XOFFSET,
         .value = 8,
         .code = kErrOutOfRange},
        {.name = "sensor height below 4",
         .vantagePoint = 0,
         .id = sdk::FG_SENSORHEIGHT,
         .value = 3,
         .code = kErrOutOfRange},
        {.name = "sensor width beyond the buffer in bottom-left",
         .vantagePoint = 2,
         .id = sdk::FG_SENSORWIDTH,
         .value = 15440,
         .code = kErrOutOfRange},
        {.name = "sensor height beyond the buffer in bottom-right",
         .vantagePoint = 3,
         .id = sdk::FG_SENSORHEIGHT,
         .value = 15435,
         .code = kErrOutOfRange},
        {.name = "height beyond a mirrored sensor",
         .vantagePoint = 2,
         .id = sdk::FG_HEIGHT,
         .value = 1032,
         .code = kErrOutOfRange},
        {.name = "vantage point 4",
         .vantagePoint = 0,
         .id = sdk::FG_VANTAGEPOINT,
         .value = 4,
         .code = kErrOutOfRange},
        {.name = "pixel format outside the table",
         .vantagePoint = 0,
         .id = sdk::FG_PIXELFORMAT,
         .value = 789,
         .code = kErrOutOfRange},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The vantage point goes straight into the shadow, without a setter, so no writes precede
        // the checked set.
        engine.shadow(sdk::FG_VANTAGEPOINT).i = row.vantagePoint;
        const int32_t before = engine.shadow(row.id).i;
        EXPECT_EQ(set(row.id, row.value), row.code);
        // A refusal must leave the shadow at its old value and the write log empty. Width 8 also
        // shows that the range test runs before the step test, since 8 is a multiple of 8.
        EXPECT_EQ(engine.shadow(row.id).i, before);
        EXPECT_TRUE(takeWrites().empty());
    }
    // The values just inside the refused ones are accepted: sensor height 4 against 3, and sensor
    // width 15432 against 15440.
    engine.shadow(sdk::FG_VANTAGEPOINT).i = 0;
    EXPECT_EQ(set(sdk::FG_SENSORHEIGHT, 4), 0);
    EXPECT_EQ(set(sdk::FG_SENSORWIDTH, 15432), 0);
}

TEST_F(Geometry, BrokenFitRuleRestoresTheShadowBeforeAnyWrite) {
    prepare(sdk::FG_SENSORWIDTH, 512);  // top-left ignores the sensor width
    takeWrites();
    // Top-right mirrors x, so width 1024 no longer fits the sensor width 512. The refusal comes
    // before any write, and the vantage point stays 0.
    EXPECT_EQ(set(sdk::FG_VANTAGEPOINT, 1), kErrOutOfRange);
    EXPECT_EQ(engine.shadow(sdk::FG_VANTAGEPOINT).i, 0);
    EXPECT_TRUE(takeWrites().empty());
}

TEST_F(Geometry, FailedWriteRollsBackShadowAndBayerPhase) {
    fail("Buffer_0_YOffset", 7);
    // The refused write of Buffer_0_YOffset returns 7, and the setter passes that code on. The
    // pixel format and the stored Bayer phase both go back to their BayerGR8 values.
    EXPECT_EQ(set(sdk::FG_PIXELFORMAT, 817), 7);  // BayerGB8: phase written, then the group fails
    EXPECT_EQ(engine.shadow(sdk::FG_PIXELFORMAT).i, 785);
    EXPECT_EQ(engine.state<geometry::BayerPhaseState>().pixelFormatBayerPhase, 3);

    // Injected failures are cleared so that the next set succeeds. Its final phase write of 3
    // proves that the rolled-back phase, not BayerGB8's, is in use.
    host.failures.clear();
    takeWrites();
    ASSERT_EQ(set(sdk::FG_XOFFSET, 8), 0);
    EXPECT_EQ(takeWrites().back(), (Write{"Bayer_Bayer_BayerInit", 3, kTypeInt32Alt}));
}

TEST_F(Geometry, ValuesTheBufferBoundCannotUseAreRefused) {
    struct Row {
        const char* name;
        int32_t pixelFormat;   // shadow, as a refused configuration value can leave it
        int32_t sensorHeight;  // shadow
        int64_t parallelism;
        int32_t id;
        int32_t value;
        int code;
    };
    const Row rows[] = {
        {.name = "unknown pixel format",
         .pixelFormat = 999,
         .sensorHeight = 1024,
         .parallelism = 4,
         .id = sdk::FG_WIDTH,
         .value = 1000,
         .code = kErrOutOfRange},
        {.name = "zero sensor height",
         .pixelFormat = 785,
         .sensorHeight = 0,
         .parallelism = 4,
         .id = sdk::FG_WIDTH,
         .value = 1000,
         .code = kErrOutOfRange},
        {.name = "zero parallelism from the design",
         .pixelFormat = 785,
         .sensorHeight = 1024,
         .parallelism = 0,
         .id = sdk::FG_SENSORWIDTH,
         .value = 1000,
         .code = kErrNotAvailable},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine.shadow(sdk::FG_VANTAGEPOINT).i = 2;
        engine.shadow(sdk::FG_PIXELFORMAT).i = row.pixelFormat;
        engine.shadow(sdk::FG_SENSORHEIGHT).i = row.sensorHeight;
        // The design's parallelism is given through the board register before the set. A 0 there
        // is reported as kErrNotAvailable, while the unusable shadow values are reported as
        // kErrOutOfRange.
        preset("Buffer_0_LinkPixelSpace_Parallelism", row.parallelism);
        EXPECT_EQ(set(row.id, row.value), row.code);
        EXPECT_TRUE(takeWrites().empty());
    }
}

TEST_F(Geometry, MaximaFollowTheSettersAndNeverWrap) {
    prepare(sdk::FG_XOFFSET, 9000);
    prepare(sdk::FG_VANTAGEPOINT, 2);
    EXPECT_EQ(node(sdk::FG_SENSORWIDTH).data.integer.max, 15432);
    EXPECT_EQ(node(sdk::FG_SENSORHEIGHT).data.integer.max, 15434);
    // 15434 - 9000 = 6434. The x offset maximum leaves room for the current width: 15434 - 1024 =
    // 14410. The y offset maximum is 0 because height 1024 already fills the mirrored sensor
    // height.
    EXPECT_EQ(node(sdk::FG_WIDTH).data.integer.max, 15434 - 9000);
    EXPECT_EQ(node(sdk::FG_XOFFSET).data.integer.max, 15434 - 1024);
    EXPECT_EQ(node(sdk::FG_HEIGHT).data.integer.max, 1024);
    EXPECT_EQ(node(sdk::FG_YOFFSET).data.integer.max, 0);

    // 14 bits shrink the buffer's line below the x offset: no room, not a wrapped huge one.
    prepare(sdk::FG_PIXELFORMAT, 788);
    EXPECT_EQ(node(sdk::FG_WIDTH).data.integer.max, 0);
    EXPECT_EQ(node(sdk::FG_XOFFSET).data.integer.max, 8819 - 1024);
    EXPECT_EQ(set(sdk::FG_WIDTH, 16), kErrOutOfRange);
}

TEST_F(Geometry, FailedReadInAnUpdaterKeepsThatMaximum) {
    prepare(sdk::FG_VANTAGEPOINT, 2);
    node(sdk::FG_WIDTH).data.integer.max = 12345;
    fail("Buffer_0_DRAM_DRAM_A_0_RamDataWidth", 9);
    // The refused RamDataWidth read leaves the width maximum at its hand-set 12345. The y offset
    // maximum still updates to 1024 - 512 = 512.
    EXPECT_EQ(set(sdk::FG_HEIGHT, 512), 0);  // the usable height needs no buffer bound
    EXPECT_EQ(node(sdk::FG_WIDTH).data.integer.max, 12345);
    EXPECT_EQ(node(sdk::FG_YOFFSET).data.integer.max, 512);
}

// The same handlers under another applet's profile: a 16-bit x range, a 4-pixel step, no Bayer phase,
// and the write order chosen by the previous value of the parameter being set.
class GeometryOfAnotherProfile : public Geometry {
protected:
    // The profile is constexpr and static so that profile.geometry can point at it for the whole
    // test. With widthMin 8 and xStep 4, 1026 fails the step and 4 fails the range.
    static constexpr engine::GeometryProfile kWideRgb = engine::sixteenBitGeometry(
        {.widthMin = 8, .xStep = 4, .pixelClass = 3, .sensorWidthLimitXMirrored = 0x4000});

    // The profile is installed before Geometry::SetUp, so the start values and the 785 preparation
    // already run under it.
    void SetUp() override {
        profile.geometry = &kWideRgb;
        Geometry::SetUp();
    }
};

TEST_F(GeometryOfAnotherProfile, ProfileDecidesStepRangeBayerAndWriteOrder) {
    EXPECT_EQ(set(sdk::FG_WIDTH, 1026), kErrStep);
    EXPECT_EQ(set(sdk::FG_WIDTH, 4), kErrOutOfRange);
    takeWrites();

    // The previous width (1024) is no vantage point: mirrors first, and no Bayer register.
    ASSERT_EQ(set(sdk::FG_WIDTH, 1020), 0);
    EXPECT_EQ(takeWrites(), (Writes{{"Buffer_0_SensorWidth", 1020},
                                    {"Buffer_0_XMirror", 0},
                                    {"Buffer_0_YMirror", 0, kTypeInt32Alt},
                                    {"Buffer_0_SensorHeight", 1},
                                    {"Buffer_0_PixelFormat", 8},
                                    {"Buffer_0_XLength", 1020},
                                    {"Buffer_0_XOffset", 0},
                                    {"Buffer_0_YLength", 1024},
                                    {"Buffer_0_YOffset", 0}}));
    // The previous y offset 0 picks SensorHeight first.
    ASSERT_EQ(set(sdk::FG_YOFFSET, 1), 0);
    EXPECT_EQ(takeWrites()[1], (Write{"Buffer_0_SensorHeight", 1}));
    // 64516 + 1020 = 0x10000. The 16-bit x range lets the sum reach 65536, and the sensor width
    // maximum follows it there.
    EXPECT_EQ(set(sdk::FG_XOFFSET, 0x10000 - 1020), 0);
    EXPECT_EQ(node(sdk::FG_SENSORWIDTH).data.integer.max, 0x10000);
}

// A line-scan profile: heights count lines up to 0x7FFFFF, no buffer y-offset register, and the
// applet's vertical step after the buffer group of the height and y-offset setters.
class LineScanGeometry : public Geometry {
protected:
    // afterVerticalWrite is a plain function taking only the engine, so verticalStep reaches the
    // fixture through this static pointer. TearDown clears it.
    static inline LineScanGeometry* current = nullptr;
    // Non-zero makes verticalStep throw this int. The setter then returns it as its code, as the
    // -77 case shows.
    static inline int verticalFailure = 0;
    // Each entry is host.writes.size() at the moment the step ran. For example, 8 means it ran
    // after the eighth logged write.
    std::vector<size_t> verticalStepsAfterWrites;  // writes logged when each vertical step ran

    static void verticalStep(engine::ParameterEngine&) {
        current->verticalStepsAfterWrites.push_back(current->host.writes.size());
        if (verticalFailure != 0) throw verticalFailure;
    }

    static constexpr engine::GeometryProfile kLineScan = [] {
        engine::GeometryProfile profile = linescan::lineScanGeometry(
            {.widthMin = 4, .xStep = 4, .pixelClass = 3, .sensorWidthLimitXMirrored = 0x4000});
        profile.afterVerticalWrite = verticalStep;
        return profile;
    }();

    void SetUp() override {
        current = this;
        verticalFailure = 0;
        profile.geometry = &kLineScan;
        Geometry::SetUp();
    }
    void TearDown() override { current = nullptr; }
};

TEST_F(LineScanGeometry, UnmirroredHeightAndYOffsetAreBoundedAlone) {
    prepare(sdk::FG_YOFFSET, 5);
    EXPECT_EQ(set(sdk::FG_HEIGHT, 0x7fffff), 0) << "the y offset does not shorten the height";
    EXPECT_EQ(set(sdk::FG_YOFFSET, 0x7fffff), 0) << "nor the height the y offset";
    EXPECT_EQ(set(sdk::FG_HEIGHT, 0x800000), kErrOutOfRange);
    // -1 compared as unsigned is far above 0x7fffff, so it is refused as out of range, not as
    // negative.
    EXPECT_EQ(set(sdk::FG_YOFFSET, -1), kErrOutOfRange) << "compared as unsigned";
    EXPECT_EQ(node(sdk::FG_HEIGHT).data.integer.max, 0x7fffff);
    EXPECT_EQ(node(sdk::FG_YOFFSET).data.integer.max, 0x7fffff);

    // Bottom-left mirrors y: the sensor height bounds both again, and their sum.
    prepare(sdk::FG_YOFFSET, 0);
    prepare(sdk::FG_HEIGHT, 1024);
    prepare(sdk::FG_VANTAGEPOINT, 2);
    EXPECT_EQ(set(sdk::FG_YOFFSET, 1), kErrOutOfRange);
    EXPECT_EQ(node(sdk::FG_YOFFSET).data.integer.max, 0);
    prepare(sdk::FG_HEIGHT, 1000);
    // With the y mirrored, the sensor height 1024 minus height 1000 leaves 24 for the y offset.
    // The height maximum then stays 1000, which is 1024 - 24.
    EXPECT_EQ(node(sdk::FG_YOFFSET).data.integer.max, 24);
    EXPECT_EQ(set(sdk::FG_YOFFSET, 24), 0);
    EXPECT_EQ(node(sdk::FG_HEIGHT).data.integer.max, 1000);
}

TEST_F(LineScanGeometry, NoBufferYOffsetAndTheVerticalStepFollowsTheBufferWrite) {
    ASSERT_EQ(set(sdk::FG_YOFFSET, 7), 0);
    const Writes writes = takeWrites();
    // There are eight writes: the nine-write buffer group of this profile minus the y-offset
    // register. The step runs only after all of them.
    ASSERT_EQ(writes.size(), 8u);
    EXPECT_EQ(writes.back(), (Write{"Buffer_0_YLength", 1024}));
    ASSERT_EQ(verticalStepsAfterWrites, (std::vector<size_t>{8}));

    ASSERT_EQ(set(sdk::FG_HEIGHT, 2000), 0);
    // The step again sees eight logged writes, so it still follows the complete buffer group for
    // the height setter.
    EXPECT_EQ(verticalStepsAfterWrites.back(), 8u);
    ASSERT_EQ(set(sdk::FG_WIDTH, 512), 0);
    EXPECT_EQ(verticalStepsAfterWrites.size(), 2u) << "only height and y offset run the step";

    // A failing step fails the setter like a failed register write: the shadow goes back.
    verticalFailure = -77;
    EXPECT_EQ(set(sdk::FG_HEIGHT, 300), -77);
    EXPECT_EQ(getInt(sdk::FG_HEIGHT), 2000);
}

// This fixture runs on the default profile. In the writes shown there, the trash registers carry
// no OutputFormat_ prefix and there are two inputs, Convert0 and Convert1.
class OutputFormat : public HandlerFixture {};

TEST_F(OutputFormat, SelectsTheDesignInputAndItsShift) {
    ASSERT_EQ(set(sdk::FG_FORMAT, 7), 0);  // FG_COL36, left aligned
    EXPECT_EQ(takeWrites(), (Writes{{"Convert0_VirtualTrash_EnableTrash_Value", 1},
                                    {"Convert1_VirtualTrash_EnableTrash_Value", 0},
                                    {"OutputFormat_DynamicShift_Shift_Value", 4},
                                    {"OutputFormat_FG_FORMAT_SelectSource", 1}}));
    EXPECT_EQ(node(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT).data.integer.max, 11);

    // No input carries FG_COL30: the format is refused before any input is trashed.
    EXPECT_EQ(set(sdk::FG_FORMAT, 5), kErrOutOfRange);
    EXPECT_EQ(takeWrites(), Writes{});
    EXPECT_EQ(engine.shadow(sdk::FG_FORMAT).i, 7);

    host.failures[kTrashIdCol24] = 5;
    // An injected failure of 5 on the trash register kTrashIdCol24 comes back as kErrNotAvailable,
    // not as 5.
    EXPECT_EQ(set(sdk::FG_FORMAT, 2), kErrNotAvailable);
}

TEST_F(OutputFormat, CustomShiftAndAlignment) {
    struct Row {
        const char* name;
        int32_t alignment;
        int32_t customShift;
        int code;
        int64_t shiftRegister;  // dynamic shift with FG_COL24 (8 bits) and 16 design bits
    };
    // With 8 bits on a 16-bit design the base shift is 16 - 8 = 8. A custom shift adds to it: 8 +
    // 7 = 15, and 8 + 8 would reach 16, so 8 is refused. Alignments 0 and 1 write 8 whatever the
    // custom value. The -1 of the refused row is never compared.
    const Row rows[] = {
        {.name = "custom 7 is the largest for 8 bits",
         .alignment = 2,
         .customShift = 7,
         .code = 0,
         .shiftRegister = 15},
        {.name = "custom 8 is refused",
         .alignment = 2,
         .customShift = 8,
         .code = kErrOutOfRange,
         .shiftRegister = -1},
        {.name = "right aligned stores the shift but does not use it",
         .alignment = 0,
         .customShift = 5,
         .code = 0,
         .shiftRegister = 8},
        {.name = "left aligned", .alignment = 1, .customShift = 3, .code = 0, .shiftRegister = 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        prepare(sdk::FG_BITALIGNMENT, row.alignment);
        takeWrites();
        EXPECT_EQ(set(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, row.customShift), row.code);
        const Writes writes = takeWrites();
        if (row.code != 0) {
            EXPECT_TRUE(writes.empty());
            continue;
        }
        EXPECT_EQ(engine.shadow(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT).i, row.customShift);
        ASSERT_EQ(writes.size(), 4u);
        // The shift register is the third of the four writes, after both trash writes and before
        // SelectSource, as in SelectsTheDesignInputAndItsShift.
        EXPECT_EQ(writes[2], (Write{"OutputFormat_DynamicShift_Shift_Value", row.shiftRegister}));
    }
    // A format code that a refused configuration value left in the shadow has no bit count.
    engine.shadow(sdk::FG_FORMAT).i = 10;
    // Without a bit count for code 10, the custom shift cannot be checked, and kErrNotAvailable is
    // returned.
    EXPECT_EQ(set(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, 0), kErrNotAvailable);
}

}  // namespace
}  // namespace korv::geometry_testing
