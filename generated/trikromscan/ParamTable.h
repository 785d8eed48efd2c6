#pragma once

#include "generated/common/AppletInfoBlock.h"
#include "generated/common/CxpBlock.h"
#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/RgbColourBlocks.h"
#include "generated/common/RowAssembly.h"
#include "generated/common/RuntimeBlock.h"
#include "generated/common/debug/DebugBlock.h"
#include "generated/common/geometry/GeometryBlock.h"
#include "generated/common/geometry/OutputFormatBlock.h"
#include "generated/common/lut/ColourLutBlock.h"
#include "generated/common/lut/ProcessingBlock.h"
#include "generated/common/status/BufferStatusBlock.h"
#include "generated/common/status/SystemMonitorBlock.h"
#include "generated/linescan/LineScanParams.h"
#include "generated/trikromscan/EnumTables.h"
#include "generated/trikromscan/Profile.h"

// The SDK parameters of trikromscan: the shared blocks, the line-scan block from index 93, in
// catalogue order.
namespace korv::trikromscan::params {

using namespace korv::engine;

inline constexpr ParamRow answeredRows[] = {
    {.id = sdk::FG_PARAM_DESCR,
     .name = "FG_PARAM_DESCR",
     .kind = ValueKind::Text,
     .access = Access::ReadOnly,
     .catalogued = false},
};

// A line-scan image counts lines: the y offset's node reaches 0x7FFFFE.
inline constexpr auto geometryRows = patchRow(geometryBlock(geometryProfile), sdk::FG_YOFFSET,
                                              [](ParamRow& row) { row.tree.intMax = 0x7FFFFE; });

// The simulator starts in line-rate mode, as a line camera runs.
inline constexpr auto cameraSimulatorRows = patchRow(
    rgbCameraSimulatorBlock, sdk::FG_CAMERASIMULATOR_SELECT_MODE, [](ParamRow& row) { row.start.i = 1; });

}  // namespace korv::trikromscan::params

namespace korv::trikromscan {

// Catalogue order, then the one answered but not catalogued.
inline constexpr auto paramRows = engine::joinRows(
    engine::appletInfoBlock, engine::systemMonitorBlock, engine::runtimeBlock, engine::rgbPixelFormatBlock,
    engine::cxpBlock, params::geometryRows, engine::bufferStatusBlock, engine::debugBlock(geometryProfile),
    engine::outputFormatBlock(formatTable, geometryProfile.processingBits), params::cameraSimulatorRows,
    engine::imageSelectorBlock, engine::rgbWhiteBalanceBlock, engine::lutSwitchBlock,
    engine::colourLutBlock(lutProfile), engine::processingBlock, linescan::lineScanTriggerParams,
    params::answeredRows);

static_assert(engine::rowsWellFormed(paramRows));
static_assert(engine::cataloguedCount(paramRows) == 165);

}  // namespace korv::trikromscan
