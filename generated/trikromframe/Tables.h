#pragma once

#include "generated/common/AppletForm.h"
#include "generated/common/AppletInfoBlock.h"
#include "generated/common/AppletRegisterRuns.h"
#include "generated/common/AppletRows.h"
#include "generated/common/CxpBlock.h"
#include "generated/common/EnumEntry.h"
#include "generated/common/EnumTables.h"
#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/RgbColourBlocks.h"
#include "generated/common/RuntimeBlock.h"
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
#include "generated/common/status/SystemMonitorBlock.h"

// The constant tables of trikromframe: its enumerations, profiles, SDK parameters and design registers.
namespace korv::trikromframe {

using namespace korv::engine;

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

// The SDK parameters of trikromframe: the shared blocks in catalogue order.
inline constexpr auto paramRows = engine::checked<[] {
    return engine::appletRows(
        engine::appletInfoBlock, engine::systemMonitorBlock, engine::runtimeBlock,
        engine::rgbPixelFormatBlock, engine::cxpBlock, engine::debugBlock(geometryProfile),
        engine::geometryBlock(geometryProfile), engine::bufferStatusBlock,
        engine::outputFormatBlock(formatTable, geometryProfile.processingBits),
        engine::cameraSimulatorBlock(cameraSimulatorProfile), engine::imageSelectorBlock,
        engine::lutSwitchBlock, engine::colourLutBlock(kSwitchedRgbLutProfile), engine::processingBlock,
        engine::rgbWhiteBalanceBlock, engine::areaTriggerBlock(areaTriggerClock));
}>;

// The applet: these tables, its tree, its design and Info answers, and its family's steps.
const AppletForm& form();
const AppletProfile& profile();

// The design registers in resolution order: the lookup-table switch before the white balance.
inline constexpr auto registerRows = checked<[] {
    return registerList(areaBufferRegisterRows, rgbLutContentRegisterRows, areaTriggerResetRegisterRows,
                        appletPropertyRegisterRows, lutSwitchRegisterRows, rgbWhiteBalanceRegisterRows,
                        areaTriggerRegisterRows);
}>;

}  // namespace korv::trikromframe
