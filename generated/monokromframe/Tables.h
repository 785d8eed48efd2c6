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
#include "generated/common/areatrigger/AreaTriggerBlock.h"
#include "generated/common/areatrigger/AreaTriggerClock.h"
#include "generated/common/areatrigger/AreaTriggerRegisterRows.h"
#include "generated/common/camsim/CameraSimulatorBlock.h"
#include "generated/common/camsim/CameraSimulatorProfile.h"
#include "generated/common/debug/DebugBlock.h"
#include "generated/common/geometry/GeometryBlock.h"
#include "generated/common/lut/GrayLutBlock.h"
#include "generated/common/lut/LutProfile.h"
#include "generated/common/lut/LutRegisterRows.h"
#include "generated/common/status/BufferStatusBlock.h"

// The constant tables of monokromframe: its enumerations, profiles, SDK parameters and design registers.
namespace korv::monokromframe {

using namespace korv::engine;

// The applet's own rows, at the end of its catalogue (paramRows below); the first goes inside the braces.
inline constexpr auto ownRows = listOf<ParamRow>({});

// Every enumeration table of monokromframe, in the order the tables are listed for review.
inline constexpr auto enumTables = checked<[] {
    return joinEnumTables(std::array{yesNoTable, onOffTable, monoPixelFormatTable, cxpTriggerPacketModeTable},
                          debugEnumTables, std::array{vantagePointTable, grayFormatTable},
                          processingEnumTables, areaTriggerEnumTables);
}>;

// A 16-bit x range with a 4-pixel ROI step and Mono formats; mirrored in x the sensor may be 0xc000
// wide.
inline constexpr engine::GeometryProfile geometryProfile = engine::sixteenBitGeometry(
    {.widthMin = 4, .xStep = 4, .pixelClass = 1, .sensorWidthLimitXMirrored = 0xc000});

// The 160 MHz design: the trigger block's clock and the camera simulator's. The simulator's
// pixel-frequency node shows at most 1280.0 MHz, the clock's pixel rate, while its setter takes up to
// 4000 MHz as in the other applets (beyond 1280 the repeat divisor written is 0).
inline constexpr const areatrigger::AreaTriggerClock& areaTriggerClock = areatrigger::kTriggerClock160MHz;
inline constexpr const engine::CameraSimulatorProfile& cameraSimulatorProfile =
    engine::kCameraSimulator160MHz;

// The SDK parameters of monokromframe: the shared blocks and its own rows, in catalogue order.
inline constexpr auto paramRows = engine::checked<[] {
    return engine::appletRows(engine::grayPixelFormatBlock, engine::cxpBlock,
                              engine::debugBlock(geometryProfile), engine::geometryBlock(geometryProfile),
                              engine::bufferStatusBlock,
                              engine::grayOutputFormatBlock(geometryProfile.processingBits),
                              engine::cameraSimulatorBlock(cameraSimulatorProfile),
                              engine::imageSelectorBlock, engine::grayLutBlock, engine::grayProcessingBlock,
                              engine::areaTriggerBlock(areaTriggerClock), ownRows);
}>;

// The design registers in resolution order.
inline constexpr auto registerRows = checked<[] {
    return registerList(areaBufferRegisterRows, grayLutContentRegisterRows, areaTriggerResetRegisterRows,
                        appletPropertyRegisterRows, areaTriggerRegisterRows);
}>;

// The applet's three lists, and the applet: the lists with its profiles, tree, design and Info
// answers, and its family's steps (its profile is form().profile).
inline constexpr AppletLists lists{paramRows, registerRows, enumTables};
const AppletForm& form();

}  // namespace korv::monokromframe
