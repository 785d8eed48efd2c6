/*
 * Assembles monokromframe's parameter rows. Shared blocks are patched where this 160 MHz design
 * differs, then joined in catalogue order, and one row that is answered but not catalogued goes
 * last. Each patch is a constexpr change to the row with a given id, so the static_asserts at the
 * end check the finished table at compile time. Adding or removing a catalogued row changes the
 * count, which must stay 156 for the build to succeed.
 */
#pragma once

#include <bit>
#include <cstdint>

#include "generated/common/AppletInfoBlock.h"
#include "generated/common/CxpBlock.h"
#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/RowAssembly.h"
#include "generated/common/RuntimeBlock.h"
#include "generated/common/areatrigger/AreaTriggerBlock.h"
#include "generated/common/camsim/CameraSimulatorBlock.h"
#include "generated/common/debug/DebugBlock.h"
#include "generated/common/geometry/GeometryBlock.h"
#include "generated/common/geometry/GeometryHandlers.h"
#include "generated/common/geometry/OutputFormatBlock.h"
#include "generated/common/lut/GrayLutBlock.h"
#include "generated/common/lut/LutHandlers.h"
#include "generated/common/lut/ProcessingBlock.h"
#include "generated/common/status/BufferStatusBlock.h"
#include "generated/common/status/SystemMonitorBlock.h"
#include "generated/monokromframe/EnumTables.h"
#include "generated/monokromframe/Profile.h"

// The SDK parameters of monokromframe: its own rows and the shared blocks, in catalogue order.
namespace korv::monokromframe::params {

using namespace korv::engine;

// catalogued = false keeps FG_PARAM_DESCR out of the catalogued count, yet it is still answered as
// read-only text.
inline constexpr ParamRow answeredRows[] = {
    {.id = sdk::FG_PARAM_DESCR,
     .name = "FG_PARAM_DESCR",
     .kind = ValueKind::Text,
     .access = Access::ReadOnly,
     .catalogued = false},
};

// The 160 MHz design: a wider simulator line, a faster slowest pixel clock, the rates the trigger
// generator's 32-bit period counter spans (160000000 / 2^32 and the double just below 16000000),
// and a gain up to 65536.
constexpr void simulatorLineLimit(ParamRow& row) {
    // Shared by the width and line gap patches, so both get the same tree maximum.
    row.tree.intMax = 131072;
}

// Three nested patches, each on a different row id, so their order does not change the result.
inline constexpr auto cameraSimulatorRows =
    patchRow(patchRow(patchRow(cameraSimulatorBlock, sdk::FG_CAMERASIMULATOR_WIDTH, simulatorLineLimit),
                      sdk::FG_CAMERASIMULATOR_LINE_GAP, simulatorLineLimit),
             sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, [](ParamRow& row) { row.tree.floatMin = 0.32; });

inline constexpr auto outputFormatRows =
    patchRow(outputFormatBlock(grayFormatTable, geometryProfile.processingBits), sdk::FG_FORMAT,
             [](ParamRow& row) { row.start.i = 3; });

// The check maximum and the tree maximum are raised together, so a SET accepts every value the
// tree offers.
inline constexpr auto processingRows = patchRow(processingBlock, sdk::FG_PROCESSING_GAIN, [](ParamRow& row) {
    row.check.dmax = 65536.0;
    row.tree.floatMax = 65536;
});

// The frame rate bounds are given as bit patterns, so the tree holds exactly the two doubles named
// above.
inline constexpr auto areaTriggerRows = patchRow(
    areaTriggerBlock(areatrigger::kTriggerClock160MHz), sdk::FG_TRIGGER_FRAMESPERSECOND, [](ParamRow& row) {
        row.tree.floatMin = std::bit_cast<double>(std::uint64_t{0x3FA312D000000000});
        row.tree.floatMax = std::bit_cast<double>(std::uint64_t{0x416E847FFFFFFFFF});
    });

}  // namespace korv::monokromframe::params

namespace korv::monokromframe {

// Catalogue order, then the one answered but not catalogued.
inline constexpr auto paramRows = engine::joinRows(
    engine::appletInfoBlock, engine::systemMonitorBlock, engine::runtimeBlock, engine::grayPixelFormatBlock,
    engine::cxpBlock, engine::debugBlock(geometryProfile), engine::geometryBlock(geometryProfile),
    engine::bufferStatusBlock, params::outputFormatRows, params::cameraSimulatorRows,
    engine::imageSelectorBlock, engine::grayLutBlock, params::processingRows, params::areaTriggerRows,
    params::answeredRows);

// A patch that breaks a row, or a block whose catalogued rows change, stops the build here rather
// than at run time.
static_assert(engine::rowsWellFormed(paramRows));
static_assert(engine::cataloguedCount(paramRows) == 156);

}  // namespace korv::monokromframe
