#include "generated/mosaikframe/GeometryProfile.h"

namespace korv::mosaikframe {

const engine::GeometryProfile geometryProfile{
    .xLimit = 0x4000,
    .yLimit = 0xffff,
    .sensorWidthLimit = 0x4000,
    .sensorWidthLimitXMirrored = 0x4000,
    .sensorWidthMin = 16,
    .sensorHeightMin = 4,
    .widthMin = 16,
    .heightMin = 4,
    .xStep = 8,
    .pixelClass = 3,
    .hasBayerPhase = true,
    .processingBits = 14,
    .writeOrder = geometry::WriteOrderRule::VantagePointBeforeChange,
};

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
