/*
 * Checks the geometry arithmetic of the frame buffer: pixel format widths, the buffer's per-line
 * capacity and its guards, the per-vantage-point limits for width, height and offsets, the x fit
 * test, the Bayer phase after cropping and mirroring, the order of the buffer register writes, and
 * the dynamic shift value. GeometryLimits is built from the generated geometryProfile, a
 * GeometryState and a DesignRegisterReader. TableReader answers register reads from a map and can
 * be told to throw, which shows which limits consult the registers and when. Errors are checked
 * through thrownCode, which yields the integer code a call throws. Most tests are row tables run
 * under SCOPED_TRACE, so a failure names its row.
 */
#include <gtest/gtest.h>

#include <map>

#include "generated/common/ErrorCodes.h"
#include "generated/common/geometry/GeometryMath.h"
#include "generated/mosaikframe/Tables.h"
#include "tests/support/ThrownCode.h"

namespace korv::geometry {
namespace {

using engine::Reg;
using mosaikframe::geometryProfile;

// An 8-bit sensor of 1024 x 1024 pixels, read out whole from the top left.
constexpr GeometryState kWholeSensor{.pixelFormat = 785,
                                     .vantagePoint = 0,
                                     .sensorWidth = 1024,
                                     .sensorHeight = 1024,
                                     .width = 1024,
                                     .height = 1024,
                                     .xOffset = 0,
                                     .yOffset = 0};

// Registers as a fixed table; a key listed in `failures` throws its code.
class TableReader : public DesignRegisterReader {
public:
    // Address width 20, data width 64 and parallelism 4 are the inputs behind the 15434 and 15432
    // pixel limits expected in LimitsPerVantagePoint; a test may overwrite an entry, as the
    // design-read test does with the parallelism.
    std::map<Reg, uint32_t> values{{Reg::BufferDRAMDRAMA0RamAddressWidth, 20},
                                   {Reg::BufferDRAMDRAMA0RamDataWidth, 64},
                                   {Reg::BufferLinkPixelSpaceParallelism, 4}};
    // Checked before values, so a listed failure wins over a listed value; the thrown int reaches
    // the test through thrownCode.
    std::map<Reg, int> failures;

