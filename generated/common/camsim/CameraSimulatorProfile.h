#pragma once

#include <cstdint>

namespace korv::engine {

// What the camera-simulator handlers of one applet vary: the tick of the design clock (it takes the
// place of the tick in every formula, in the same position), the pixel frequency reported outside the
// pixel-frequency mode, the pixel rate the read-out starts with, and the size-register limits.
struct CameraSimulatorProfile {
    double tickSeconds;               // one simulator clock, which moves 8 pixels
    double pixelFrequencyOtherModes;  // MHz, answered while the select mode is not 0
    double startPixelRate;            // pixels per second, set by the design read-out
    uint32_t lineSizeLimit;           // width + line gap, after rounding both up to multiples of 8
    uint32_t frameSizeLimit;          // height + frame gap
};

// Camera simulator of the 125 MHz designs: 8 ns clock, 8 pixels per clock.
inline constexpr CameraSimulatorProfile kCameraSimulator125MHz{
    .tickSeconds = 8e-9,
    .pixelFrequencyOtherModes = 999.9999999999999,  // the largest double below 1000
    .startPixelRate = 999999999.9999999,            // the largest double below 1e9
    .lineSizeLimit = 131088,
    .frameSizeLimit = 65536,
};

}  // namespace korv::engine

namespace korv::camsim {
using engine::CameraSimulatorProfile;
}  // namespace korv::camsim
