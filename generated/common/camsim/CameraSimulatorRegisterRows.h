#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The simulated image size and gaps.
// clang-format off
inline constexpr Reg cameraSimulatorSizeRegisterRows[] = {
    Reg::CameraSimulatorSizeImageWidth,
    Reg::CameraSimulatorLineGapNumber,
    Reg::CameraSimulatorSizeImageHeight,
    Reg::CameraSimulatorFrameGapNumber,
    Reg::CameraSimulatorPixelFrequencyActivePixelNumber,
    Reg::CameraSimulatorPixelFrequencySequenceLengthImageWidth,
};
// clang-format on

// The simulator's enable, pattern, clock and trigger valve.
// clang-format off
inline constexpr Reg cameraSimulatorRegisterRows[] = {
    Reg::CameraSimulatorEnableSelectSource,
    Reg::CameraSimulatorEnableXEnableValue,
    Reg::CameraSimulatorYDivisor,
    Reg::CameraSimulatorOffsetValue,
    Reg::CameraSimulatorFrameDivisor,
    Reg::CameraSimulatorControlPixelClockMode,
    Reg::CameraSimulatorPixelFrequencyRepeatPatDivisor,
    Reg::CameraSimulatorTriggerValveFreeRunSelect,
    Reg::CameraSimulatorTriggerValveTriggerValveMode,
};
// clang-format on

}  // namespace korv::engine
