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
#include "generated/common/lut/GrayLutBlock.h"
#include "generated/common/lut/ProcessingBlock.h"
#include "generated/common/status/BufferStatusBlock.h"
#include "generated/common/status/SystemMonitorBlock.h"
#include "generated/linescan/LineScanParams.h"
#include "generated/monokromscan/EnumTables.h"
#include "generated/monokromscan/Profile.h"

// The SDK parameters of monokromscan: the shared blocks, the debug block before the geometry, the
// line-scan block from index 87, in catalogue order.
namespace korv::monokromscan::params {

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

inline constexpr auto outputFormatRows =
    patchRow(outputFormatBlock(grayFormatTable, geometryProfile.processingBits), sdk::FG_FORMAT,
             [](ParamRow& row) { row.start.i = 3; });

// 16-bit processing: a gain up to 65536.
inline constexpr auto processingRows = patchRow(processingBlock, sdk::FG_PROCESSING_GAIN, [](ParamRow& row) {
    row.check.dmax = 65536.0;
    row.tree.floatMax = 65536;
});

}  // namespace korv::monokromscan::params

namespace korv::monokromscan {

// Catalogue order, then the one answered but not catalogued.
inline constexpr auto paramRows = engine::joinRows(
    engine::appletInfoBlock, engine::systemMonitorBlock, engine::runtimeBlock, engine::grayPixelFormatBlock,
    engine::cxpBlock, engine::debugBlock(geometryProfile), params::geometryRows, engine::bufferStatusBlock,
    params::outputFormatRows, params::cameraSimulatorRows, engine::imageSelectorBlock, engine::grayLutBlock,
    params::processingRows, linescan::lineScanTriggerParams, params::answeredRows);

static_assert(engine::rowsWellFormed(paramRows));
static_assert(engine::cataloguedCount(paramRows) == 159);

}  // namespace korv::monokromscan
