/*
 * Assembles mosaikframe's SDK parameter catalogue at compile time from shared blocks, several of
 * them fed by its own profiles and enumeration tables, and checks the result. The order of the
 * blocks is the catalogue order, so moving a block changes where its parameters are listed.
 */
#pragma once

#include <cfloat>
#include <cstdint>

#include "generated/common/AppletInfoBlock.h"
#include "generated/common/AppletRows.h"
#include "generated/common/CxpBlock.h"
#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/RuntimeBlock.h"
#include "generated/common/WhiteBalanceBlock.h"
#include "generated/common/areatrigger/AreaTriggerBlock.h"
#include "generated/common/camsim/CameraSimulatorBlock.h"
#include "generated/common/debug/DebugBlock.h"
#include "generated/common/geometry/GeometryBlock.h"
#include "generated/common/geometry/OutputFormatBlock.h"
#include "generated/common/lut/ColourLutBlock.h"
#include "generated/common/lut/ProcessingBlock.h"
#include "generated/common/status/BufferStatusBlock.h"
#include "generated/common/status/SystemMonitorBlock.h"
#include "generated/mosaikframe/EnumTables.h"
#include "generated/mosaikframe/Handlers.h"
#include "generated/mosaikframe/Profile.h"

// The SDK parameters of mosaikframe: its own rows and the shared blocks, in catalogue order.
namespace korv::mosaikframe {

// geometryProfile sets the debug and geometry limits and gives the output format its 14 processing
// bits. 785 is the value of the BayerGR8 entry. The LUT block takes lutProfile, and the trigger
// block takes the 125 MHz clock.
inline constexpr auto paramRows = engine::appletRows(
    engine::appletInfoBlock, engine::systemMonitorBlock, engine::runtimeBlock,
    engine::debugBlock(geometryProfile), engine::pixelFormatBlock(pixelFormatTable, 785), engine::cxpBlock,
    engine::geometryBlock(geometryProfile), engine::bufferStatusBlock,
    engine::outputFormatBlock(formatTable, geometryProfile.processingBits), engine::cameraSimulatorBlock,
    engine::imageSelectorBlock, engine::colourLutBlock(lutProfile), engine::processingBlock,
    engine::bayerWhiteBalanceBlock, engine::areaTriggerBlock(areaTriggerClock));

// Compilation fails if any row is malformed.
static_assert(engine::rowsWellFormed(paramRows));
// Compilation fails unless exactly 161 rows are catalogued, so adding or removing a parameter also
// means updating this count.
static_assert(engine::cataloguedCount(paramRows) == 161);

}  // namespace korv::mosaikframe
