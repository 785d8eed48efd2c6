#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/RowAssembly.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/lut/LutHandlers.h"
#include "generated/common/lut/LutProfile.h"

namespace korv::engine {

namespace lut_rows {

// Type and fixed properties, before the tables.
inline constexpr ParamRow head[] = {
    sdkRow(sdk::FG_LUT_TYPE,
           {.help = "Enables the LUT to be load with custom values or use the applet's processor.",
            .start = {.i = 3},
            .check = {.kind = CheckKind::Table, .table = &lutTypeTable},
            .set = lut::setLutType,
            .persist = kPersistAll,
            .tree = {.label = "Type", .kind = ParameterKind::Enumeration}}),
    sdkRow(sdk::FG_LUT_IMPLEMENTATION_TYPE, {.help = "Type of LUT implementation.",
                                             .access = Access::ReadOnly,
                                             .getSource = GetSource::Constant,
                                             .constant = 0,
                                             .tree = {.label = "LUT Implementation Type",
                                                      .kind = ParameterKind::Enumeration,
                                                      .table = &lutImplementationTypeTable}}),
    sdkRow(sdk::FG_LUT_IN_BITS,
           {.help = "Pixel bit depth at LUT input.",
            .access = Access::ReadOnly,
            .get = lut::getLutInBits,
            .tree = {.label = "LUT In Bits", .kind = ParameterKind::Integer, .unit = "bit"}}),
    sdkRow(sdk::FG_LUT_OUT_BITS,
           {.help = "Pixel bit depth at LUT output.",
            .access = Access::ReadOnly,
            .get = lut::getLutOutBits,
            .tree = {.label = "LUT Out Bits", .kind = ParameterKind::Integer, .unit = "bit"}}),
};

// Loading and saving the tables as a file, after the tables.
inline constexpr ParamRow files[] = {
    sdkRow(sdk::FG_LUT_CUSTOM_FILE,
           {.help = "Filename with custom lookup table values.",
            .kind = ValueKind::Text,
            .apply = lut::applyLutCustomFile,
            .persist = kPersistSaved | kPersistLoadPhase1,
            .tree = {.label = "Load File", .kind = ParameterKind::String, .filter = "*.lut"}}),
    sdkRow(sdk::FG_LUT_SAVE_FILE,
           {.help = "Save current LUT configuration.",
            .kind = ValueKind::Text,
            .apply = lut::applyLutSaveFile,
            .tree = {.label = "Save File", .kind = ParameterKind::String, .filter = "*.lut"}}),
};

// One table's entries: 2^inBits values of at most 2^outBits - 1 each, the bounds the node shows and
// the setter takes from the lookup-table profile (an entry is a record of index and value, which a
// range check does not hold).
constexpr ParamRow values(const LutChannel& table, uint32_t inBits, uint32_t outBits) {
    return sdkRow(table.value, {.help = table.valueHelp,
                                .kind = ValueKind::Record,
                                .set = lut::setLutValue,
                                .setArray = lut::setLutValueArray,
                                .get = lut::getLutValue,
                                .getArray = lut::getLutValueArray,
                                .tree = {.label = table.valueLabel,
                                         .kind = ParameterKind::IntegerArray,
                                         .intMax = (1u << outBits) - 1,
                                         .elementCount = 1 << inBits}});
}

}  // namespace lut_rows

// Type, properties, one row of values per table and the files of the lookup table; the tables' size
// and range are the applet's.
template <std::size_t Tables>
constexpr auto lutBlock(const LutChannel (&tables)[Tables], uint32_t inBits, uint32_t outBits) {
    std::array<ParamRow, Tables> values{};
    for (std::size_t i = 0; i < Tables; ++i) values[i] = lut_rows::values(tables[i], inBits, outBits);
    return joinRows(lut_rows::head, values, lut_rows::files);
}

}  // namespace korv::engine
