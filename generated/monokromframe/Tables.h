#pragma once

#include <bit>
#include <cstdint>

#include "generated/common/AppletForm.h"
#include "generated/common/AppletInfoBlock.h"
#include "generated/common/AppletRegisterRuns.h"
#include "generated/common/AppletRows.h"
#include "generated/common/CxpBlock.h"
#include "generated/common/EnumEntry.h"
#include "generated/common/EnumTables.h"
#include "generated/common/GrayProcessingBlocks.h"
#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/RuntimeBlock.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/areatrigger/AreaTriggerBlock.h"
#include "generated/common/areatrigger/AreaTriggerRegisterRows.h"
#include "generated/common/camsim/CameraSimulatorBlock.h"
#include "generated/common/debug/DebugBlock.h"
#include "generated/common/geometry/GeometryBlock.h"
#include "generated/common/lut/GrayLutBlock.h"
#include "generated/common/lut/LutProfile.h"
#include "generated/common/lut/LutRegisterRows.h"
#include "generated/common/status/BufferStatusBlock.h"
#include "generated/common/status/SystemMonitorBlock.h"

// The constant tables of monokromframe: its enumerations, profiles, SDK parameters and design registers.
namespace korv::monokromframe {

using namespace korv::engine;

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

namespace params {

using namespace korv::engine;

// The 160 MHz design: a wider simulator line, a faster slowest pixel clock, and the rates the trigger
// generator's 32-bit period counter spans (160000000 / 2^32 and the double just below 16000000).
constexpr void simulatorLineLimit(ParamRow& row) {
    row.tree.intMax = 131072;
}

inline constexpr auto cameraSimulatorRows =
    patchRow(patchRow(patchRow(cameraSimulatorBlock, sdk::FG_CAMERASIMULATOR_WIDTH, simulatorLineLimit),
                      sdk::FG_CAMERASIMULATOR_LINE_GAP, simulatorLineLimit),
             sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, [](ParamRow& row) { row.tree.floatMin = 0.32; });

inline constexpr auto areaTriggerRows = patchRow(
    areaTriggerBlock(areatrigger::kTriggerClock160MHz), sdk::FG_TRIGGER_FRAMESPERSECOND, [](ParamRow& row) {
        row.tree.floatMin = std::bit_cast<double>(std::uint64_t{0x3FA312D000000000});
        row.tree.floatMax = std::bit_cast<double>(std::uint64_t{0x416E847FFFFFFFFF});
    });

}  // namespace params

// The SDK parameters of monokromframe: its own rows and the shared blocks, in catalogue order.
inline constexpr auto paramRows = engine::checked<[] {
    return engine::appletRows(engine::appletInfoBlock, engine::systemMonitorBlock, engine::runtimeBlock,
                              engine::grayPixelFormatBlock, engine::cxpBlock,
                              engine::debugBlock(geometryProfile), engine::geometryBlock(geometryProfile),
                              engine::bufferStatusBlock,
                              engine::grayOutputFormatBlock(geometryProfile.processingBits),
                              params::cameraSimulatorRows, engine::imageSelectorBlock, engine::grayLutBlock,
                              engine::grayProcessingBlock, params::areaTriggerRows);
}>;

// The applet: these tables, its tree, its design and Info answers, and its family's steps.
const AppletForm& form();
const AppletProfile& profile();

// The design registers in resolution order.
inline constexpr auto registerRows = checked<[] {
    return registerList(areaBufferRegisterRows, grayLutContentRegisterRows, areaTriggerResetRegisterRows,
                        appletPropertyRegisterRows, areaTriggerRegisterRows);
}>;

}  // namespace korv::monokromframe