    // A key in neither map makes values.at throw std::out_of_range rather than yield zero.
    uint32_t readRegister(Reg key) override {
        if (auto failure = failures.find(key); failure != failures.end()) throw failure->second;
        return values.at(key);
    }
};

// Each row pairs a format code with its component depth and its bits per pixel; only RGB10 has
// them differ, 3 × 10 = 30.
TEST(GeometryMath, PixelFormatBitsAndBitsPerPixel) {
    struct Row {
        const char* name;
        int32_t code;
        int32_t bits;
        uint32_t bpp;
    };
    const Row rows[] = {
        {.name = "BayerGR8", .code = 785, .bits = 8, .bpp = 8},
        {.name = "BayerBG14", .code = 836, .bits = 14, .bpp = 14},
        {.name = "Mono16", .code = 261, .bits = 16, .bpp = 16},
        {.name = "RGB10", .code = 1026, .bits = 10, .bpp = 30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // ASSERT ends the test before the next line dereferences an empty optional.
        ASSERT_TRUE(pixelFormatBits(row.code).has_value());
        EXPECT_EQ(pixelFormatBits(row.code)->bits, row.bits);
        EXPECT_EQ(bitsPerPixel(row.code), row.bpp);
    }
    // For an unknown code pixelFormatBits gives an empty optional, while bitsPerPixel throws
    // kErrOutOfRange for the same code.
    EXPECT_FALSE(pixelFormatBits(789).has_value());
    EXPECT_EQ(thrownCode([] { bitsPerPixel(789); }), engine::kErrOutOfRange);
}

TEST(GeometryMath, FrameBufferLimitAndItsGuards) {
    EXPECT_EQ(frameBufferLimit(24, 512, 1024, 8), 1399012u);
    EXPECT_EQ(frameBufferLimit(20, 64, 1024, 14), 8819u);
    // 15434 = 4 × 3858 + 2, so aligning to a parallelism of 4 drops the remainder and gives 15432.
    EXPECT_EQ(alignToParallelism(15434, 4), 15432u);

    struct Row {
        const char* name;
        uint32_t addressWidth, dataWidth, lines, bpp;
        int code;
    };
    // Zero bits per pixel and zero lines are range errors, while a data width of 0 and an address
    // width of 64 report kErrNotAvailable.
    const Row guards[] = {
        {.name = "unknown format leaves no bits",
         .addressWidth = 20,
         .dataWidth = 64,
         .lines = 1024,
         .bpp = 0,
         .code = engine::kErrOutOfRange},
        {.name = "zero lines",
         .addressWidth = 20,
         .dataWidth = 1,
         .lines = 0,
         .bpp = 8,
         .code = engine::kErrOutOfRange},
        {.name = "zero data width empties the divisor",
         .addressWidth = 20,
         .dataWidth = 0,
         .lines = 1,
         .bpp = 8,
         .code = engine::kErrNotAvailable},
        {.name = "address width beyond 64 bits",
         .addressWidth = 64,
         .dataWidth = 64,
         .lines = 1024,
         .bpp = 8,
         .code = engine::kErrNotAvailable},
    };
    for (const Row& row : guards) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(thrownCode([&] { frameBufferLimit(row.addressWidth, row.dataWidth, row.lines, row.bpp); }),
                  row.code);
    }
    // A parallelism of 0 reports kErrNotAvailable rather than dividing by zero.
    EXPECT_EQ(thrownCode([] { alignToParallelism(15434, 0); }), engine::kErrNotAvailable);
}

TEST(GeometryMath, LimitsPerVantagePoint) {
    // With A = 20 and D = 64 the buffer holds 15434 pixels per line at 8 bits for 1024 lines, 8819 at
    // 14 bits; the parallelism 4 brings 15434 down to 15432.
    struct Row {
        const char* name;
        // Expected results of the seven GeometryLimits accessors for one state.
        GeometryState state;
        uint32_t usableWidth, sensorWidthMax, sensorHeightMax, widthMax, xOffsetMax, heightMax, yOffsetMax;
    };
    const GeometryState base = kWholeSensor;
    // Varies only vantage point, format and x offset of the whole 1024 × 1024 sensor; width,
    // height and y offset stay 1024, 1024 and 0, so each offset maximum below is a width or height
    // limit minus 1024.
    auto with = [&](uint32_t vp, int32_t format = 785, uint32_t xOffset = 0) {
        GeometryState s = base;
        s.vantagePoint = vp;
        s.pixelFormat = format;
        s.xOffset = xOffset;
        return s;
    };
    // Vantage points 0 to 3 are top-left, top-right, bottom-left and bottom-right, as the row
    // names give them. At top-left the limits are 16384 and 65535, with offset maxima 16384 − 1024
    // = 15360 and 65535 − 1024 = 64511. Mirrored x caps the width at the sensor's own 1024 and
    // leaves no x offset; mirrored y does the same for height.
    const Row rows[] = {
        {.name = "top-left",
         .state = with(0),
         .usableWidth = 16384,
         .sensorWidthMax = 16384,
         .sensorHeightMax = 65535,
         .widthMax = 16384,
         .xOffsetMax = 15360,
         .heightMax = 65535,
         .yOffsetMax = 64511},
        {.name = "top-right",
         .state = with(1),
         .usableWidth = 1024,
         .sensorWidthMax = 16384,
         .sensorHeightMax = 65535,
         .widthMax = 1024,
         .xOffsetMax = 0,
         .heightMax = 65535,
         .yOffsetMax = 64511},
        {.name = "bottom-left",
         .state = with(2),
         .usableWidth = 15434,
         .sensorWidthMax = 15432,
         .sensorHeightMax = 15434,
         .widthMax = 15434,
         .xOffsetMax = 14410,
         .heightMax = 1024,
         .yOffsetMax = 0},
        {.name = "bottom-right",
         .state = with(3),
         .usableWidth = 1024,
         .sensorWidthMax = 15432,
         .sensorHeightMax = 15434,
         .widthMax = 1024,
         .xOffsetMax = 0,
         .heightMax = 1024,
         .yOffsetMax = 0},
        {.name = "bottom-left, 14 bits, offset beyond the capacity",
         .state = with(2, 788, 9000),
         .usableWidth = 8819,
         .sensorWidthMax = 8816,
         .sensorHeightMax = 8819,
         .widthMax = 0,
         .xOffsetMax = 7795,
         .heightMax = 1024,
         .yOffsetMax = 0},
    };
    TableReader reader;
    // In the bottom rows the buffer bounds the limits: usable width 15434, sensor width 15432
    // after alignment, x offset max 15434 − 1024 = 14410. At 14 bits it is 8819 and 8816; the x
    // offset 9000 already exceeds 8819, so widthMax is 0 rather than a wrapped difference, and
    // xOffsetMax is 8819 − 1024 = 7795.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // One reader serves every row; the limits object is rebuilt per row.
        const GeometryLimits limits(geometryProfile, row.state, reader);
        EXPECT_EQ(limits.usableWidth(), row.usableWidth);
        EXPECT_EQ(limits.sensorWidthMax(), row.sensorWidthMax);
        EXPECT_EQ(limits.sensorHeightMax(), row.sensorHeightMax);
        EXPECT_EQ(limits.widthMax(), row.widthMax);
        EXPECT_EQ(limits.xOffsetMax(), row.xOffsetMax);
        EXPECT_EQ(limits.heightMax(), row.heightMax);
        EXPECT_EQ(limits.yOffsetMax(), row.yOffsetMax);
    }
}

// Only the bottom-left limits need the buffer registers, so top-left still gives its 16384 maxima
// though reading the data width would throw 77.
TEST(GeometryMath, LimitsReadTheDesignOnlyWhereTheBufferBounds) {
    TableReader reader;
    reader.failures[Reg::BufferDRAMDRAMA0RamDataWidth] = 77;
    const GeometryState topLeft = kWholeSensor;
    const GeometryLimits unbounded(geometryProfile, topLeft, reader);
    EXPECT_EQ(unbounded.sensorWidthMax(), 16384u);
    EXPECT_EQ(unbounded.widthMax(), 16384u);

    GeometryState bottomLeft = topLeft;
    bottomLeft.vantagePoint = 2;
    // Building the bounded limits does not throw; the read happens inside widthMax, so the failure
    // code 77 surfaces there.
    const GeometryLimits bounded(geometryProfile, bottomLeft, reader);
    EXPECT_EQ(thrownCode([&] { bounded.widthMax(); }), 77);

    reader.failures.clear();
    // The same bounded object sees the changed parallelism on its next call, so that register is
    // read when an accessor runs, not at construction.
    reader.values[Reg::BufferLinkPixelSpaceParallelism] = 0;
    EXPECT_EQ(thrownCode([&] { bounded.sensorWidthMax(); }), engine::kErrNotAvailable);
}

TEST(GeometryMath, FitRules) {
    struct Row {
        const char* name;
        uint32_t vantagePoint, sensorWidth, width, xOffset;
        bool fits;
    };
    // Unmirrored x (vantage points 0 and 2) must end at or before 16384 whatever the sensor width:
    // 384 + 16000 = 16384 fits, 392 + 16000 = 16392 does not. Mirrored x (1 and 3) must end inside
    // the sensor: 24 + 1000 = 1024 fits, 32 + 1000 = 1032 does not.
    const Row rows[] = {
        {.name = "unmirrored x may reach 16384 past the sensor",
         .vantagePoint = 0,
         .sensorWidth = 64,
         .width = 16000,
         .xOffset = 384,
         .fits = true},
        {.name = "unmirrored x beyond 16384",
         .vantagePoint = 2,
         .sensorWidth = 64,
         .width = 16000,
         .xOffset = 392,
         .fits = false},
        {.name = "mirrored x inside the sensor",
         .vantagePoint = 1,
         .sensorWidth = 1024,
         .width = 1000,
         .xOffset = 24,
         .fits = true},
        {.name = "mirrored x past the sensor",
         .vantagePoint = 3,
         .sensorWidth = 1024,
         .width = 1000,
         .xOffset = 32,
         .fits = false},
        {.name = "a sum that wraps 32 bits",
         .vantagePoint = 0,
         .sensorWidth = 1024,
         .width = 16,
         .xOffset = 0xfffffff8u,
         .fits = false},
    };
    TableReader reader;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const GeometryState state{.pixelFormat = 785,
                                  .vantagePoint = row.vantagePoint,
                                  .sensorWidth = row.sensorWidth,
                                  .sensorHeight = 1024,
                                  .width = row.width,
                                  .height = 1024,
                                  .xOffset = row.xOffset,
                                  .yOffset = 0};
        // In the last row 0xfffffff8 + 16 wraps to 8 in uint32_t, yet xFits must report false, so
        // the check cannot rest on the wrapped sum.
        EXPECT_EQ(GeometryLimits(geometryProfile, state, reader).xFits(), row.fits);
    }
}

