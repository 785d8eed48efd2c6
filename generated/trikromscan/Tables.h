#pragma once

#include <array>

#include "generated/common/AppletForm.h"
#include "generated/common/AppletRegisterRuns.h"
#include "generated/common/AppletRows.h"
#include "generated/common/CxpBlock.h"
#include "generated/common/EnumEntry.h"
#include "generated/common/EnumTables.h"
#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/RgbColourBlocks.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/WhiteBalanceRegisterRows.h"
#include "generated/common/camsim/CameraSimulatorProfile.h"
#include "generated/common/debug/DebugBlock.h"
#include "generated/common/geometry/GeometryBlock.h"
#include "generated/common/geometry/OutputFormatBlock.h"
#include "generated/common/lut/ColourLutBlock.h"
#include "generated/common/lut/LutProfile.h"
#include "generated/common/lut/LutRegisterRows.h"
#include "generated/common/lut/ProcessingBlock.h"
#include "generated/common/status/BufferStatusBlock.h"
#include "generated/linescan/LineScanGeometry.h"
#include "generated/linescan/LineScanImageRows.h"
#include "generated/linescan/LineScanParams.h"
#include "generated/linescan/LineScanRegisters.h"
#include "generated/linescan/LineScanSharedRegisters.h"
#include "generated/linescan/LineScanTables.h"

// The constant tables of trikromscan: its enumerations, profiles, SDK parameters and design registers.
namespace korv::trikromscan {

using namespace korv::engine;

// The applet's own rows, at the end of its catalogue (paramRows below); the first goes inside the braces.
inline constexpr auto ownRows = listOf<ParamRow>({});

// Every enumeration table of trikromscan, in the order Info's symbol table takes them.
inline constexpr auto enumTables = checked<[] {
    return joinEnumTables(
        std::array{yesNoTable, onOffTable, rgbPixelFormatTable, cxpTriggerPacketModeTable, vantagePointTable},
        debugEnumTables, std::array{formatTable}, processingEnumTables, linescan::lineScanEnumTables);
}>;

// Up to 0x10000 pixels by 0x7FFFFF lines with a 4-pixel ROI step and RGB formats.
inline constexpr engine::GeometryProfile geometryProfile = linescan::lineScanGeometry(
    {.widthMin = 4, .xStep = 4, .pixelClass = 4, .sensorWidthLimitXMirrored = 0x4000});

// The 125 MHz design's camera simulator.
inline constexpr const engine::CameraSimulatorProfile& cameraSimulatorProfile =
    engine::kCameraSimulator125MHz;

// The SDK parameters of trikromscan: the shared blocks and its own rows, in catalogue order.
inline constexpr auto paramRows = engine::checked<[] {
    return engine::appletRows(
        engine::rgbPixelFormatBlock, engine::cxpBlock, engine::geometryBlock(geometryProfile),
        engine::bufferStatusBlock, engine::debugBlock(geometryProfile),
        engine::outputFormatBlock(formatTable, geometryProfile.processingBits),
        linescan::lineScanCameraSimulatorBlock(cameraSimulatorProfile), engine::imageSelectorBlock,
        engine::rgbWhiteBalanceBlock, engine::lutSwitchBlock, engine::colourLutBlock(kSwitchedRgbLutProfile),
        engine::processingBlock, linescan::lineScanTriggerParams, ownRows);
}>;

// The design registers in resolution order: the shared runs with the colour tables after the buffer
// registers, and the white balance and the lookup-table switch before the trigger and I/O block.
inline constexpr auto registerRows = checked<[] {
    return registerList(linescan::lineScanBufferRegisters, rgbLutContentRegisterRows,
                        linescan::lineScanImageHeightRegisters, appletPropertyRegisterRows,
                        rgbWhiteBalanceRegisterRows, lutSwitchRegisterRows,
                        linescan::lineScanTriggerRegisters);
}>;

// The applet's three lists, and the applet: the lists with its profiles, tree, design and Info
// answers, and its family's steps (its profile is form().profile).
inline constexpr AppletLists lists{paramRows, registerRows, enumTables};
const AppletForm& form();

}  // namespace korv::trikromscan
