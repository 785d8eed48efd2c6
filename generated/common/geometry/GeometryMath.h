#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "generated/common/RegisterKeys.h"
#include "generated/common/geometry/DesignRegisterReader.h"
#include "generated/common/geometry/GeometryProfile.h"

// Computations of the image geometry: pixel-format bits, frame-buffer bound, usable extents and
// maxima, ROI fit rules, Bayer phase, buffer register group and dynamic shift. Failures are thrown
// as `int` codes, like every handler step.
namespace korv::geometry {

struct PixelBits {
    int32_t bits;          // bits per component
    bool threeComponents;  // RGB codes carry three components per pixel
};

// Bits of a pixel-format code; an unknown code has none.
std::optional<PixelBits> pixelFormatBits(int32_t code);

// Bits per pixel of a pixel-format code: bits x 3 for a three-component code. An unknown code,
// which only a refused configuration value can leave in the shadow, is refused with -6000.
uint32_t bitsPerPixel(int32_t pixelFormat);

// Capacity bound L of the frame buffer for `lines` lines of the other dimension:
// floor(floor((2^A / 2) * D * 4 / bpp) / (lines + D - 1)), cut to 32 bits.
// A zero bpp or line count is refused with -6000; an address width the arithmetic cannot hold and
// a zero data width that empties the divisor are design faults (-2031).
uint32_t frameBufferLimit(uint32_t addressWidth, uint32_t dataWidth, uint32_t lines, uint32_t bpp);

// The capacity brought down to a multiple of the link parallelism; a parallelism of 0 is -2031.
uint32_t alignToParallelism(uint32_t capacity, uint32_t parallelism);

// a - b, or 0 when b is larger: maxima never wrap to huge unsigned values.
inline uint32_t roomBelow(uint32_t limit, uint32_t used) {
    return limit > used ? limit - used : 0;
}

inline bool mirrorsX(uint32_t vantagePoint) {
    return vantagePoint == 1 || vantagePoint == 3;
}
inline bool mirrorsY(uint32_t vantagePoint) {
    return vantagePoint == 2 || vantagePoint == 3;
}

// The geometry shadow values, taken as unsigned as every comparison does.
struct GeometryState {
    int32_t pixelFormat;
    uint32_t vantagePoint;
    uint32_t sensorWidth;
    uint32_t sensorHeight;
    uint32_t width;
    uint32_t height;
    uint32_t xOffset;
    uint32_t yOffset;
};

// Limits that follow from one geometry state. Registers are read only where a bound needs them.
class GeometryLimits {
public:
    GeometryLimits(const GeometryProfile& profile, const GeometryState& state, DesignRegisterReader& reader)
        : profile_(profile), state_(state), reader_(reader) {}

    uint32_t usableWidth() const;
    uint32_t usableHeight() const;
    uint32_t sensorWidthMax() const;
    uint32_t sensorHeightMax() const;
    uint32_t widthMax() const { return roomBelow(usableWidth(), state_.xOffset); }
    uint32_t heightMax() const;
    uint32_t xOffsetMax() const { return roomBelow(usableWidth(), state_.width); }
    uint32_t yOffsetMax() const;

    // Fit rules of the ROI; sums are taken wide so that no wrapped sum passes.
    bool xFits() const;
    bool yFits() const;

private:
    uint32_t capacity(uint32_t lines) const;
    // False where height and y offset are each bounded alone (unmirrored line-scan images).
    bool offsetBoundsHeight() const;

    const GeometryProfile& profile_;
    const GeometryState& state_;
    DesignRegisterReader& reader_;
};

// Bits of a pixel-format code by its depth nibble (1..5 -> 8..16); any other nibble is -2075.
int32_t depthBitsOfCode(int32_t code);

// Bayer phase of the pattern nibble (GR 3, RG 2, GB 0, BG 1); any other pattern is -2075.
int32_t bayerPhaseOfCode(int32_t code);

// The phase corrected for the ROI and the mirroring of the state.
int32_t correctedBayerPhase(int32_t phase, const GeometryState& state);

struct RegisterWrite {
    engine::Reg key;
    int32_t value;
    int32_t valueType;
};

// The frame-buffer register group in write order, YOffset last. `orderSelector` 0 or 1 writes
// SensorHeight before the mirrors, anything else after them, so YMirror never reads 1 while
// SensorHeight holds 1.
std::array<RegisterWrite, 9> bufferGeometryWrites(const GeometryState& state, int32_t orderSelector,
                                                  int32_t bits);

// Bits per component of an FG_FORMAT code, including codes outside the applet's format table.
std::optional<int32_t> formatComponentBits(int32_t formatCode);

// Value of the dynamic-shift register for a shift, a bit alignment, the selected input's bits, the
// design's maximum output bits and the applet's processing depth.
int32_t dynamicShiftValue(int32_t shift, int32_t alignment, int32_t bits, int32_t maxBits,
                          int32_t processingBits);

}  // namespace korv::geometry
