/*
 * Converts between the simulator's sizes, pixel frequency and line or frame rates and the values
 * of its registers, all measured in the profile's tick, where one clock moves 8 pixels. Free
 * functions round and check line and frame sizes, turn rates into sequence lengths and back, and
 * bound a size by a rate. SimulatorRates reads the sequence registers through the reader and
 * derives the reported rates per select mode from the shared SimulatorSizes. SimulatorAllowances
 * combines those rates with a pixel rate to give the largest width, gaps and height a setter may
 * take. Both classes hold only references, so the profile, sizes, reader and rates must outlive
 * them, and a change to the sizes shows in the next call.
 */
#include "generated/common/camsim/CameraSimulatorMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "generated/common/ErrorCodes.h"
#include "generated/common/RegisterKeys.h"

namespace korv::camsim {

namespace {

using engine::Reg;

constexpr uint64_t kGranule = 8;  // pixels per simulator clock
// The same 8 as kGranule, as a double for the rate formulas.
constexpr double kPixelsPerClock = 8.0;
constexpr double kHalf = 0.5;
constexpr double kMega = 1e6;
constexpr double kSequenceScale = 0.125;  // one clock moves 8 pixels

// Works in 64 bits so a value near 2^32 cannot wrap: 13 gives (13 + 7) / 8 * 8 = 16, while 16 and
// 0 stay as they are.
uint64_t roundUpToGranule(uint32_t value) {
    return (uint64_t{value} + kGranule - 1) / kGranule * kGranule;
}

// The room left under a limit, 0 instead of a wrapped value once used reaches or passes it:
// spare(100, 120) is 0.
uint32_t spare(uint64_t limit, uint64_t used) {
    return limit > used ? static_cast<uint32_t>(limit - used) : 0;
}

// Truncates a register value computed in doubles; what does not fit the register is refused.
uint32_t registerValueOf(double value) {
    const double truncated = std::trunc(value);
    // The negated test also refuses NaN, because every comparison with NaN is false.
    if (!(truncated >= 0.0 && truncated <= double{std::numeric_limits<uint32_t>::max()})) {
        throw engine::kErrOutOfRange;
    }
    return static_cast<uint32_t>(truncated);
}

// Only the three select modes have rates; a loaded file cannot give another one (phase 1 checks it).
void requireSelectMode(int32_t mode) {
    if (mode < kModePixelFrequency || mode > kModeFrameRate) throw engine::kErrFormatOutOfSet;
}

}  // namespace

// Both extents are rounded before the sum is checked. Width 13 and gap 3 give width 16 and gap 8,
// imageWidthRegister 3 and lineGapRegister 2. The casts keep every bit because the sum is at most
// lineSizeLimit, a uint32_t.
LineSize lineSizeOf(const CameraSimulatorProfile& profile, uint32_t width, uint32_t lineGap) {
    const uint64_t roundedWidth = roundUpToGranule(width);
    const uint64_t roundedGap = roundUpToGranule(lineGap);
    if (roundedWidth + roundedGap > profile.lineSizeLimit) throw engine::kErrOutOfRange;
    return LineSize{.width = static_cast<uint32_t>(roundedWidth),
                    .lineGap = static_cast<uint32_t>(roundedGap),
                    .imageWidthRegister = static_cast<int32_t>((roundedWidth + roundedGap) / kGranule),
                    .lineGapRegister = static_cast<int32_t>(roundedWidth / kGranule)};
}

void checkFrameSize(const CameraSimulatorProfile& profile, uint32_t height, uint32_t frameGap) {
    // The sum is taken in 64 bits, so height plus gap cannot wrap below the limit.
    if (uint64_t{height} + frameGap > profile.frameSizeLimit) throw engine::kErrOutOfRange;
}

uint32_t activeClocksOf(const CameraSimulatorProfile& profile, double megahertz) {
    if (!(megahertz >= 0.0 && megahertz <= profile.maxPixelFrequency)) throw engine::kErrOutOfRange;
    // On the 8 ns tick, 125 MHz gives 125e6 * 2000 * 8e-9 * 0.125 + 0.5 = 250.5, so 250 active
    // clocks.
    const double clocks =
        megahertz * kMega * double{kSequenceClocks} * profile.tickSeconds * kSequenceScale + kHalf;
    const uint32_t active = registerValueOf(clocks);
    // On the 8 ns tick, 0.1 MHz gives 0.2 + 0.5, which truncates to 0 and is refused here.
    if (active == 0) throw engine::kErrOutOfRange;
    return active;
}

uint32_t lineRateToSequenceLength(const CameraSimulatorProfile& profile, double rate) {
    // Rounds to nearest: 100 kHz on 8 ns gives 1 / (1e5 * 8e-9) = 1250. A rate of 0 gives infinity
    // and a negative rate a negative length, and registerValueOf refuses both.
    return registerValueOf(1.0 / (rate * profile.tickSeconds) + kHalf);
}

uint32_t frameRateToSequenceLength(const CameraSimulatorProfile& profile, double rate, uint32_t height) {
    if (height == 0) throw engine::kErrOutOfRange;
    // 100 Hz at 1000 lines on 8 ns: 1 / (100 * 8e-9) / 1000 = 1250 clocks per line.
    return registerValueOf(1.0 / (rate * profile.tickSeconds) / height + kHalf);
}

uint32_t frameSequenceLength(const CameraSimulatorProfile& profile, double rate, uint32_t height) {
    if (!(rate > 0.0)) throw engine::kErrOutOfRange;  // no frame would ever end
    const uint32_t length = frameRateToSequenceLength(profile, rate, height);
    // A rate so high that the length rounds to 0 is refused as well.
    if (length == 0) throw engine::kErrOutOfRange;
    return length;
}

double sequenceLineRate(const CameraSimulatorProfile& profile, uint32_t length) {
    if (length == 0) return 0.0;
    return 1.0 / (length * profile.tickSeconds);
}

double sequenceFrameRate(const CameraSimulatorProfile& profile, uint32_t length, uint32_t height) {
    // With a length of 1250 and a height of 1000, 1,250,000 clocks on 8 ns give 100 Hz.
    const uint64_t clocks = uint64_t{length} * height;
    if (clocks == 0) return 0.0;
    return 1.0 / (double(clocks) * profile.tickSeconds);
}

double lineRateLimit(double pixelRate, uint32_t width) {
    // A width of 0 still divides by 8, so the limit stays finite.
    return pixelRate / (double(width) + 8.0);
}

double frameRateLimit(double pixelRate, uint32_t width, uint32_t height) {
    if (height == 0) throw engine::kErrOutOfRange;  // no frame has a rate to bound
    // PR 1e9, width 1016 and height 1000 give 1e9 / (1024 * 1000), about 976.6 Hz.
    return pixelRate / double((uint64_t{width} + kGranule) * height);
}

// The downward loop stops at 1 and the upward loop asks for height + 1, so frameRateLimit is never
// called with a height of 0 and never throws here.
uint32_t heightRoomAt(double pixelRate, double frameRate, uint32_t width, uint32_t cap) {
    const auto runs = [&](uint32_t height) { return frameRate <= frameRateLimit(pixelRate, width, height); };
    // The quotient is within a line or two of the answer; the comparison itself decides the last steps.
    uint32_t height =
        std::min(cap, saturatedRoom(pixelRate / (double(uint64_t{width} + kGranule) * frameRate)));
    while (height > 0 && !runs(height)) --height;
    while (height < cap && runs(height + 1)) ++height;
    return height;
}

uint32_t saturatedRoom(double room) {
    const double truncated = std::trunc(room);
    if (!(truncated > 0.0)) return 0;  // negative, zero or not a number
    // Anything at or above 2^32-1 clamps to the largest value.
    if (truncated >= double{std::numeric_limits<uint32_t>::max()})
        return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(truncated);
}

uint32_t lineRoomAt(double pixelRate, double lineRate, uint32_t other) {
    // A rate of 0, a negative rate or NaN bounds nothing. PR 1e9 at 100 kHz beside 8 other pixels
    // leaves 10000 - 8 - 8 = 9984.
    if (!(lineRate > 0.0)) return std::numeric_limits<uint32_t>::max();
    return saturatedRoom(pixelRate / lineRate - other - 8);
}

double SimulatorRates::pixelFrequency(int32_t mode) const {
    // The mode is checked first, so a mode outside the set throws even where the answer would not
    // depend on it.
    requireSelectMode(mode);
    if (mode != kModePixelFrequency) return profile_.pixelFrequencyOtherModes;
    const uint32_t active = reader_.readRegister(Reg::CameraSimulatorPixelFrequencyActivePixelNumber);
    // This inverts activeClocksOf without its rounding: 250 active clocks on 8 ns give 250 * 8 /
    // 2000 / 8e-9 / 1e6 = 125 MHz.
    return active * kPixelsPerClock / double{kSequenceClocks} / profile_.tickSeconds / kMega;
}

// A simulator without pixels in a line, lines in a frame or clocks in a sequence (a loaded size of 0,
// registers still at their power-on zeros) runs no line or frame: its rate is 0, not a division by 0.
double SimulatorRates::lineRate(int32_t mode) const {
    requireSelectMode(mode);
    switch (mode) {
        case kModePixelFrequency: {
            const uint64_t pixels = uint64_t{sizes_.width} + sizes_.lineGapInUse();
            if (pixels == 0) return 0.0;
            // 125 MHz over a width of 1016 plus a gap of 8 gives 125e6 / 1024, about 122070 Hz.
            return pixelFrequency(kModePixelFrequency) * kMega / double(pixels);
        }
        case kModeLineRate:
            return sequenceLineRate(
                profile_, reader_.readRegister(Reg::CameraSimulatorPixelFrequencySequenceLengthImageWidth));
        case kModeFrameRate:
            if (sizes_.width == 0) return 0.0;
            // In frame-rate mode a line lasts width / 8 clocks: a width of 1000 on 8 ns gives 8 /
            // (1000 * 8e-9) = 1e6 Hz.
            return kPixelsPerClock / (sizes_.width * profile_.tickSeconds);
        default:
            return 0.0;
    }
}

double SimulatorRates::frameRate(int32_t mode) const {
    requireSelectMode(mode);
    const uint64_t lines = uint64_t{sizes_.height} + sizes_.frameGapInUse();
    switch (mode) {
        case kModePixelFrequency: {
            const uint64_t pixels = (uint64_t{sizes_.width} + sizes_.lineGapInUse()) * lines;
            if (pixels == 0) return 0.0;
            return pixelFrequency(kModePixelFrequency) * kMega / double(pixels);
        }
        case kModeLineRate:
            if (lines == 0) return 0.0;
            return lineRate(kModeLineRate) / double(lines);
        case kModeFrameRate:
            // Here the sequence register holds clocks per line, so a frame is length times height,
            // with no frame gap.
            return sequenceFrameRate(
                profile_, reader_.readRegister(Reg::CameraSimulatorPixelFrequencySequenceLengthImageWidth),
                sizes_.height);
        default:
            return 0.0;
    }
}

// A rate of 0 (nothing runs yet) bounds no size.
uint32_t SimulatorAllowances::lineRoom(uint32_t other) const {
    // The line rate always comes from the sequence register, whatever the select mode.
    return lineRoomAt(pixelRate_, rates_.lineRate(kModeLineRate), other);
}

uint32_t SimulatorAllowances::frameRoom(uint32_t other) const {
    const double frameRate = rates_.frameRate(kModeFrameRate);
    if (!(frameRate > 0.0)) return std::numeric_limits<uint32_t>::max();
    // PR 1e9 with 1000 lines at 100 Hz leaves 10000 - other - 8 pixels.
    return saturatedRoom(pixelRate_ / (sizes_.height * frameRate) - other - 8);
}

uint32_t SimulatorAllowances::width() const {
    const uint32_t gap = sizes_.lineGapInUse();
    const uint32_t limit = spare(profile_.lineSizeLimit, gap);
    switch (sizes_.selectMode) {
        case kModeLineRate:
            return std::min(limit, lineRoom(gap));
        case kModeFrameRate:
            return std::min(limit, frameRoom(gap));
        default:
            return limit;
    }
}

uint32_t SimulatorAllowances::lineGap() const {
    const uint32_t limit = spare(profile_.lineSizeLimit, sizes_.width);
    switch (sizes_.selectMode) {
        case kModeLineRate:
            return std::min(limit, lineRoom(sizes_.width));
        case kModeFrameRate:
            // In frame-rate mode no line gap is in use, so none is allowed.
            return 0;
        default:
            return limit;
    }
}

uint32_t SimulatorAllowances::height() const {
    const uint32_t limit = spare(profile_.frameSizeLimit, sizes_.frameGapInUse());
    if (sizes_.selectMode != kModeFrameRate) return limit;
    const double frameRate = rates_.frameRate(kModeFrameRate);
    if (!(frameRate > 0.0)) return limit;
    // The quotient is truncated directly, with none of the step correction that heightRoomAt
    // applies.
    const double lines = pixelRate_ / ((uint64_t{sizes_.width} + kGranule) * frameRate);
    return std::min(limit, saturatedRoom(lines));
}

uint32_t SimulatorAllowances::frameGap() const {
    // Only the pixel-frequency mode leaves room for a frame gap; the other modes allow 0.
    return sizes_.selectMode == kModePixelFrequency ? spare(profile_.frameSizeLimit, sizes_.height) : 0;
}

}  // namespace korv::camsim
