#pragma once

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/geometry/GeometryHandlers.h"
#include "generated/common/lut/LutHandlers.h"

// The rows both gray applets (area and line scan) share: Mono pixel formats and the gray table.
namespace korv::engine {

// Mono8 to Mono16, Mono8 at start.
inline constexpr ParamRow grayPixelFormatBlock[] = {
    {.id = sdk::FG_PIXELFORMAT,
     .name = "FG_PIXELFORMAT",
     .help = "Camera pixel format according to Pixel Format Naming Convention (PFNC).",
     .start = {.i = 257},
     .check = {.kind = CheckKind::Table, .table = &monoPixelFormatTable},
     .set = geometry::setPixelFormat,
     .persist = kPersistAll,
     .tree = {.label = "Pixel Format", .kind = ParameterKind::Enumeration}},
};

// One gray table of 65536 entries in place of the colour tables.
inline constexpr ParamRow grayLutBlock[] = {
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

}  // namespace korv::engine
