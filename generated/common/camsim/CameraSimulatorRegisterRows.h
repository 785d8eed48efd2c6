#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The simulated image size and gaps.
// clang-format off
inline constexpr RegisterRow cameraSimulatorSizeRegisterRows[] = {
    {.key = Reg::CameraSimulatorSizeImageWidth, .path = "Device1_Process0_CameraSimulator_Size_ImageWidth"},
    {.key = Reg::CameraSimulatorLineGapNumber, .path = "Device1_Process0_CameraSimulator_LineGap_Number"},
    {.key = Reg::CameraSimulatorSizeImageHeight, .path = "Device1_Process0_CameraSimulator_Size_ImageHeight"},
    {.key = Reg::CameraSimulatorFrameGapNumber, .path = "Device1_Process0_CameraSimulator_FrameGap_Number"},
    {.key = Reg::CameraSimulatorPixelFrequencyActivePixelNumber, .path = "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number"},
    {.key = Reg::CameraSimulatorPixelFrequencySequenceLengthImageWidth, .path = "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"},
};
// clang-format on

// The simulator's enable, pattern, clock and trigger valve.
// clang-format off
inline constexpr RegisterRow cameraSimulatorRegisterRows[] = {
    {.key = Reg::CameraSimulatorEnableSelectSource, .path = "Device1_Process0_CameraSimulator_Enable_SelectSource"},
    {.key = Reg::CameraSimulatorEnableXEnableValue, .path = "Device1_Process0_CameraSimulator_EnableX_Enable_Value"},
    {.key = Reg::CameraSimulatorYDivisor, .path = "Device1_Process0_CameraSimulator_Y_Divisor"},
    {.key = Reg::CameraSimulatorOffsetValue, .path = "Device1_Process0_CameraSimulator_Offset_Value"},
    {.key = Reg::CameraSimulatorFrameDivisor, .path = "Device1_Process0_CameraSimulator_Frame_Divisor"},
    {.key = Reg::CameraSimulatorControlPixelClockMode, .path = "Device1_Process0_CameraSimulator_ControlPixelClock_Mode"},
    {.key = Reg::CameraSimulatorPixelFrequencyRepeatPatDivisor, .path = "Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor"},
    {.key = Reg::CameraSimulatorTriggerValveFreeRunSelect, .path = "Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select"},
    {.key = Reg::CameraSimulatorTriggerValveTriggerValveMode, .path = "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode"},
};
// clang-format on

}  // namespace korv::engine
