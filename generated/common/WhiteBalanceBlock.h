#pragma once

#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/ValueTypes.h"

namespace korv::engine {

// White balance of the RGB designs: one coefficient register per colour, red, blue, green.
inline constexpr ParamRow rgbWhiteBalanceBlock[] = {
    {.id = sdk::FG_SCALINGFACTOR_RED,
     .name = "FG_SCALINGFACTOR_RED",
     .help = "Red gain of the Rgb white balancing.",
     .kind = ValueKind::Double,
     .start = {.d = 1.0},
     .check = {.kind = CheckKind::DoubleRange, .dmin = 0.0, .dmax = 3.9990234375},
     .reg = Reg::WhiteBalanceWhiteRedCoefficient,
     .regType = kTypeDouble,
     .persist = kPersistAll,
     .tree = {.label = "Red Gain",
              .kind = ParameterKind::Float,
              .floatMax = 3.9990234375,
              .floatStep = 0.0009765625}},
    {.id = sdk::FG_SCALINGFACTOR_BLUE,
     .name = "FG_SCALINGFACTOR_BLUE",
     .help = "Blue gain of the Rgb white balancing.",
     .kind = ValueKind::Double,
     .start = {.d = 1.0},
     .check = {.kind = CheckKind::DoubleRange, .dmin = 0.0, .dmax = 3.9990234375},
     .reg = Reg::WhiteBalanceWhiteBlueCoefficient,
     .regType = kTypeDouble,
     .persist = kPersistAll,
     .tree = {.label = "Blue Gain",
              .kind = ParameterKind::Float,
              .floatMax = 3.9990234375,
              .floatStep = 0.0009765625}},
    {.id = sdk::FG_SCALINGFACTOR_GREEN,
     .name = "FG_SCALINGFACTOR_GREEN",
     .help = "Green gain of the Rgb white balancing.",
     .kind = ValueKind::Double,
     .start = {.d = 1.0},
     .check = {.kind = CheckKind::DoubleRange, .dmin = 0.0, .dmax = 3.9990234375},
     .reg = Reg::WhiteBalanceWhiteGreenCoefficient,
     .regType = kTypeDouble,
     .persist = kPersistAll,
     .tree = {.label = "Green Gain",
              .kind = ParameterKind::Float,
              .floatMax = 3.9990234375,
              .floatStep = 0.0009765625}},
};

}  // namespace korv::engine
