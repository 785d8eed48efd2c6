#pragma once

#include <array>

#include "generated/common/AppletForm.h"
#include "generated/common/AppletRegisterRuns.h"
#include "generated/common/AppletRows.h"
#include "generated/common/CxpBlock.h"
#include "generated/common/EnumEntry.h"
#include "generated/common/EnumTables.h"
#include "generated/common/GrayProcessingBlocks.h"
#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/camsim/CameraSimulatorProfile.h"
#include "generated/common/debug/DebugBlock.h"
#include "generated/common/geometry/GeometryBlock.h"
#include "generated/common/lut/GrayLutBlock.h"
#include "generated/common/lut/LutProfile.h"
#include "generated/common/lut/LutRegisterRows.h"
#include "generated/common/status/BufferStatusBlock.h"
#include "generated/linescan/LineScanGeometry.h"
#include "generated/linescan/LineScanImageRows.h"
#include "generated/linescan/LineScanParams.h"
#include "generated/linescan/LineScanRegisters.h"
#include "generated/linescan/LineScanSharedRegisters.h"
#include "generated/linescan/LineScanTables.h"

// The constant tables of monokromscan: its enumerations, profiles, SDK parameters and design registers.
namespace korv::monokromscan {

using namespace korv::engine;

// The applet's own rows, at the end of its catalogue (paramRows below); the first goes inside the braces.
inline constexpr auto ownRows = listOf<ParamRow>({});

// Every enumeration table of monokromscan, in the order Info's symbol table takes them (the debug
// tables before the vantage point, as in the catalogue).
inline constexpr auto enumTables = checked<[] {
    return joinEnumTables(std::array{yesNoTable, onOffTable, monoPixelFormatTable, cxpTriggerPacketModeTable},
                          debugEnumTables, std::array{vantagePointTable, grayFormatTable},
                          processingEnumTables, linescan::lineScanEnumTables);
}>;

// Up to 0x10000 pixels by 0x7FFFFF lines with an 8-pixel ROI step (0x8000 when mirrored in x) and
// Mono formats.
inline constexpr engine::GeometryProfile geometryProfile = linescan::lineScanGeometry(
    {.widthMin = 8, .xStep = 8, .pixelClass = 1, .sensorWidthLimitXMirrored = 0x8000});

// The 125 MHz design's camera simulator.
inline constexpr const engine::CameraSimulatorProfile& cameraSimulatorProfile =
    engine::kCameraSimulator125MHz;

// The SDK parameters of monokromscan: the shared blocks and its own rows, in catalogue order.
inline constexpr auto paramRows = engine::checked<[] {
    return engine::appletRows(
        engine::grayPixelFormatBlock, engine::cxpBlock, engine::debugBlock(geometryProfile),
        engine::geometryBlock(geometryProfile), engine::bufferStatusBlock,
        engine::grayOutputFormatBlock(geometryProfile.processingBits),
        linescan::lineScanCameraSimulatorBlock(cameraSimulatorProfile), engine::imageSelectorBlock,
        engine::grayLutBlock, engine::grayProcessingBlock, linescan::lineScanTriggerParams, ownRows);
}>;

// The design registers in resolution order: the shared runs with the gray table after the buffer
// registers, and the trigger and I/O block last.
inline constexpr auto registerRows = checked<[] {
    return registerList(linescan::lineScanBufferRegisters, grayLutContentRegisterRows,
                        linescan::lineScanImageHeightRegisters, appletPropertyRegisterRows,
                        linescan::lineScanTriggerRegisters);
}>;

// The applet's three lists, and the applet: the lists with its profiles, tree, design and Info
// answers, and its family's steps (its profile is form().profile).
inline constexpr AppletLists lists{paramRows, registerRows, enumTables};
const AppletForm& form();

}  // namespace korv::monokromscan
