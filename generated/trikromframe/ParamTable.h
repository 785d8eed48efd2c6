#pragma once

#include <cstdint>

#include "generated/common/AppletInfoBlock.h"
#include "generated/common/CxpBlock.h"
#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/RgbColourBlocks.h"
#include "generated/common/RowAssembly.h"
#include "generated/common/RuntimeBlock.h"
#include "generated/common/WhiteBalanceBlock.h"
#include "generated/common/areatrigger/AreaTriggerBlock.h"
#include "generated/common/camsim/CameraSimulatorBlock.h"
#include "generated/common/debug/DebugBlock.h"
#include "generated/common/geometry/GeometryBlock.h"
#include "generated/common/geometry/GeometryHandlers.h"
#include "generated/common/geometry/OutputFormatBlock.h"
#include "generated/common/lut/ColourLutBlock.h"
#include "generated/common/lut/LutHandlers.h"
#include "generated/common/lut/LutSwitchBlock.h"
#include "generated/common/lut/ProcessingBlock.h"
#include "generated/common/status/BufferStatusBlock.h"
#include "generated/common/status/SystemMonitorBlock.h"
#include "generated/trikromframe/EnumTables.h"
#include "generated/trikromframe/Profile.h"

// The SDK parameters of trikromframe: its own rows and the shared blocks, in catalogue order.
namespace korv::trikromframe::params {

using namespace korv::engine;

inline constexpr ParamRow answeredRows[] = {
    {.id = sdk::FG_PARAM_DESCR,
     .name = "FG_PARAM_DESCR",
     .kind = ValueKind::Text,
     .access = Access::ReadOnly,
     .catalogued = false},
};

}  // namespace korv::trikromframe::params

namespace korv::trikromframe {

// Catalogue order, then the one answered but not catalogued.
inline constexpr auto paramRows = engine::joinRows(
    engine::appletInfoBlock, engine::systemMonitorBlock, engine::runtimeBlock, engine::rgbPixelFormatBlock,
    engine::cxpBlock, engine::debugBlock(geometryProfile), engine::geometryBlock(geometryProfile),
    engine::bufferStatusBlock, engine::outputFormatBlock(formatTable, geometryProfile.processingBits),
    engine::rgbCameraSimulatorBlock, engine::imageSelectorBlock, engine::lutSwitchBlock,
    engine::colourLutBlock(lutProfile), engine::processingBlock, engine::rgbWhiteBalanceBlock,
    engine::areaTriggerBlock(areatrigger::kTriggerClock125MHz), params::answeredRows);

static_assert(engine::rowsWellFormed(paramRows));
static_assert(engine::cataloguedCount(paramRows) == 162);

}  // namespace korv::trikromframe
