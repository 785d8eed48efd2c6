#include "generated/trikromscan/Families.h"

#include "generated/common/ParameterEngine.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/linescan/ImageTrigger.h"
#include "generated/linescan/LineScanRegisters.h"

namespace korv::trikromscan {

namespace {

using engine::ParameterEngine;
using engine::Reg;

// The y offset reaches a line-scan design only through the image-trigger registers.
void writeImageTriggerOfGeometry(ParameterEngine& engine) {
    linescan::writeImageTriggerRegisters(engine, engine.shadow(sdk::FG_YOFFSET).i,
                                         engine.shadow(sdk::FG_HEIGHT).i,
                                         engine.shadow(sdk::FG_IMGTRIGGERMODE).i);
}

constexpr Reg kPlainHandlerRegisters[] = {
    Reg::ImageSelectorFGIMGSELECTPERIODDivisor,
    Reg::ImageSelectorFGIMGSELECTPHASENumber,
    Reg::CameraCameraTxTriggerPacketMode,
    Reg::WhiteBalanceWhiteRedCoefficient,
    Reg::WhiteBalanceWhiteBlueCoefficient,
    Reg::WhiteBalanceWhiteGreenCoefficient,
    Reg::LookupTableEnableLUTValue,
};

constexpr Reg kGeometryHandlerRegisters[] = {
    Reg::BufferSensorWidth,
    Reg::BufferSensorHeight,
    Reg::BufferXMirror,
    Reg::BufferYMirror,
    Reg::BufferPixelFormat,
    Reg::BufferXLength,
    Reg::BufferXOffset,
    Reg::BufferYLength,
    Reg::BufferDRAMDRAMA0RamAddressWidth,
    Reg::BufferDRAMDRAMA0RamDataWidth,
    Reg::BufferLinkPixelSpaceParallelism,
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

const std::span<const Reg> kHandlerRegisterSets[] = {
    kPlainHandlerRegisters,       kGeometryHandlerRegisters,       engine::kRgbLutRegisters,
    engine::kAreaStatusRegisters, linescan::kLineScanRegisterKeys,
};

}  // namespace

const engine::GeometryProfile geometryProfile{
    .xLimit = 0x10000,
    .yLimit = 0x7fffff,
    .sensorWidthLimit = 0x10000,
    .sensorWidthLimitXMirrored = 0x4000,
    .sensorWidthMin = 4,
    .sensorHeightMin = 1,
    .widthMin = 4,
    .heightMin = 1,
    .xStep = 4,
    .pixelClass = 4,
    .hasBayerPhase = false,
    .processingBits = 16,
    .writeOrder = geometry::WriteOrderRule::PreviousValueOfSetParameter,
    .hasBufferYOffset = false,
    .offsetBoundsHeight = false,
    .afterVerticalWrite = writeImageTriggerOfGeometry,
};

const engine::CameraSimulatorProfile& cameraSimulatorProfile = engine::kCameraSimulator125MHz;

const engine::LutProfile lutProfile{
    .inBits = 14, .outBits = 16, .channels = engine::kRgbLutChannels, .hasSwitch = true};

const engine::DebugProfile& debugProfile = engine::kProcessZeroDebugProfile;

const engine::StatusProfile& statusProfile = engine::kAreaStatusProfile;

const std::span<const std::span<const Reg>> handlerRegisterSets = kHandlerRegisterSets;

}  // namespace korv::trikromscan
