#pragma once

#include <array>

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/lut/LutHandlers.h"
#include "generated/common/lut/LutProfile.h"

namespace korv::engine {

// Type, properties and the three colour tables of the lookup table, loaded and saved as files; the
// tables' size and range are the profile's.
constexpr std::array<ParamRow, 9> colourLutBlock(const LutProfile& profile) {
    return {{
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
        {.id = sdk::FG_LUT_VALUE_RED,
         .name = "FG_LUT_VALUE_RED",
         .help = "Field with red LUT Values.",
         .kind = ValueKind::Record,
         .set = lut::setLutValue,
         .setArray = lut::setLutValueArray,
         .get = lut::getLutValue,
         .getArray = lut::getLutValueArray,
         .tree = {.label = "Red LUT Values",
                  .kind = ParameterKind::IntegerArray,
                  .intMax = (1u << profile.outBits) - 1,
                  .elementCount = 1 << profile.inBits}},
        {.id = sdk::FG_LUT_VALUE_GREEN,
         .name = "FG_LUT_VALUE_GREEN",
         .help = "Field with green LUT Values.",
         .kind = ValueKind::Record,
         .set = lut::setLutValue,
         .setArray = lut::setLutValueArray,
         .get = lut::getLutValue,
         .getArray = lut::getLutValueArray,
         .tree = {.label = "Green LUT Values",
                  .kind = ParameterKind::IntegerArray,
                  .intMax = (1u << profile.outBits) - 1,
                  .elementCount = 1 << profile.inBits}},
        {.id = sdk::FG_LUT_VALUE_BLUE,
         .name = "FG_LUT_VALUE_BLUE",
         .help = "Field with blue LUT Values.",
         .kind = ValueKind::Record,
         .set = lut::setLutValue,
         .setArray = lut::setLutValueArray,
         .get = lut::getLutValue,
         .getArray = lut::getLutValueArray,
         .tree = {.label = "Blue LUT Values",
                  .kind = ParameterKind::IntegerArray,
                  .intMax = (1u << profile.outBits) - 1,
                  .elementCount = 1 << profile.inBits}},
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
    }};
}

}  // namespace korv::engine
