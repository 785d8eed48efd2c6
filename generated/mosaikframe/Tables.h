#pragma once

#include <array>
#include <cfloat>
#include <cstdint>

#include "generated/common/AppletForm.h"
#include "generated/common/AppletRegisterRuns.h"
#include "generated/common/AppletRows.h"
#include "generated/common/CxpBlock.h"
#include "generated/common/EnumEntry.h"
#include "generated/common/EnumTables.h"
#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/RowAssembly.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/WhiteBalanceBlock.h"
#include "generated/common/areatrigger/AreaTriggerBlock.h"
#include "generated/common/areatrigger/AreaTriggerClock.h"
#include "generated/common/areatrigger/AreaTriggerProfile.h"
#include "generated/common/areatrigger/AreaTriggerRegisterRows.h"
#include "generated/common/camsim/CameraSimulatorBlock.h"
#include "generated/common/camsim/CameraSimulatorProfile.h"
#include "generated/common/debug/DebugBlock.h"
#include "generated/common/geometry/GeometryBlock.h"
#include "generated/common/geometry/GeometryProfile.h"
#include "generated/common/geometry/OutputFormatBlock.h"
#include "generated/common/lut/ColourLutBlock.h"
#include "generated/common/lut/LutProfile.h"
#include "generated/common/lut/LutRegisterRows.h"
#include "generated/common/lut/ProcessingBlock.h"
#include "generated/common/status/BufferStatusBlock.h"

// The constant tables of mosaikframe: its enumerations, profiles, SDK parameters and design registers.
namespace korv::mosaikframe {

using namespace korv::engine;

// The applet's own rows, at the end of its catalogue (paramRows below); the first goes inside the braces.
inline constexpr auto ownRows = listOf<ParamRow>({});

inline constexpr EnumEntry pixelFormatEntries[] = {
    {.displayText = "BayerGR8", .value = 785, .symbolicName = "BayerGR8"},
    {.displayText = "BayerGR10", .value = 786, .symbolicName = "BayerGR10"},
    {.displayText = "BayerGR12", .value = 787, .symbolicName = "BayerGR12"},
    {.displayText = "BayerGR14", .value = 788, .symbolicName = "BayerGR14"},
    {.displayText = "BayerRG8", .value = 801, .symbolicName = "BayerRG8"},
    {.displayText = "BayerRG10", .value = 802, .symbolicName = "BayerRG10"},
    {.displayText = "BayerRG12", .value = 803, .symbolicName = "BayerRG12"},
    {.displayText = "BayerRG14", .value = 804, .symbolicName = "BayerRG14"},
    {.displayText = "BayerGB8", .value = 817, .symbolicName = "BayerGB8"},
    {.displayText = "BayerGB10", .value = 818, .symbolicName = "BayerGB10"},
    {.displayText = "BayerGB12", .value = 819, .symbolicName = "BayerGB12"},
    {.displayText = "BayerGB14", .value = 820, .symbolicName = "BayerGB14"},
    {.displayText = "BayerBG8", .value = 833, .symbolicName = "BayerBG8"},
    {.displayText = "BayerBG10", .value = 834, .symbolicName = "BayerBG10"},
    {.displayText = "BayerBG12", .value = 835, .symbolicName = "BayerBG12"},
    {.displayText = "BayerBG14", .value = 836, .symbolicName = "BayerBG14"},
};
inline constexpr EnumTable pixelFormatTable{.name = "pixelFormatEntries", .rows = pixelFormatEntries};

// Every enumeration table of mosaikframe, in the order the tables are listed for review.
inline constexpr auto enumTables = checked<[] {
    return joinEnumTables(
        std::array{yesNoTable, onOffTable}, debugEnumTables,
        std::array{pixelFormatTable, cxpTriggerPacketModeTable, vantagePointTable, formatTable},
        processingEnumTables, areaTriggerEnumTables);
}>;

// Geometry of the Bayer area-scan applet: a 14-bit x range, an 8-pixel ROI step, Bayer phase on.
inline constexpr engine::GeometryProfile geometryProfile{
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

// Three colour tables of 16384 entries, 14 bits in and out.
inline constexpr engine::LutProfile lutProfile{
    .inBits = 14, .outBits = 14, .channels = engine::kRgbLutChannels};

// The 125 MHz design: the trigger block's clock and the camera simulator's.
inline constexpr const areatrigger::AreaTriggerClock& areaTriggerClock = areatrigger::kTriggerClock125MHz;
// Its design counts the simulator's active and passive parts from 4, where the later designs count
// from 1.
inline constexpr engine::CameraSimulatorProfile cameraSimulatorProfile = [] {
    engine::CameraSimulatorProfile profile = engine::kCameraSimulator125MHz;
    profile.firstPart = 4;
    return profile;
}();

// The trigger block: its clock, and the start values the design read-out sets.
extern const engine::AreaTriggerProfile areaTriggerProfile;

// The start value of the Bayer phase that the design read-out sets after the shared steps and before
// it stops the generator.
void geometryStartValues(engine::ParameterEngine& engine);

// The SDK parameters of mosaikframe: the shared blocks and its own rows, in catalogue order.
inline constexpr auto paramRows = engine::checked<[] {
    return engine::appletRows(
        engine::debugBlock(geometryProfile), engine::pixelFormatBlock(pixelFormatTable, 785),
        engine::cxpBlock, engine::geometryBlock(geometryProfile), engine::bufferStatusBlock,
        engine::outputFormatBlock(formatTable, geometryProfile.processingBits),
        engine::cameraSimulatorBlock(cameraSimulatorProfile), engine::imageSelectorBlock,
        engine::colourLutBlock(lutProfile), engine::processingBlock, engine::bayerWhiteBalanceBlock,
        engine::areaTriggerBlock(areaTriggerClock), ownRows);
}>;

// The applet's own registers; the shared ones come from their families' register blocks.
inline constexpr Reg kBayerInitRegisters[] = {Reg::BayerWhiteBayerInit, Reg::BayerBayerBayerInit};
inline constexpr Reg kWhiteBalanceRegisters[] = {
    Reg::BayerWhiteGreenCoefficient,
    Reg::BayerWhiteRedCoefficient,
    Reg::BayerWhiteBlueCoefficient,
};

// The design registers in resolution order.
inline constexpr auto registerRows = checked<[] {
    return registerList(areaBufferRegisterRows, rgbLutContentRegisterRows, kBayerInitRegisters,
                        areaTriggerResetRegisterRows, appletPropertyRegisterRows, kWhiteBalanceRegisters,
                        areaTriggerRegisterRows);
}>;

// The applet's three lists, and the applet: the lists with its profiles, tree, design and Info
// answers, and its family's steps (its profile is form().profile).
inline constexpr AppletLists lists{paramRows, registerRows, enumTables};
const AppletForm& form();

}  // namespace korv::mosaikframe
