/*
 * Tests the camera simulator's arithmetic: rounding line sizes and checking their range,
 * converting between pixel frequency, line or frame rate and clock counts, the rates each select
 * mode reports from register values, and the room each size and gap still has. SimulatorRates
 * reads its inputs through a register reader, so each row first writes the sequence length into
 * RateRegisters' map and then builds the rates. SimulatorAllowances is built from those sizes,
 * those rates and the pixel rate. Refusals are checked through thrownCode, which answers 0 when
 * the call throws nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "generated/common/ErrorCodes.h"
#include "generated/common/camsim/CameraSimulatorMath.h"
#include "generated/mosaikframe/Tables.h"
#include "tests/support/ThrownCode.h"

namespace korv::camsim {
namespace {

using engine::Reg;
using mosaikframe::cameraSimulatorProfile;

// The pixel rate for the limit and allowance calls; expected limits are written as quotients of
// it, so they follow whatever value it holds.
constexpr double kPixelRate = 999999999.9999999;

// Answers register reads from a map; values.at throws for any register not in it, so a read of an
// unexpected register fails the test instead of yielding a value.
class RateRegisters : public DesignRegisterReader {
public:
    // Defaults of 80 active pixels and a sequence length of 12207; the tests overwrite the
    // sequence length row by row.
    std::map<Reg, uint32_t> values{{Reg::CameraSimulatorPixelFrequencyActivePixelNumber, 80},
                                   {Reg::CameraSimulatorPixelFrequencySequenceLengthImageWidth, 12207}};
    uint32_t readRegister(Reg key) override { return values.at(key); }
};

TEST(CameraSimulatorMath, LineSizeRoundsUpToEightPixels) {
    struct Row {
        const char* name;
        uint32_t width, gap;
        uint32_t effectiveWidth, effectiveGap;
        int32_t imageWidth, lineGapNumber;
    };
    // Rows pin the rounding to multiples of 8: width 1001 becomes 1008 and register 126, and gap
    // 10 becomes 16. The image width register counts the line with its gap, (1000 + 16) / 8 = 127,
    // while the line gap register counts the width alone, 1000 / 8 = 125.
    const Row rows[] = {
        {.name = "multiple of 8",
         .width = 1000,
         .gap = 0,
         .effectiveWidth = 1000,
         .effectiveGap = 0,
         .imageWidth = 125,
         .lineGapNumber = 125},
        {.name = "rounded up",
         .width = 1001,
         .gap = 0,
         .effectiveWidth = 1008,
         .effectiveGap = 0,
         .imageWidth = 126,
         .lineGapNumber = 126},
        {.name = "with a gap",
         .width = 1000,
         .gap = 10,
         .effectiveWidth = 1000,
         .effectiveGap = 16,
         .imageWidth = 127,
         .lineGapNumber = 125},
        {.name = "largest line",
         .width = 131080,
         .gap = 8,
         .effectiveWidth = 131080,
         .effectiveGap = 8,
         .imageWidth = 16386,
         .lineGapNumber = 16385},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const LineSize line = lineSizeOf(cameraSimulatorProfile, row.width, row.gap);
        EXPECT_EQ(line.width, row.effectiveWidth);
        EXPECT_EQ(line.lineGap, row.effectiveGap);
        EXPECT_EQ(line.imageWidthRegister, row.imageWidth);
        EXPECT_EQ(line.lineGapRegister, row.lineGapNumber);
    }
    // 131000 stays 131000 and 100 rounds to 104, so the line is 131104 long, past the 131088 of
    // the largest row; the largest 32-bit width, whose rounding up cannot fit 32 bits, must also
    // be refused.
    EXPECT_EQ(thrownCode([] { lineSizeOf(cameraSimulatorProfile, 131000, 100); }), engine::kErrOutOfRange);
    EXPECT_EQ(thrownCode([] { lineSizeOf(cameraSimulatorProfile, 0xffffffffu, 0); }), engine::kErrOutOfRange);
    // 65536 is taken with a second argument of 0 and refused with 1; the largest 32-bit value is
    // refused as well.
    EXPECT_EQ(thrownCode([] { checkFrameSize(cameraSimulatorProfile, 65536, 0); }), 0);
    EXPECT_EQ(thrownCode([] { checkFrameSize(cameraSimulatorProfile, 65536, 1); }), engine::kErrOutOfRange);
    EXPECT_EQ(thrownCode([] { checkFrameSize(cameraSimulatorProfile, 0xffffffffu, 2); }),
              engine::kErrOutOfRange);
}

TEST(CameraSimulatorMath, RateConversions) {
    // Two clocks per unit of frequency: 40 gives 80, 0.25 gives 1, 4000 gives 8000. Anything
    // outside 0.25 to 4000 is refused, and so is NaN, which fails every comparison.
    EXPECT_EQ(activeClocksOf(cameraSimulatorProfile, 40.0), 80u);
    EXPECT_EQ(activeClocksOf(cameraSimulatorProfile, 0.25), 1u);
    EXPECT_EQ(activeClocksOf(cameraSimulatorProfile, 4000.0), 8000u);
    for (double refused : {0.0, 0.24, -1.0, 4000.1, std::nan("")}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(thrownCode([&] { activeClocksOf(cameraSimulatorProfile, refused); }),
                  engine::kErrOutOfRange);
    }
    // A line rate of 10240 and a frame rate of 10 at height 1024 (10 × 1024 = 10240 lines a
    // second) give the same sequence length.
    EXPECT_EQ(lineRateToSequenceLength(cameraSimulatorProfile, 10240.0), 12207u);
    EXPECT_EQ(frameRateToSequenceLength(cameraSimulatorProfile, 10.0, 1024), 12207u);
    EXPECT_EQ(thrownCode([] { frameRateToSequenceLength(cameraSimulatorProfile, 10.0, 0); }),
              engine::kErrOutOfRange);
    // A width of 1024 is limited as a line of 1032, eight more than the width.
    EXPECT_DOUBLE_EQ(lineRateLimit(kPixelRate, 1024), kPixelRate / 1032);
    // (131088 + 8) x 65536 does not fit 32 bits.
    EXPECT_DOUBLE_EQ(frameRateLimit(kPixelRate, 131088, 65536), kPixelRate / (131096.0 * 65536.0));
}

TEST(CameraSimulatorMath, RatesPerSelectMode) {
    RateRegisters registers;
    struct Row {
        const char* name;
        SimulatorSizes sizes;
        int32_t mode;
        double pixelFrequency, lineRate, frameRate;
    };
    // In mode 0 the rates come from the 80 active clocks: 40 MHz over 1024 pixels gives 39062.5
    // lines. In mode 1 the frame rate divides by height plus frame gap, 1016 + 8 = 1024, and the
    // integer sequence length makes the line rate 10240.026 instead of 10240.
    const Row rows[] = {
        {.name = "pixel frequency",
         .sizes = {.width = 1024, .lineGap = 0, .frameGap = 0, .height = 1024, .selectMode = 0},
         .mode = 0,
         .pixelFrequency = 40.0,
         .lineRate = 39062.5,
         .frameRate = 39062.5 / 1024},
        {.name = "pixel frequency, a frame of 2^32 pixels",
         .sizes = {.width = 65536, .lineGap = 0, .frameGap = 0, .height = 65536, .selectMode = 0},
         .mode = 0,
         .pixelFrequency = 40.0,
         .lineRate = 40e6 / 65536,
         .frameRate = 0.009313225746154785},
        {.name = "line rate",
         .sizes = {.width = 1024, .lineGap = 16, .frameGap = 8, .height = 1016, .selectMode = 1},
         .mode = 1,
         .pixelFrequency = 999.9999999999999,
         .lineRate = 10240.026214467109,
         .frameRate = 10240.026214467109 / 1024},
        {.name = "frame rate, L x H beyond 32 bits",
         .sizes = {.width = 1024, .lineGap = 0, .frameGap = 0, .height = 65536, .selectMode = 2},
         .mode = 2,
         .pixelFrequency = 999.9999999999999,
         .lineRate = 1e9 / 1024,
         .frameRate = 0.019073486328125},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Mode 2 rows run with a sequence length of 100000, the others with 12207.
        registers.values[Reg::CameraSimulatorPixelFrequencySequenceLengthImageWidth] =
            row.mode == 2 ? 100000 : 12207;
        const SimulatorRates rates(cameraSimulatorProfile, row.sizes, registers);
        EXPECT_DOUBLE_EQ(rates.pixelFrequency(row.mode), row.pixelFrequency);
        EXPECT_DOUBLE_EQ(rates.lineRate(row.mode), row.lineRate);
        EXPECT_DOUBLE_EQ(rates.frameRate(row.mode), row.frameRate);
        // 65536 × 65536 pixels is 2^32, which does not fit 32 bits; the frame rate must still come
        // out finite.
        EXPECT_TRUE(std::isfinite(rates.frameRate(row.mode)));
    }
    const SimulatorSizes sizes{.width = 1024, .lineGap = 0, .frameGap = 0, .height = 1024, .selectMode = 3};
    const SimulatorRates rates(cameraSimulatorProfile, sizes, registers);
    // No setter takes such a mode, nor does a load: no rate of it is made up.
    for (int32_t mode : {-1, 3}) {
        EXPECT_EQ(thrownCode([&] { rates.pixelFrequency(mode); }), engine::kErrFormatOutOfSet) << mode;
        EXPECT_EQ(thrownCode([&] { rates.lineRate(mode); }), engine::kErrFormatOutOfSet) << mode;
        EXPECT_EQ(thrownCode([&] { rates.frameRate(mode); }), engine::kErrFormatOutOfSet) << mode;
    }
}

TEST(CameraSimulatorMath, AllowancesPerSelectMode) {
    // W 1024, G 16, F 8, H 1024; the sequence length sets the line or frame rate in force.
    struct Row {
        const char* name;
        int32_t mode;
        uint32_t sequenceLength;
        uint32_t width, lineGap, height, frameGap;
    };
    // In mode 0 each room is the limit less the other part: width 131088 − 16 = 131072, line gap
    // 131088 − 1024 = 130064, height 65536 − 8 = 65528, frame gap 65536 − 1024 = 64512. A width of
    // 1024 beyond the 791 that a fast line rate leaves gives a line gap room of 0, not a wrapped
    // count.
    const Row rows[] = {
        {.name = "pixel frequency",
         .mode = 0,
         .sequenceLength = 12207,
         .width = 131072,
         .lineGap = 130064,
         .height = 65528,
         .frameGap = 64512},
        {.name = "line rate",
         .mode = 1,
         .sequenceLength = 12207,
         .width = 97647,
         .lineGap = 96623,
         .height = 65528,
         .frameGap = 0},
        {.name = "line rate too fast for the width: no room, not a wrapped one",
         .mode = 1,
         .sequenceLength = 100,
         .width = 791,
         .lineGap = 0,
         .height = 65528,
         .frameGap = 0},
        {.name = "frame rate",
         .mode = 2,
         .sequenceLength = 12207,
         .width = 97647,
         .lineGap = 0,
         .height = 65536,
         .frameGap = 0},
        {.name = "fast frame rate bounds the height",
         .mode = 2,
         .sequenceLength = 10,
         .width = 71,
         .lineGap = 0,
         .height = 79,
         .frameGap = 0},
    };
    RateRegisters registers;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        registers.values[Reg::CameraSimulatorPixelFrequencySequenceLengthImageWidth] = row.sequenceLength;
        const SimulatorSizes sizes{
            .width = 1024, .lineGap = 16, .frameGap = 8, .height = 1024, .selectMode = row.mode};
        const SimulatorRates rates(cameraSimulatorProfile, sizes, registers);
        const SimulatorAllowances allowances(cameraSimulatorProfile, sizes, rates, kPixelRate);
        EXPECT_EQ(allowances.width(), row.width);
        EXPECT_EQ(allowances.lineGap(), row.lineGap);
        EXPECT_EQ(allowances.height(), row.height);
        EXPECT_EQ(allowances.frameGap(), row.frameGap);
    }
    // Truncates toward zero, gives 0 for negatives, and gives the 32-bit maximum for anything too
    // large, infinity included.
    EXPECT_EQ(saturatedRoom(12.7), 12u);
    EXPECT_EQ(saturatedRoom(-5.0), 0u);
    EXPECT_EQ(saturatedRoom(1e20), std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(saturatedRoom(HUGE_VAL), std::numeric_limits<uint32_t>::max());
}

// The height room of a frame rate is the last height at which the rate is within frameRateLimit, as
// that compares, not as the quotient rounds: one line more leaves the rate above it.
TEST(CameraSimulatorMath, HeightRoomIsTheLastHeightTheFrameRateRunsAt) {
    struct Row {
        const char* name;
        double rate;
        uint32_t width, cap, room;
    };
    const Row rows[] = {
        {"a rate on a height's limit", kPixelRate / (1032.0 * 5000), 1024, 65536, 5000},
        {"one ulp above it", std::nextafter(kPixelRate / (1032.0 * 5000), 1e9), 1024, 65536, 4999},
        {"slow rate, capped", 0.1, 1024, 65536, 65536},
        {"no height runs the rate", kPixelRate / 16 * 2, 8, 65536, 0},
        {"not a number", std::nan(""), 8, 65536, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const uint32_t room = heightRoomAt(kPixelRate, row.rate, row.width, row.cap);
        EXPECT_EQ(room, row.room);
        // The room must still run the rate, and one line more must not. The negated check also
        // counts NaN as not running.
        if (room > 0) {
            EXPECT_LE(row.rate, frameRateLimit(kPixelRate, row.width, room));
        }
        if (room < row.cap) {
            EXPECT_FALSE(row.rate <= frameRateLimit(kPixelRate, row.width, room + 1));
        }
    }
}

}  // namespace
}  // namespace korv::camsim
