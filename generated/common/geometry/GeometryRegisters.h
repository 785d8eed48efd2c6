#pragma once

#include "generated/common/RegisterKeys.h"

namespace korv::geometry {

// Every register the geometry, output-format and camera-simulator handlers use, Bayer phase aside:
// an applet that serves them must have each in its register list.
inline constexpr engine::Reg kGeometryRegisterKeys[] = {
    engine::Reg::BufferSensorWidth,
    engine::Reg::BufferSensorHeight,
    engine::Reg::BufferXMirror,
    engine::Reg::BufferYMirror,
    engine::Reg::BufferPixelFormat,
    engine::Reg::BufferXLength,
    engine::Reg::BufferXOffset,
    engine::Reg::BufferYLength,
    engine::Reg::BufferYOffset,
    engine::Reg::BufferDRAMDRAMA0RamAddressWidth,
    engine::Reg::BufferDRAMDRAMA0RamDataWidth,
    engine::Reg::BufferLinkPixelSpaceParallelism,
    engine::Reg::OutputFormatDynamicShiftShiftValue,
    engine::Reg::OutputFormatFGFORMATSelectSource,
    engine::Reg::CameraSimulatorEnableSelectSource,
    engine::Reg::CameraSimulatorEnableXEnableValue,
    engine::Reg::CameraSimulatorYDivisor,
    engine::Reg::CameraSimulatorOffsetValue,
    engine::Reg::CameraSimulatorFrameDivisor,
    engine::Reg::CameraSimulatorControlPixelClockMode,
    engine::Reg::CameraSimulatorTriggerValveFreeRunSelect,
    engine::Reg::CameraSimulatorTriggerValveTriggerValveMode,
    engine::Reg::CameraSimulatorSizeImageWidth,
    engine::Reg::CameraSimulatorLineGapNumber,
    engine::Reg::CameraSimulatorSizeImageHeight,
    engine::Reg::CameraSimulatorFrameGapNumber,
    engine::Reg::CameraSimulatorPixelFrequencyActivePixelNumber,
    engine::Reg::CameraSimulatorPixelFrequencyRepeatPatDivisor,
    engine::Reg::CameraSimulatorPixelFrequencySequenceLengthImageWidth,
};

// The registers of the Bayer phase, for the applets whose geometry profile has one.
inline constexpr engine::Reg kBayerPhaseRegisterKeys[] = {
    engine::Reg::BayerWhiteBayerInit,
    engine::Reg::BayerBayerBayerInit,
};

}  // namespace korv::geometry
