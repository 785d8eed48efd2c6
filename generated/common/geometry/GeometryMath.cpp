/*
 * Derives pixel bit widths, frame-buffer capacity bounds, geometry maxima and ROI fit checks,
 * Bayer phases, the buffer register group and dynamic-shift values from a geometry state and an
 * applet profile. GeometryLimits joins the profile's fixed limits with the shadow state, and reads
 * the memory-width registers through the reader only when the buffer capacity is the bound. That
 * happens in y-mirrored vantage points, and for the usable width in vantage point 2. Every failure
 * leaves as a thrown engine error code; nothing here writes state.
 */
#include "generated/common/geometry/GeometryMath.h"

#include <algorithm>

#include "base/TypedAccess.h"
#include "generated/common/ErrorCodes.h"

namespace korv::geometry {

namespace {

using engine::Reg;

// One accepted pixel-format code with its bits per component; lookups scan the table and take the
// first equal code.
struct PixelFormatBitsRow {
    int32_t code;
    int32_t bits;
    bool threeComponents;
};

// clang-format off
constexpr PixelFormatBitsRow kPixelFormatBitsRows[] = {
    {.code = 257, .bits = 8, .threeComponents = false},
    {.code = 785, .bits = 8, .threeComponents = false},
    {.code = 801, .bits = 8, .threeComponents = false},
    {.code = 817, .bits = 8, .threeComponents = false},
    {.code = 833, .bits = 8, .threeComponents = false},
    {.code = 258, .bits = 10, .threeComponents = false},
    {.code = 786, .bits = 10, .threeComponents = false},
    {.code = 802, .bits = 10, .threeComponents = false},
    {.code = 818, .bits = 10, .threeComponents = false},
    {.code = 834, .bits = 10, .threeComponents = false},
    {.code = 259, .bits = 12, .threeComponents = false},
    {.code = 787, .bits = 12, .threeComponents = false},
    {.code = 803, .bits = 12, .threeComponents = false},
    {.code = 819, .bits = 12, .threeComponents = false},
    {.code = 835, .bits = 12, .threeComponents = false},
    {.code = 260, .bits = 14, .threeComponents = false},
    {.code = 788, .bits = 14, .threeComponents = false},
    {.code = 804, .bits = 14, .threeComponents = false},
    {.code = 820, .bits = 14, .threeComponents = false},
    {.code = 836, .bits = 14, .threeComponents = false},
    {.code = 261, .bits = 16, .threeComponents = false},
    {.code = 1025, .bits = 8, .threeComponents = true},
    {.code = 1026, .bits = 10, .threeComponents = true},
    {.code = 1027, .bits = 12, .threeComponents = true},
    {.code = 1028, .bits = 14, .threeComponents = true},
    {.code = 1029, .bits = 16, .threeComponents = true},
};
// clang-format on

struct FormatBitsRow {
    int32_t formatCode;
    int32_t bits;
};

// Bits per component of the FG_FORMAT codes, also codes that no format table of the applet offers:
// a refused configuration value stays in the shadow and still meets this table.
// clang-format off
constexpr FormatBitsRow kFormatBitsRows[] = {
    {.formatCode = 1, .bits = 16},    // FG_GRAY16
    {.formatCode = 2, .bits = 8},     // FG_COL24
    {.formatCode = 3, .bits = 8},     // FG_GRAY
    {.formatCode = 4, .bits = 32},
    {.formatCode = 5, .bits = 10},    // FG_COL30
    {.formatCode = 6, .bits = 16},    // FG_COL48
    {.formatCode = 7, .bits = 12},    // FG_COL36
    {.formatCode = 8, .bits = 1},
    {.formatCode = 9, .bits = 14},    // FG_COL42
    {.formatCode = 20, .bits = 32},
    {.formatCode = 21, .bits = 10},   // FG_GRAY10
    {.formatCode = 22, .bits = 12},   // FG_GRAY12
    {.formatCode = 23, .bits = 14},   // FG_GRAY14
    {.formatCode = 50, .bits = 8},
};
// clang-format on

constexpr int32_t kDepthBits[] = {8, 10, 12, 14, 16};  // depth nibble 1..5

// Maps the Bayer pattern nibble to the phase written to the registers; a pattern outside 1..4 has
// no row and is refused.
struct BayerPatternRow {
    int32_t pattern;  // bits 4..7 of the pixel-format code
    int32_t phase;    // as written to the BayerInit registers: 0 GB, 1 BG, 2 RG, 3 GR
};

constexpr BayerPatternRow kBayerPatternRows[] = {
    {.pattern = 1, .phase = 3},  // GR
    {.pattern = 2, .phase = 2},  // RG
    {.pattern = 3, .phase = 0},  // GB
    {.pattern = 4, .phase = 1},  // BG
};

// These are the FG_BITALIGNMENT values that the switch in dynamicShiftValue dispatches on.
constexpr int32_t kRightAligned = 0;
constexpr int32_t kLeftAligned = 1;
constexpr int32_t kCustomBitShift = 2;

// frameBufferLimit refuses wider address widths, because shifting a 64-bit 1 by 64 or more is
// undefined.
constexpr uint32_t kMaxAddressWidth = 63;  // 2^A must stay inside 64 bits

}  // namespace

// An unknown code yields nullopt rather than an error, so callers decide how to refuse it.
std::optional<PixelBits> pixelFormatBits(int32_t code) {
    for (const PixelFormatBitsRow& row : kPixelFormatBitsRows) {
        if (row.code == code) return PixelBits{.bits = row.bits, .threeComponents = row.threeComponents};
    }
    return std::nullopt;
}

uint32_t bitsPerPixel(int32_t pixelFormat) {
    const std::optional<PixelBits> bits = pixelFormatBits(pixelFormat);
    if (!bits) throw engine::kErrOutOfRange;
    // For example, a three-component row with 12 bits gives 36 bits per pixel, and a one-component
    // row with 10 bits gives 10.
    return static_cast<uint32_t>(bits->threeComponents ? bits->bits * 3 : bits->bits);
}

// Worked example: A=10, D=8, lines=100, bpp=8 gives words 512, frameBits 512*8*4/8 = 2048, divisor
// 107, and a result of 19.
uint32_t frameBufferLimit(uint32_t addressWidth, uint32_t dataWidth, uint32_t lines, uint32_t bpp) {
    if (bpp == 0 || lines == 0) throw engine::kErrOutOfRange;
    if (addressWidth > kMaxAddressWidth) throw engine::kErrNotAvailable;
    // Summed in 64 bits so lines + D cannot wrap; since lines is at least 1, the divisor is zero
    // only for one line with data width 0.
    const uint64_t divisor = uint64_t{lines} + dataWidth - 1;
    if (divisor == 0) throw engine::kErrNotAvailable;
    const uint64_t words = (uint64_t{1} << addressWidth) / 2;
    const uint64_t frameBits = words * dataWidth * 4 / bpp;
    return static_cast<uint32_t>(frameBits / divisor);
}

uint32_t alignToParallelism(uint32_t capacity, uint32_t parallelism) {
    if (parallelism == 0) throw engine::kErrNotAvailable;
    // Rounds down, e.g. capacity 1003 with parallelism 8 gives 1000.
    return capacity / parallelism * parallelism;
}

// An unknown pixel format throws before any register is read; both widths are read again on every
// call.
uint32_t GeometryLimits::capacity(uint32_t lines) const {
    const uint32_t bpp = bitsPerPixel(state_.pixelFormat);
    const uint32_t addressWidth = reader_.readRegister(Reg::BufferDRAMDRAMA0RamAddressWidth);
    const uint32_t dataWidth = reader_.readRegister(Reg::BufferDRAMDRAMA0RamDataWidth);
    return frameBufferLimit(addressWidth, dataWidth, lines, bpp);
}

// Vantage point 3 mirrors x and so takes the sensor width. Only vantage point 2 caps xLimit by the
// buffer capacity over sensorHeight lines.
uint32_t GeometryLimits::usableWidth() const {
    if (mirrorsX(state_.vantagePoint)) return state_.sensorWidth;
    if (state_.vantagePoint == 2) return std::min(profile_.xLimit, capacity(state_.sensorHeight));
    return profile_.xLimit;
}

uint32_t GeometryLimits::usableHeight() const {
    return mirrorsY(state_.vantagePoint) ? state_.sensorHeight : profile_.yLimit;
}

bool GeometryLimits::offsetBoundsHeight() const {
    return mirrorsY(state_.vantagePoint) || profile_.offsetBoundsHeight;
}

// roomBelow turns a y offset beyond the usable height into a maximum of 0 instead of a wrapped
// value.
uint32_t GeometryLimits::heightMax() const {
    return offsetBoundsHeight() ? roomBelow(usableHeight(), state_.yOffset) : usableHeight();
}

uint32_t GeometryLimits::yOffsetMax() const {
    return offsetBoundsHeight() ? roomBelow(usableHeight(), state_.height) : usableHeight();
}

// In y-mirrored vantage points the buffer capacity over sensorHeight lines, rounded down to the
// link parallelism, also bounds the width. For example, capacity 1003 at parallelism 8 against a
// limit of 4096 gives 1000.
uint32_t GeometryLimits::sensorWidthMax() const {
    const uint32_t limit =
        mirrorsX(state_.vantagePoint) ? profile_.sensorWidthLimitXMirrored : profile_.sensorWidthLimit;
    if (!mirrorsY(state_.vantagePoint)) return limit;
    const uint32_t bound = capacity(state_.sensorHeight);
    const uint32_t parallelism = reader_.readRegister(Reg::BufferLinkPixelSpaceParallelism);
    return std::min(alignToParallelism(bound, parallelism), limit);
}

// The capacity here is taken over sensorWidth lines, the transposed counterpart of sensorWidthMax.
uint32_t GeometryLimits::sensorHeightMax() const {
    if (!mirrorsY(state_.vantagePoint)) return profile_.yLimit;
    return std::min(capacity(state_.sensorWidth), profile_.yLimit);
}

// In x the offset always bounds the width, with no line-scan exemption.
bool GeometryLimits::xFits() const {
    const uint64_t right = uint64_t{state_.xOffset} + state_.width;
    return right <= (mirrorsX(state_.vantagePoint) ? state_.sensorWidth : profile_.xLimit);
}

bool GeometryLimits::yFits() const {
    // With unbounded offsets, height and y offset are checked only against their own maxima, so
    // any sum fits.
    if (!offsetBoundsHeight()) return true;
    const uint64_t bottom = uint64_t{state_.yOffset} + state_.height;
    return bottom <= (mirrorsY(state_.vantagePoint) ? state_.sensorHeight : profile_.yLimit);
}

// A code whose low nibble is 3 gives kDepthBits[2] = 12; nibble 0 or above 5 throws.
int32_t depthBitsOfCode(int32_t code) {
    const int32_t depth = code & 0xf;
    if (depth < 1 || depth > 5) throw engine::kErrFormatOutOfSet;
    return kDepthBits[depth - 1];
}

// Only bits 4..7 matter, so for example a pattern nibble of 2 yields phase 2 whatever the other
// bits hold.
int32_t bayerPhaseOfCode(int32_t code) {
    const int32_t pattern = (code >> 4) & 0xf;
    for (const BayerPatternRow& row : kBayerPatternRows) {
        if (row.pattern == pattern) return row.phase;
    }
    throw engine::kErrFormatOutOfSet;
}

// Bit 0 of the phase is the column parity and bit 1 the row parity, counted from the read-out
// side. For example, phase 3 in vantage point 0 with xOffset 1 and yOffset 0 gives px=1 and py=0,
// so the result is 3^1 = 2.
int32_t correctedBayerPhase(int32_t phase, const GeometryState& state) {
    const uint32_t vp = state.vantagePoint;
    // When mirrored in x, the columns to the right of the ROI decide the parity instead of the
    // offset.
    const uint32_t px =
        mirrorsX(vp) ? (state.sensorWidth - state.width - state.xOffset) & 1 : state.xOffset & 1;
    const uint32_t py =
        mirrorsY(vp) ? (state.sensorHeight - state.height - state.yOffset) & 1 : state.yOffset & 1;
    int32_t mirrored = phase;
    // Mirroring in y swaps rows, so it flips bit 1; mirroring in x flips bit 0.
    if (mirrorsY(vp)) mirrored ^= 2;
    if (mirrorsX(vp)) mirrored ^= 1;
    return mirrored ^ static_cast<int32_t>(px + 2 * py);
}

std::array<RegisterWrite, 9> bufferGeometryWrites(const GeometryState& state, int32_t orderSelector,
                                                  int32_t bits) {
    const uint32_t vp = state.vantagePoint;
    // Without x mirroring the buffer sees only up to the ROI's right edge. For example, xOffset 16
    // and width 640 give 656.
    const uint32_t sensorWidth = mirrorsX(vp) ? state.sensorWidth : state.xOffset + state.width;
    const RegisterWrite sensorHeight{.key = Reg::BufferSensorHeight,
                                     .value = mirrorsY(vp) ? static_cast<int32_t>(state.sensorHeight) : 1,
                                     .valueType = engine::kTypeInt32};
    const RegisterWrite xMirror{
        .key = Reg::BufferXMirror, .value = mirrorsX(vp) ? 1 : 0, .valueType = engine::kTypeInt32};
    const RegisterWrite yMirror{
        .key = Reg::BufferYMirror, .value = mirrorsY(vp) ? 1 : 0, .valueType = engine::kTypeInt32Alt};
    // Selectors 0 and 1 give SensorWidth, SensorHeight, XMirror, YMirror; any other selector gives
    // SensorWidth, XMirror, YMirror, SensorHeight. The last five writes keep one order.
    const bool heightFirst = orderSelector == 0 || orderSelector == 1;
    return {
        RegisterWrite{.key = Reg::BufferSensorWidth,
                      .value = static_cast<int32_t>(sensorWidth),
                      .valueType = engine::kTypeInt32},
        heightFirst ? sensorHeight : xMirror,
        heightFirst ? xMirror : yMirror,
        heightFirst ? yMirror : sensorHeight,
        RegisterWrite{.key = Reg::BufferPixelFormat, .value = bits, .valueType = engine::kTypeInt32},
        RegisterWrite{.key = Reg::BufferXLength,
                      .value = static_cast<int32_t>(state.width),
                      .valueType = engine::kTypeInt32},
        RegisterWrite{.key = Reg::BufferXOffset,
                      .value = static_cast<int32_t>(state.xOffset),
                      .valueType = engine::kTypeInt32},
        RegisterWrite{.key = Reg::BufferYLength,
                      .value = static_cast<int32_t>(state.height),
                      .valueType = engine::kTypeInt32},
        RegisterWrite{.key = Reg::BufferYOffset,
                      .value = static_cast<int32_t>(state.yOffset),
                      .valueType = engine::kTypeInt32},
    };
}

// Linear lookup; a code absent from kFormatBitsRows yields nullopt, which callers turn into their
// own error or skip.
std::optional<int32_t> formatComponentBits(int32_t formatCode) {
    for (const FormatBitsRow& row : kFormatBitsRows) {
        if (row.formatCode == formatCode) return row.bits;
    }
    return std::nullopt;
}

// With maxBits 16 and bits 16, right alignment at processingBits 12 gives 4 and left alignment
// gives 0. The two differ only when the input is wider than the processing depth.
int32_t dynamicShiftValue(int32_t shift, int32_t alignment, int32_t bits, int32_t maxBits,
                          int32_t processingBits) {
    switch (alignment) {
        case kRightAligned:
            return maxBits - std::min(bits, processingBits);
        case kLeftAligned:
            return maxBits - bits;
        case kCustomBitShift: {
            const int64_t value = int64_t{shift} + maxBits - bits;
            // Computed in 64 bits so a large shift cannot wrap into range. For example, shift 2,
            // maxBits 16 and bits 12 give 6 within 0..15, while shift -5 there gives -1 and
            // throws.
            if (value < 0 || value > int64_t{maxBits} - 1) throw engine::kErrOutOfRange;
            return static_cast<int32_t>(value);
        }
        default:
            // An alignment value other than the three constants is refused with kErrNotAvailable.
            throw engine::kErrNotAvailable;
    }
}

}  // namespace korv::geometry
