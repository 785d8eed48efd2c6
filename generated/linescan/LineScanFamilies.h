#pragma once

#include "generated/common/ParameterEngine.h"
#include "generated/common/RegisterKeys.h"
#include "generated/common/geometry/GeometryProfile.h"

// What both line-scan applets state alike to the handler families: the registers their geometry,
// output format, simulator, image selector and CoaXPress handlers use by key, and the image-trigger
// write that follows every vertical geometry change.
namespace korv::linescan {

// The y offset reaches a line-scan design only through the image-trigger registers.
void writeImageTriggerOfGeometry(engine::ParameterEngine& engine);

// A line-scan image of up to 0x7FFFFF lines: no buffer y-offset register, height and y offset each
// bounded alone, and the image-trigger write after every vertical change.
constexpr engine::GeometryProfile lineScanGeometry(const engine::PixelGeometry& pixels) {
    engine::GeometryProfile profile = engine::sixteenBitGeometry(pixels);
    profile.yLimit = 0x7fffff;
    profile.hasBufferYOffset = false;
    profile.offsetBoundsHeight = false;
    profile.afterVerticalWrite = writeImageTriggerOfGeometry;
    return profile;
}

inline constexpr engine::Reg kLineScanPlainHandlerRegisters[] = {
    engine::Reg::ImageSelectorFGIMGSELECTPERIODDivisor,
    engine::Reg::ImageSelectorFGIMGSELECTPHASENumber,
    engine::Reg::CameraCameraTxTriggerPacketMode,
};

inline constexpr engine::Reg kLineScanGeometryHandlerRegisters[] = {
    engine::Reg::BufferSensorWidth,
    engine::Reg::BufferSensorHeight,
    engine::Reg::BufferXMirror,
    engine::Reg::BufferYMirror,
    engine::Reg::BufferPixelFormat,
    engine::Reg::BufferXLength,
    engine::Reg::BufferXOffset,
    engine::Reg::BufferYLength,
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

}  // namespace korv::linescan
