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
    // Largest pixel frequency the setter takes, MHz. Beyond the clock's own rate more than all 2000
    // clocks of a sequence would be active and the repeat divisor 2000 / n would be 0.
    double maxPixelFrequency = 4000.0;
};

}  // namespace korv::engine

namespace korv::camsim {
using engine::CameraSimulatorProfile;
}  // namespace korv::camsim
