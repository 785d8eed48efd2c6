// The processing curve of the lookup tables, for 14-bit colour tables and 16-bit gray tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "generated/common/lut/LutCurve.h"

namespace {

using korv::lut::computeLutCurve;

// One curve setting and the entries expected at chosen indexes. Every other entry is only checked
// to stay within 14 bits.
struct CurveCase {
    const char* name;
    double gain;
    double gamma;
    double offset;
    bool invert;
    std::vector<std::pair<uint32_t, uint32_t>> entries;  // index, expected entry
};

// The expected numbers follow max·(x/max)^(1/gamma) with max 16383. Gamma two maps 1 to √16383 ≈
// 128 and 363 to √(363·16383) ≈ 2439, and gamma half maps 8191 to 8191²/16383 ≈ 4095. In "negative
// offset with gain", 8191 is black because the offset comes before the doubling: (8191/16383 −
// 0.5)·2 is just below 0.
TEST(LutCurve, FourteenBitCurves) {
    const CurveCase cases[] = {
        {"identity", 1.0, 1.0, 0.0, false, {{0, 0}, {1, 1}, {8191, 8191}, {16383, 16383}}},
        {"inverse", 1.0, 1.0, 0.0, true, {{0, 16383}, {1, 16382}, {8191, 8192}, {16383, 0}}},
        {"offset -1 gives black", 1.0, 1.0, -1.0, false, {{0, 0}, {8191, 0}, {16383, 0}}},
        {"offset -1 inverted gives white", 1.0, 1.0, -1.0, true, {{0, 16383}, {8191, 16383}, {16383, 16383}}},
        {"offset half", 1.0, 1.0, 0.5, false, {{0, 8192}, {1, 8193}, {8191, 16383}, {16383, 16383}}},
        {"negative offset with gain", 2.0, 1.0, -0.5, false, {{0, 0}, {8191, 0}, {16383, 16383}}},
        {"gain two", 2.0, 1.0, 0.0, false, {{0, 0}, {1, 2}, {362, 724}, {8191, 16382}, {16383, 16383}}},
        {"gamma two", 1.0, 2.0, 0.0, false, {{0, 0}, {1, 128}, {363, 2439}, {8191, 11584}, {16383, 16383}}},
        {"gamma half", 1.0, 0.5, 0.0, false, {{0, 0}, {1, 0}, {363, 8}, {8191, 4095}, {16383, 16383}}},
        {"gamma zero", 1.0, 0.0, 0.0, false, {{0, 0}, {1, 0}, {16382, 0}, {16383, 16383}}},
        // An infinite power is the brightest value: it saturates, even for the black input.
        {"gamma -1", 1.0, -1.0, 0.0, false, {{0, 16383}, {1, 16383}, {16383, 16383}}},
        {"gain 16384 saturates", 16384.0, 1.0, 0.0, false, {{0, 0}, {1, 16383}, {16383, 16383}}},
        // The power passes the 32-bit range from entry 363 on: those entries stay white, never black.
        {"overflowing power saturates",
         16384.0,
         0.5,
         0.0,
         false,
         {{0, 0}, {1, 16383}, {362, 16383}, {363, 16383}, {8191, 16383}, {16383, 16383}}},
        {"overflowing power inverted", 16384.0, 0.5, 0.0, true, {{0, 16383}, {363, 0}, {16383, 0}}},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled with 0xffffffff, so an entry the curve leaves unwritten fails the range check
        // below.
        std::vector<uint32_t> table(16384, 0xffffffffu);
        computeLutCurve(table, 14, c.gain, c.gamma, c.offset, c.invert);
        for (const auto& [index, expected] : c.entries)
            EXPECT_EQ(table[index], expected) << "entry " << index;
        for (const uint32_t entry : table) ASSERT_LE(entry, 16383u);
    }
}

// The second curve overwrites the first. With gain 16384 and gamma 0.5, entry 1 becomes
// (16384/65535)²·65535 ≈ 4096, and entry 32768 passes the top and saturates at 65535.
TEST(LutCurve, SixteenBitGrayTable) {
    std::vector<uint32_t> table(65536, 0);
    computeLutCurve(table, 16, 1.0, 1.0, 0.0, false);
    EXPECT_EQ(table[1], 1u);
    EXPECT_EQ(table[32768], 32768u);
    EXPECT_EQ(table[65535], 65535u);
    computeLutCurve(table, 16, 16384.0, 0.5, 0.0, false);
    EXPECT_EQ(table[1], 4096u);
    EXPECT_EQ(table[32768], 65535u);
    EXPECT_EQ(table[65535], 65535u);
}

}  // namespace
