#pragma once

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/RowAssembly.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/WhiteBalanceBlock.h"
#include "generated/common/camsim/CameraSimulatorBlock.h"
#include "generated/common/geometry/GeometryBlock.h"
#include "generated/common/lut/LutHandlers.h"
#include "generated/common/lut/LutProfile.h"
#include "generated/common/lut/LutSwitchBlock.h"

// Rows that the RGB applets (area and line scan) share and mosaikframe has otherwise: the RGB pixel
// formats and simulator parts that count from 1; with them the lookup-table switch and the white
// balance, whose blocks these includes bring.
namespace korv::engine {

// Three colour tables of 16384 entries, 14 bits in and 16 out, behind the design's switch.
inline constexpr LutProfile kSwitchedRgbLutProfile{
    .inBits = 14, .outBits = 16, .channels = kRgbLutChannels, .hasSwitch = true};

inline constexpr auto rgbPixelFormatBlock = pixelFormatBlock(rgbPixelFormatTable, 1025);

// The simulator's active and passive parts count from 1 in the RGB designs.
constexpr void partsFromOne(ParamRow& row) {
    row.tree.intMin = 1;
}

inline constexpr auto rgbCameraSimulatorBlock =
    patchRow(patchRow(cameraSimulatorBlock, sdk::FG_CAMERASIMULATOR_ACTIVE, partsFromOne),
             sdk::FG_CAMERASIMULATOR_PASSIVE, partsFromOne);

}  // namespace korv::engine
