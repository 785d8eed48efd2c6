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
#include "generated/common/areatrigger/AreaTriggerBlock.h"
#include "generated/common/areatrigger/AreaTriggerClock.h"
#include "generated/common/areatrigger/AreaTriggerRegisterRows.h"
#include "generated/common/camsim/CameraSimulatorBlock.h"
#include "generated/common/camsim/CameraSimulatorProfile.h"
#include "generated/common/debug/DebugBlock.h"
#include "generated/common/geometry/GeometryBlock.h"
#include "generated/common/geometry/OutputFormatBlock.h"
#include "generated/common/lut/ColourLutBlock.h"
#include "generated/common/lut/LutProfile.h"
#include "generated/common/lut/LutRegisterRows.h"
#include "generated/common/lut/ProcessingBlock.h"
#include "generated/common/status/BufferStatusBlock.h"

// The constant tables of trikromframe: its enumerations, profiles, SDK parameters and design registers.
namespace korv::trikromframe {

using namespace korv::engine;

// The applet's own rows, at the end of its catalogue (paramRows below); the first goes inside the braces.
inline constexpr auto ownRows = listOf<ParamRow>({});

// Every enumeration table of trikromframe, in the order Info enters their symbols.
inline constexpr auto enumTables = checked<[] {
    return joinEnumTables(std::array{yesNoTable, onOffTable, rgbPixelFormatTable, cxpTriggerPacketModeTable},
                          debugEnumTables, std::array{vantagePointTable, formatTable}, processingEnumTables,
                          areaTriggerEnumTables);
}>;

// A 16-bit x range with a 4-pixel ROI step and RGB formats.
inline constexpr engine::GeometryProfile geometryProfile = engine::sixteenBitGeometry(
    {.widthMin = 8, .xStep = 4, .pixelClass = 4, .sensorWidthLimitXMirrored = 0x4000});

// The 125 MHz design: the trigger block's clock and the camera simulator's.
inline constexpr const areatrigger::AreaTriggerClock& areaTriggerClock = areatrigger::kTriggerClock125MHz;
inline constexpr const engine::CameraSimulatorProfile& cameraSimulatorProfile =
    engine::kCameraSimulator125MHz;

// The SDK parameters of trikromframe: the shared blocks and its own rows, in catalogue order.
inline constexpr auto paramRows = engine::checked<[] {
    return engine::appletRows(
        engine::rgbPixelFormatBlock, engine::cxpBlock, engine::debugBlock(geometryProfile),
        engine::geometryBlock(geometryProfile), engine::bufferStatusBlock,
        engine::outputFormatBlock(formatTable, geometryProfile.processingBits),
        engine::cameraSimulatorBlock(cameraSimulatorProfile), engine::imageSelectorBlock,
        engine::lutSwitchBlock, engine::colourLutBlock(kSwitchedRgbLutProfile), engine::processingBlock,
        engine::rgbWhiteBalanceBlock, engine::areaTriggerBlock(areaTriggerClock), ownRows);
}>;

// The design registers in resolution order: the lookup-table switch before the white balance.
inline constexpr auto registerRows = checked<[] {
    return registerList(areaBufferRegisterRows, rgbLutContentRegisterRows, areaTriggerResetRegisterRows,
                        appletPropertyRegisterRows, lutSwitchRegisterRows, rgbWhiteBalanceRegisterRows,
                        areaTriggerRegisterRows);
}>;

// The applet's three lists, and the applet: the lists with its profiles, tree, design and Info
// answers, and its family's steps (its profile is form().profile).
inline constexpr AppletLists lists{paramRows, registerRows, enumTables};
const AppletForm& form();

}  // namespace korv::trikromframe
