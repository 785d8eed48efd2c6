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
#include "generated/common/lut/LutHandlers.h"
#include "generated/common/lut/ProcessingBlock.h"
#include "generated/common/status/BufferStatusBlock.h"
#include "generated/common/status/SystemMonitorBlock.h"
#include "generated/monokromframe/EnumTables.h"
#include "generated/monokromframe/Profile.h"

// The SDK parameters of monokromframe: its own rows and the shared blocks, in catalogue order.
namespace korv::monokromframe::params {

using namespace korv::engine;

inline constexpr ParamRow pixelFormatRows[] = {
    {.id = sdk::FG_PIXELFORMAT,
     .name = "FG_PIXELFORMAT",
     .help = "Camera pixel format according to Pixel Format Naming Convention (PFNC).",
     .start = {.i = 257},
     .check = {.kind = CheckKind::Table, .table = &monoPixelFormatTable},
     .set = geometry::setPixelFormat,
     .persist = kPersistAll,
     .tree = {.label = "Pixel Format", .kind = ParameterKind::Enumeration}},
};

// One gray table in place of the colour tables.
inline constexpr ParamRow grayLutRows[] = {
    {.id = sdk::FG_LUT_TYPE,
     .name = "FG_LUT_TYPE",
     .help = "Enables the LUT to be load with custom values or use the applet's processor.",
     .start = {.i = 3},
     .check = {.kind = CheckKind::Table, .table = &lutTypeTable},
     .set = lut::setLutType,
     .persist = kPersistAll,
     .tree = {.label = "Type", .kind = ParameterKind::Enumeration}},
    {.id = sdk::FG_LUT_IMPLEMENTATION_TYPE,
     .name = "FG_LUT_IMPLEMENTATION_TYPE",
     .help = "Type of LUT implementation.",
     .access = Access::ReadOnly,
     .getSource = GetSource::Constant,
     .constant = 0,
     .tree = {.label = "LUT Implementation Type",
              .kind = ParameterKind::Enumeration,
              .table = &lutImplementationTypeTable}},
    {.id = sdk::FG_LUT_IN_BITS,
     .name = "FG_LUT_IN_BITS",
     .help = "Pixel bit depth at LUT input.",
     .access = Access::ReadOnly,
     .get = lut::getLutInBits,
     .tree = {.label = "LUT In Bits", .kind = ParameterKind::Integer, .unit = "bit"}},
    {.id = sdk::FG_LUT_OUT_BITS,
     .name = "FG_LUT_OUT_BITS",
     .help = "Pixel bit depth at LUT output.",
     .access = Access::ReadOnly,
     .get = lut::getLutOutBits,
     .tree = {.label = "LUT Out Bits", .kind = ParameterKind::Integer, .unit = "bit"}},
    {.id = sdk::FG_LUT_VALUE,
     .name = "FG_LUT_VALUE",
     .help = "Field with LUT Values.",
     .kind = ValueKind::Record,
     .set = lut::setLutValue,
     .setArray = lut::setLutValueArray,
     .get = lut::getLutValue,
     .getArray = lut::getLutValueArray,
     .tree = {.label = "LUT Values",
              .kind = ParameterKind::IntegerArray,
              .intMax = 65535,
              .elementCount = 65536}},
    {.id = sdk::FG_LUT_CUSTOM_FILE,
     .name = "FG_LUT_CUSTOM_FILE",
     .help = "Filename with custom lookup table values.",
     .kind = ValueKind::Text,
     .apply = lut::applyLutCustomFile,
     .persist = kPersistSaved | kPersistLoadPhase1,
     .tree = {.label = "Load File", .kind = ParameterKind::String, .filter = "*.lut"}},
    {.id = sdk::FG_LUT_SAVE_FILE,
     .name = "FG_LUT_SAVE_FILE",
     .help = "Save current LUT configuration.",
     .kind = ValueKind::Text,
     .apply = lut::applyLutSaveFile,
     .tree = {.label = "Save File", .kind = ParameterKind::String, .filter = "*.lut"}},
};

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
    row.tree.intMax = 131072;
}

inline constexpr auto cameraSimulatorRows =
    patchRow(patchRow(patchRow(cameraSimulatorBlock, sdk::FG_CAMERASIMULATOR_WIDTH, simulatorLineLimit),
                      sdk::FG_CAMERASIMULATOR_LINE_GAP, simulatorLineLimit),
             sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, [](ParamRow& row) { row.tree.floatMin = 0.32; });

inline constexpr auto outputFormatRows =
    patchRow(outputFormatBlock(grayFormatTable, geometryProfile.processingBits), sdk::FG_FORMAT,
             [](ParamRow& row) { row.start.i = 3; });

inline constexpr auto processingRows = patchRow(processingBlock, sdk::FG_PROCESSING_GAIN, [](ParamRow& row) {
    row.check.dmax = 65536.0;
    row.tree.floatMax = 65536;
});

inline constexpr auto areaTriggerRows = patchRow(
    areaTriggerBlock(areatrigger::kTriggerClock160MHz), sdk::FG_TRIGGER_FRAMESPERSECOND, [](ParamRow& row) {
        row.tree.floatMin = std::bit_cast<double>(std::uint64_t{0x3FA312D000000000});
        row.tree.floatMax = std::bit_cast<double>(std::uint64_t{0x416E847FFFFFFFFF});
    });

}  // namespace korv::monokromframe::params

namespace korv::monokromframe {

// Catalogue order, then the one answered but not catalogued.
inline constexpr auto paramRows = engine::joinRows(
    engine::appletInfoBlock, engine::systemMonitorBlock, engine::runtimeBlock, params::pixelFormatRows,
    engine::cxpBlock, engine::debugBlock(geometryProfile), engine::geometryBlock(geometryProfile),
    engine::bufferStatusBlock, params::outputFormatRows, params::cameraSimulatorRows,
    engine::imageSelectorBlock, params::grayLutRows, params::processingRows, params::areaTriggerRows,
    params::answeredRows);

static_assert(engine::rowsWellFormed(paramRows));
static_assert(engine::cataloguedCount(paramRows) == 156);

}  // namespace korv::monokromframe