TEST(GeometryMath, BayerPhasePerFormatAndRoi) {
    struct Row {
        const char* name;
        int32_t code;
        GeometryState state;
        int32_t phase;
    };
    // The phase reaches correctedBayerPhase separately from bayerPhaseOfCode, so the state's
    // pixelFormat is left 0.
    auto roi = [](uint32_t vp, uint32_t width, uint32_t xOffset, uint32_t height, uint32_t yOffset) {
        return GeometryState{.pixelFormat = 0,
                             .vantagePoint = vp,
                             .sensorWidth = 1024,
                             .sensorHeight = 1024,
                             .width = width,
                             .height = height,
                             .xOffset = xOffset,
                             .yOffset = yOffset};
    };
    // At top-left GR, RG, GB and BG give 3, 2, 0 and 1. An odd y offset turns 3 into 1; mirroring
    // x over 1024 with an even right cut of 1024 − 1000 − 8 = 16 turns 3 into 2; mirroring y with
    // an odd bottom cut of 1024 − 1021 − 2 = 1 leaves 3, the two changes cancelling.
    const Row rows[] = {
        {.name = "GR, top-left", .code = 785, .state = roi(0, 1024, 0, 1024, 0), .phase = 3},
        {.name = "RG, top-left", .code = 802, .state = roi(0, 1024, 0, 1024, 0), .phase = 2},
        {.name = "GB, top-left", .code = 819, .state = roi(0, 1024, 0, 1024, 0), .phase = 0},
        {.name = "BG, top-left", .code = 836, .state = roi(0, 1024, 0, 1024, 0), .phase = 1},
        {.name = "GR, even x offset keeps the phase",
         .code = 785,
         .state = roi(0, 1000, 8, 1024, 0),
         .phase = 3},
        {.name = "GR, odd y offset shifts a line",
         .code = 785,
         .state = roi(0, 1024, 0, 1000, 3),
         .phase = 1},
        {.name = "GR, top-right, 16 cut on the right",
         .code = 785,
         .state = roi(1, 1000, 8, 1024, 0),
         .phase = 2},
        {.name = "GR, bottom-left, odd cut at the bottom",
         .code = 785,
         .state = roi(2, 1024, 0, 1021, 2),
         .phase = 3},
        {.name = "RG, bottom-right, full sensor", .code = 801, .state = roi(3, 1024, 0, 1024, 0), .phase = 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(correctedBayerPhase(bayerPhaseOfCode(row.code), row.state), row.phase);
    }
    // Codes outside the Bayer set throw kErrFormatOutOfSet from both bayerPhaseOfCode and
    // depthBitsOfCode.
    EXPECT_EQ(thrownCode([] { bayerPhaseOfCode(0x351); }), engine::kErrFormatOutOfSet);
    EXPECT_EQ(thrownCode([] { depthBitsOfCode(0x316); }), engine::kErrFormatOutOfSet);
    EXPECT_EQ(depthBitsOfCode(0x314), 14);
}

// bufferGeometryWrites takes the new state, the vantage point being left and the format value,
// which appears as the BufferPixelFormat value 8, and returns nine writes in the order they reach
// the design.
TEST(GeometryMath, BufferGroupOrderFollowsTheSelector) {
    const GeometryState bottomLeft{.pixelFormat = 785,
                                   .vantagePoint = 2,
                                   .sensorWidth = 2048,
                                   .sensorHeight = 768,
                                   .width = 1000,
                                   .height = 700,
                                   .xOffset = 24,
                                   .yOffset = 8};
    struct Expected {
        Reg key;
        int32_t value;
        int32_t type;
    };
    // Compares key, value and value type of each of the nine writes, tracing the index.
    auto check = [](const std::array<RegisterWrite, 9>& writes, const std::array<Expected, 9>& expected) {
        for (size_t i = 0; i < writes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(writes[i].key, expected[i].key);
            EXPECT_EQ(writes[i].value, expected[i].value);
            EXPECT_EQ(writes[i].valueType, expected[i].type);
        }
    };
    // Coming from top-left: the sensor height lands before YMirror turns on.
    check(bufferGeometryWrites(bottomLeft, 0, 8), {{{Reg::BufferSensorWidth, 1024, 2},
                                                    {Reg::BufferSensorHeight, 768, 2},
                                                    {Reg::BufferXMirror, 0, 2},
                                                    {Reg::BufferYMirror, 1, 1},
                                                    {Reg::BufferPixelFormat, 8, 2},
                                                    {Reg::BufferXLength, 1000, 2},
                                                    {Reg::BufferXOffset, 24, 2},
                                                    {Reg::BufferYLength, 700, 2},
                                                    {Reg::BufferYOffset, 8, 2}}});

    // Going back to top-left from bottom-left: YMirror turns off before SensorHeight becomes 1.
    GeometryState topLeft = bottomLeft;
    topLeft.vantagePoint = 0;
    // Leaving bottom-left, the mirror registers come ahead of the sensor height, the reverse of
    // the entry order above; the first check also expects a sensor width of 1024 for a state whose
    // sensor is 2048 wide.
    const auto writes = bufferGeometryWrites(topLeft, 2, 8);
    EXPECT_EQ(writes[1].key, Reg::BufferXMirror);
    EXPECT_EQ(writes[2].key, Reg::BufferYMirror);
    EXPECT_EQ(writes[2].value, 0);
    EXPECT_EQ(writes[3].key, Reg::BufferSensorHeight);
    EXPECT_EQ(writes[3].value, 1);

    GeometryState topRight = bottomLeft;
    topRight.vantagePoint = 1;
    // With x mirrored the sensor width register takes the state's 2048 rather than the 1024
    // written for bottom-left.
    EXPECT_EQ(bufferGeometryWrites(topRight, 1, 8)[0].value, 2048);  // the sensor width itself
}

TEST(GeometryMath, DynamicShift) {
    struct Row {
        const char* name;
        int32_t shift, alignment, bits, maxBits;
        int32_t value;  // or the thrown code
    };
    // Right alignment gives 8 for 8 bits of 16 even with shift 5, so that shift does not enter,
    // and a 16-bit input is capped at the 14 bits the row names, giving 2. Custom alignment uses
    // the shift: with maxBits 16 the largest accepted value is 15, m − 1, and shift 8 one step
    // above it is out of range, as is a result below zero. Alignment 3 is kErrNotAvailable.
    const Row rows[] = {
        {.name = "right aligned caps at 14 bits",
         .shift = 0,
         .alignment = 0,
         .bits = 16,
         .maxBits = 16,
         .value = 2},
        {.name = "right aligned, 8 bits", .shift = 5, .alignment = 0, .bits = 8, .maxBits = 16, .value = 8},
        {.name = "left aligned", .shift = 0, .alignment = 1, .bits = 8, .maxBits = 16, .value = 8},
        {.name = "custom, largest", .shift = 7, .alignment = 2, .bits = 8, .maxBits = 16, .value = 15},
        {.name = "custom, beyond m - 1",
         .shift = 8,
         .alignment = 2,
         .bits = 8,
         .maxBits = 16,
         .value = engine::kErrOutOfRange},
        {.name = "custom, below zero",
         .shift = 0,
         .alignment = 2,
         .bits = 16,
         .maxBits = 8,
         .value = engine::kErrOutOfRange},
        {.name = "unknown alignment",
         .shift = 0,
         .alignment = 3,
         .bits = 8,
         .maxBits = 16,
         .value = engine::kErrNotAvailable},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int32_t value = 0;
        // thrownCode returns 0 when nothing is thrown, so the expected column holds either the
        // result or the error code.
        const int code = thrownCode([&] {
            value = dynamicShiftValue(row.shift, row.alignment, row.bits, row.maxBits,
                                      geometryProfile.processingBits);
        });
        EXPECT_EQ(code != 0 ? code : value, row.value);
    }
    EXPECT_EQ(formatComponentBits(4), 32);
    EXPECT_EQ(formatComponentBits(2), 8);
    EXPECT_FALSE(formatComponentBits(10).has_value());
}

}  // namespace
}  // namespace korv::geometry
