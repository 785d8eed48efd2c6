/*
 * Builds the processing parameter rows at compile time, one per curve input: offset, gain, gamma
 * and invert. Each row's apply handler is lut::applyProcessing. It recomputes the shared curve
 * from all four shadow values and writes it to every table, but only while FG_LUT_TYPE is
 * processing. Offset is checked to -1..1, gamma to -1000..1000 and gain to 0..maxGain, with gain
 * and gamma starting at 1; invert takes a value of onOffTable. The lookup-table handlers set all
 * four rows to read-only or writable together.
 */
#pragma once

#include <array>
#include <cfloat>

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/lut/LutHandlers.h"

namespace korv::engine {

// Offset, gain up to `maxGain`, gamma and inversion of the processor that fills the lookup tables.
constexpr std::array<ParamRow, 4> processingRows(double maxGain) {
    // processingBlock evaluates this with maxGain 16384, so the gain's check range ends at 16384.
    // The rows come in the same order as processingTreeOrder.
    return {{
        checkedSdkRow(sdk::FG_PROCESSING_OFFSET,
                      {.help = "Offset correction value. Available when LUT functionality is enabled.",
                       .kind = ValueKind::Double,
                       .check = {.kind = CheckKind::DoubleRange, .dmin = -1.0, .dmax = 1.0},
                       .apply = lut::applyProcessing,
                       .persist = kPersistSaved | kPersistLoadPhase1,
                       .tree = {.label = "Offset", .kind = ParameterKind::Float, .floatStep = DBL_EPSILON}}),
        checkedSdkRow(sdk::FG_PROCESSING_GAIN,
                      {.help = "Gain correction value. Available when LUT functionality is enabled.",
                       .kind = ValueKind::Double,
                       .start = {.d = 1.0},
                       .check = {.kind = CheckKind::DoubleRange, .dmin = 0.0, .dmax = maxGain},
                       .apply = lut::applyProcessing,
                       .persist = kPersistSaved | kPersistLoadPhase1,
                       .tree = {.label = "Gain", .kind = ParameterKind::Float, .floatStep = DBL_EPSILON}}),
        checkedSdkRow(sdk::FG_PROCESSING_GAMMA,
                      {.help = "Gamma correction value. Available when LUT functionality is enabled.",
                       .kind = ValueKind::Double,
                       .start = {.d = 1.0},
                       .check = {.kind = CheckKind::DoubleRange, .dmin = -1000.0, .dmax = 1000.0},
                       .apply = lut::applyProcessing,
                       .persist = kPersistSaved | kPersistLoadPhase1,
                       .tree = {.label = "Gamma", .kind = ParameterKind::Float, .floatStep = DBL_EPSILON}}),
        sdkRow(sdk::FG_PROCESSING_INVERT,
               {.help = "Invert output. Available when LUT functionality is enabled.",
                .check = {.kind = CheckKind::Table, .table = &onOffTable},
                .apply = lut::applyProcessing,
                .persist = kPersistSaved | kPersistLoadPhase1,
                .tree = {.label = "Invert", .kind = ParameterKind::Enumeration}}),
    }};
}

// The colour applets' processing: a gain up to 16384.
inline constexpr auto processingBlock = processingRows(16384.0);

}  // namespace korv::engine
