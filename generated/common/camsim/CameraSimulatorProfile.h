#pragma once

#include <cstdint>

namespace korv::engine {

// What the camera simulator of one applet varies: the tick of the design clock (it takes the place of
// the tick in every formula, in the same position), the pixel frequency reported outside the
// pixel-frequency mode, the pixel rate the read-out starts with, and the limits its rows state.
struct CameraSimulatorProfile {
    double tickSeconds;               // one simulator clock, which moves 8 pixels
    double pixelFrequencyOtherModes;  // MHz, answered while the select mode is not 0
    double startPixelRate;            // pixels per second, set by the design read-out
    uint32_t lineSizeLimit;           // width + line gap, after rounding both up to multiples of 8
    uint32_t frameSizeLimit;          // height + frame gap
    // Largest pixel frequency the setter takes, MHz, whatever the clock. Beyond the clock's own rate
    // more than all 2000 clocks of a sequence are active and the repeat divisor 2000 / n written is 0.
    double maxPixelFrequency = 4000.0;
    // Largest pixel frequency the tree's node shows until the read-out sets pixelFrequencyOtherModes.
    double maxPixelFrequencyShown = 4000.0;
    // Lowest pixel frequency the tree offers, MHz: the clock's rate / 500. The setter itself refuses
    // only a frequency that rounds to no active clock.
    double minPixelFrequencyShown = 0.25;
    // The active and passive parts count from 1; only the first design counts them from 4.
    uint32_t firstPart = 1;
};

// Camera simulator of the 125 MHz designs: 8 ns clock, 8 pixels per clock.
inline constexpr CameraSimulatorProfile kCameraSimulator125MHz{
    .tickSeconds = 8e-9,
    .pixelFrequencyOtherModes = 999.9999999999999,  // the largest double below 1000
    .startPixelRate = 999999999.9999999,            // the largest double below 1e9
    .lineSizeLimit = 131088,
    .frameSizeLimit = 65536,
};

// Camera simulator of the 160 MHz design: 6.25 ns clock, 8 pixels per clock, lines of at most
// 0x20000 pixels. Its setter takes the common 0 .. 4000 MHz, but the pixel-frequency node shows at
// most 1280.0, the clock's own pixel rate, from the start on: above it the repeat divisor written is 0.
inline constexpr CameraSimulatorProfile kCameraSimulator160MHz{
    .tickSeconds = 6.25e-9,
    .pixelFrequencyOtherModes = 1280.0,
    .startPixelRate = 1280000000.0,
    .lineSizeLimit = 0x20000,
    .frameSizeLimit = 65536,
    .maxPixelFrequencyShown = 1280.0,
    .minPixelFrequencyShown = 0.32,
};

}  // namespace korv::engine

namespace korv::camsim {
using engine::CameraSimulatorProfile;
}  // namespace korv::camsim
