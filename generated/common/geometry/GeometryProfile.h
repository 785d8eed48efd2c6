#pragma once

#include <cstdint>

#include "generated/common/RegisterKeys.h"

namespace korv::geometry {

// Which value chooses the write order of SensorHeight against the mirror registers when the buffer
// group is rewritten.
enum class WriteOrderRule : uint8_t {
    // The vantage point in force before the change: the previous one when the vantage point is set,
    // the current one for every other geometry setter.
    VantagePointBeforeChange,
    // The previous value of whichever parameter is being set.
    PreviousValueOfSetParameter,
};

}  // namespace korv::geometry

namespace korv::engine {

class ParameterEngine;

// What the geometry handlers of one applet vary: limits, minima, the ROI step, the pixel class of its
// formats, whether a Bayer phase exists, the write-order rule of the buffer group, and what a
// line-scan design does differently with the image height.
struct GeometryProfile {
    uint32_t xLimit;                     // x fit rule and usable width in vantage points 0 and 2
    uint32_t yLimit;                     // y fit rule and usable height in vantage points 0 and 1
    uint32_t sensorWidthLimit;           // FG_SENSORWIDTH bound in vantage points 0 and 2
    uint32_t sensorWidthLimitXMirrored;  // FG_SENSORWIDTH bound in vantage points 1 and 3
    uint32_t sensorWidthMin;
    uint32_t sensorHeightMin;
    uint32_t widthMin;
    uint32_t heightMin;
    uint32_t xStep;          // FG_WIDTH and FG_XOFFSET must be multiples of it
    int32_t pixelClass;      // bits 8..15 of every accepted pixel-format code
    bool hasBayerPhase;      // decode the Bayer pattern and write the BayerInit registers
    int32_t processingBits;  // processing bit depth, caps the right-aligned dynamic shift
    geometry::WriteOrderRule writeOrder;
    // Area designs have a y-offset register in the buffer group; in a line-scan design the y offset
    // reaches the design only through `afterVerticalWrite`.
    bool hasBufferYOffset = true;
    // Whether y offset + height must stay within `yLimit` when the image is not y-mirrored. A
    // line-scan image has no fixed height: there height and y offset are each bounded alone.
    bool offsetBoundsHeight = true;
    // Run by the height and y-offset setters after the buffer group is written (null: nothing); a
    // thrown code fails the setter like a failed buffer write.
    void (*afterVerticalWrite)(ParameterEngine& engine) = nullptr;
};

// What a 16-bit design's geometry varies with its pixel formats: the least width of sensor and image,
// the ROI step, the pixel class, and the sensor width allowed when mirrored in x.
struct PixelGeometry {
    uint32_t widthMin;
    uint32_t xStep;
    int32_t pixelClass;
    uint32_t sensorWidthLimitXMirrored;
};

// The designs with 16-bit processing: a 16-bit x range, a height from one line, no Bayer phase, and the
// buffer group written in the order that the previous value of the parameter being set chooses.
constexpr GeometryProfile sixteenBitGeometry(const PixelGeometry& pixels) {
    return GeometryProfile{
        .xLimit = 0x10000,
        .yLimit = 0xffff,
        .sensorWidthLimit = 0x10000,
        .sensorWidthLimitXMirrored = pixels.sensorWidthLimitXMirrored,
        .sensorWidthMin = pixels.widthMin,
        .sensorHeightMin = 1,
        .widthMin = pixels.widthMin,
        .heightMin = 1,
        .xStep = pixels.xStep,
        .pixelClass = pixels.pixelClass,
        .hasBayerPhase = false,
        .processingBits = 16,
        .writeOrder = geometry::WriteOrderRule::PreviousValueOfSetParameter,
    };
}

}  // namespace korv::engine

namespace korv::engine {

// Every register the geometry, output-format and camera-simulator handlers use by key.
inline constexpr Reg kGeometryRegisters[] = {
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

// The registers of the Bayer phase, for applets whose profile has one.
inline constexpr Reg kBayerPhaseRegisters[] = {
    Reg::BayerWhiteBayerInit,
    Reg::BayerBayerBayerInit,
};

}  // namespace korv::engine

namespace korv::geometry {
using engine::GeometryProfile;
}  // namespace korv::geometry
