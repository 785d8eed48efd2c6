#pragma once

#include <cfloat>

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/lut/LutHandlers.h"

namespace korv::engine {

// Offset, gain, gamma and inversion of the processor that fills the lookup tables.
inline constexpr ParamRow processingBlock[] = {
    sdkRow(sdk::FG_PROCESSING_OFFSET,
           {.help = "Offset correction value. Available when LUT functionality is enabled.",
            .kind = ValueKind::Double,
            .check = {.kind = CheckKind::DoubleRange, .dmin = -1.0, .dmax = 1.0},
            .apply = lut::applyProcessing,
            .persist = kPersistSaved | kPersistLoadPhase1,
            .tree = {.label = "Offset",
                     .kind = ParameterKind::Float,
                     .floatMin = -1,
                     .floatMax = 1,
                     .floatStep = DBL_EPSILON}}),
    sdkRow(sdk::FG_PROCESSING_GAIN,
           {.help = "Gain correction value. Available when LUT functionality is enabled.",
            .kind = ValueKind::Double,
            .start = {.d = 1.0},
            .check = {.kind = CheckKind::DoubleRange, .dmin = 0.0, .dmax = 16384.0},
            .apply = lut::applyProcessing,
            .persist = kPersistSaved | kPersistLoadPhase1,
            .tree = {.label = "Gain",
                     .kind = ParameterKind::Float,
                     .floatMax = 16384,
                     .floatStep = DBL_EPSILON}}),
    sdkRow(sdk::FG_PROCESSING_GAMMA,
           {.help = "Gamma correction value. Available when LUT functionality is enabled.",
            .kind = ValueKind::Double,
            .start = {.d = 1.0},
            .check = {.kind = CheckKind::DoubleRange, .dmin = -1000.0, .dmax = 1000.0},
            .apply = lut::applyProcessing,
            .persist = kPersistSaved | kPersistLoadPhase1,
            .tree = {.label = "Gamma",
                     .kind = ParameterKind::Float,
                     .floatMin = -1000,
                     .floatMax = 1000,
                     .floatStep = DBL_EPSILON}}),
    sdkRow(sdk::FG_PROCESSING_INVERT, {.help = "Invert output. Available when LUT functionality is enabled.",
                                       .check = {.kind = CheckKind::Table, .table = &onOffTable},
                                       .apply = lut::applyProcessing,
                                       .persist = kPersistSaved | kPersistLoadPhase1,
                                       .tree = {.label = "Invert", .kind = ParameterKind::Enumeration}}),
};

}  // namespace korv::engine
