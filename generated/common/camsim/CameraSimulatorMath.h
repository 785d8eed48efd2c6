#pragma once

#include <cstdint>

#include "generated/common/camsim/CameraSimulatorProfile.h"
#include "generated/common/geometry/DesignRegisterReader.h"

// Computations of the camera simulator: size registers, rate conversions in the simulator clock,
// the rates the getters report, and the allowances of the size and rate parameters. Failures are
// thrown as `int` codes, like every handler step.
namespace korv::camsim {

using geometry::DesignRegisterReader;

inline constexpr int32_t kModePixelFrequency = 0;
inline constexpr int32_t kModeLineRate = 1;
inline constexpr int32_t kModeFrameRate = 2;

inline constexpr uint32_t kSequenceClocks = 2000;  // clocks of one pixel-frequency sequence

// The sizes the simulator runs with: W, G and F as last written, the height shadow H and the select
// mode S.
struct SimulatorSizes {
    uint32_t width;
    uint32_t lineGap;
    uint32_t frameGap;
    uint32_t height;
    int32_t selectMode;

    // The gaps count only in the modes that leave them free.
    uint32_t lineGapInUse() const { return selectMode == kModePixelFrequency ? lineGap : 0; }
    uint32_t frameGapInUse() const { return selectMode == kModeFrameRate ? 0 : frameGap; }
};

// One line as written: both extents rounded up to multiples of 8, and the two register values.
struct LineSize {
    uint32_t width;
    uint32_t lineGap;
    int32_t imageWidthRegister;  // (width + gap) / 8
    int32_t lineGapRegister;     // width / 8
};

// Rounds and checks a line; more than the profile's line size is -6000.
LineSize lineSizeOf(const CameraSimulatorProfile& profile, uint32_t width, uint32_t lineGap);

// Checks a frame; height + gap above the profile's frame size is -6000.
void checkFrameSize(const CameraSimulatorProfile& profile, uint32_t height, uint32_t frameGap);

// Active clocks of a sequence for a pixel frequency in MHz: trunc(x * 1e6 * 2000 * tick * 0.125 + 0.5).
// A frequency outside 0..the profile's largest frequency, or so low that no clock is active, is -6000: the
// repeat divisor 2000 / n needs at least one.
uint32_t activeClocksOf(const CameraSimulatorProfile& profile, double megahertz);

// Sequence length for a line rate: trunc(1 / (r * tick) + 0.5).
uint32_t lineRateToSequenceLength(const CameraSimulatorProfile& profile, double rate);

// Sequence length for a frame rate of `height` lines: trunc(1 / (r * tick) / H + 0.5). H = 0 is -6000.
uint32_t frameRateToSequenceLength(const CameraSimulatorProfile& profile, double rate, uint32_t height);

// The sequence length that runs a frame rate at `height` lines, which must be at least 1: -6000 else.
uint32_t frameSequenceLength(const CameraSimulatorProfile& profile, double rate, uint32_t height);

// The rates a sequence length gives back: 1 / (L * tick) per line, 1 / (L * H * tick) per frame of H
// lines (the product taken in 64 bits); 0 where L or H is 0.
double sequenceLineRate(const CameraSimulatorProfile& profile, uint32_t length);
double sequenceFrameRate(const CameraSimulatorProfile& profile, uint32_t length, uint32_t height);

// Largest line rate for the width in use: PR / (W + 8).
double lineRateLimit(double pixelRate, uint32_t width);

// Largest frame rate: PR / ((W + 8) * H), the product taken in 64 bits. H = 0 is -6000.
double frameRateLimit(double pixelRate, uint32_t width, uint32_t height);

// The largest height, at most `cap`, whose frames of `width` pixels still run at `frameRate`: the
// largest H with frameRate <= frameRateLimit(PR, width, H), exactly as that compares; 0 when none.
uint32_t heightRoomAt(double pixelRate, double frameRate, uint32_t width, uint32_t cap);

// A room in pixels or lines, truncated toward zero and saturated to 0..2^32-1.
uint32_t saturatedRoom(double room);

// Pixels a line can still take at a line rate beside `other` pixels: trunc(PR / rate - other - 8). A
// rate of 0 (nothing runs yet) bounds nothing.
uint32_t lineRoomAt(double pixelRate, double lineRate, uint32_t other);

// The rates of the simulator in a select mode, from the sizes and the rate registers; 0 where a size
// or the sequence length is 0. A mode outside 0..2 is -2075.
class SimulatorRates {
public:
    SimulatorRates(const CameraSimulatorProfile& profile, const SimulatorSizes& sizes,
                   DesignRegisterReader& reader)
        : profile_(profile), sizes_(sizes), reader_(reader) {}

    double pixelFrequency(int32_t mode) const;  // MHz
    double lineRate(int32_t mode) const;        // Hz
    double frameRate(int32_t mode) const;       // Hz

private:
    const CameraSimulatorProfile& profile_;
    const SimulatorSizes& sizes_;
    DesignRegisterReader& reader_;
};

// Allowances of the size parameters, shared by the setters and the limit updaters.
class SimulatorAllowances {
public:
    SimulatorAllowances(const CameraSimulatorProfile& profile, const SimulatorSizes& sizes,
                        const SimulatorRates& rates, double pixelRate)
        : profile_(profile), sizes_(sizes), rates_(rates), pixelRate_(pixelRate) {}

    uint32_t width() const;
    uint32_t lineGap() const;
    uint32_t height() const;
    uint32_t frameGap() const;

private:
    uint32_t lineRoom(uint32_t other) const;   // pixels a line can still take at the line rate in force
    uint32_t frameRoom(uint32_t other) const;  // the same at the frame rate in force

    const CameraSimulatorProfile& profile_;
    const SimulatorSizes& sizes_;
    const SimulatorRates& rates_;
    double pixelRate_;
};

}  // namespace korv::camsim
