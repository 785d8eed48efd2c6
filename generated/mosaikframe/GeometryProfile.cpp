#include "generated/mosaikframe/GeometryProfile.h"

namespace korv::mosaikframe {

namespace {

using engine::Reg;

constexpr Reg kGeometryHandlerRegisters[] = {
    Reg::BufferSensorWidth,
    Reg::BufferSensorHeight,
    Reg::BufferXMirror,
    Reg::BufferYMirror,
    Reg::BufferPixelFormat,
    Reg::BufferXLength,
    Reg::BufferXOffset,
    Reg::BufferYLength,
    Reg::BufferYOffset,
    Reg::BufferDRAMDRAMA0RamAddressWidth,
    Reg::BufferDRAMDRAMA0RamDataWidth,
    Reg::BufferLinkPixelSpaceParallelism,
    Reg::BayerWhiteBayerInit,
    Reg::BayerBayerBayerInit,
    Reg::OutputFormatDynamicShiftShiftValue,
    Reg::OutputFormatFGFORMATSelectSource,
    Reg::CameraSimulatorEnableSelectSource,
    Reg::CameraSimulatorEnableXEnableValue,
    Reg::CameraSimulatorYDivisor,
    Reg::CameraSimulatorOffsetValue,
    Reg::CameraSimulatorFrameDivisor,
    Reg::CameraSimulatorControlPixelClockMode,
    Reg::CameraSimulatorTriggerValveFreeRunSelect,
    Reg::CameraSimulatorTriggerValveTriggerValveMode,
    Reg::CameraSimulatorSizeImageWidth,
    Reg::CameraSimulatorLineGapNumber,
    Reg::CameraSimulatorSizeImageHeight,
    Reg::CameraSimulatorFrameGapNumber,
    Reg::CameraSimulatorPixelFrequencyActivePixelNumber,
    Reg::CameraSimulatorPixelFrequencyRepeatPatDivisor,
    Reg::CameraSimulatorPixelFrequencySequenceLengthImageWidth,
};

}  // namespace

const std::span<const engine::Reg> geometryHandlerRegisters{kGeometryHandlerRegisters};

}  // namespace korv::mosaikframe
