#pragma once

#include <cstdint>

#include "base/TypedAccess.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"

// White balance: one gain per colour, written to a coefficient register of the design. The Bayer and
// the RGB designs differ in the order of the gains, their registers and their help texts.
namespace korv::engine {

// One colour's gain as every design names it.
struct WhiteBalanceGain {
    sdk::Parameter param;
    const char* label;
};

inline constexpr WhiteBalanceGain kRedGain{.param = sdk::FG_SCALINGFACTOR_RED, .label = "Red Gain"};
inline constexpr WhiteBalanceGain kGreenGain{.param = sdk::FG_SCALINGFACTOR_GREEN, .label = "Green Gain"};
inline constexpr WhiteBalanceGain kBlueGain{.param = sdk::FG_SCALINGFACTOR_BLUE, .label = "Blue Gain"};

// A gain from 0 to just below 4 in steps of 1/1024, 1 at start.
constexpr ParamRow whiteBalanceRow(const WhiteBalanceGain& gain, const char* help, Reg reg) {
    return nodeShowsCheck(
        {.id = gain.param.id,
         .name = gain.param.name,
         .help = help,
         .kind = ValueKind::Double,
         .start = {.d = 1.0},
         .check = {.kind = CheckKind::DoubleRange, .dmin = 0.0, .dmax = 3.9990234375},
         .reg = reg,
         .regType = kTypeDouble,
         .persist = kPersistAll,
         .tree = {.label = gain.label, .kind = ParameterKind::Float, .floatStep = 0.0009765625}});
}

// clang-format off
inline constexpr ParamRow rgbWhiteBalanceBlock[] = {
    whiteBalanceRow(kRedGain, "Red gain of the Rgb white balancing.", Reg::WhiteBalanceWhiteRedCoefficient),
    whiteBalanceRow(kBlueGain, "Blue gain of the Rgb white balancing.", Reg::WhiteBalanceWhiteBlueCoefficient),
    whiteBalanceRow(kGreenGain, "Green gain of the Rgb white balancing.", Reg::WhiteBalanceWhiteGreenCoefficient),
};

inline constexpr ParamRow bayerWhiteBalanceBlock[] = {
    whiteBalanceRow(kGreenGain, "Green gain of the Bayer white balancing.", Reg::BayerWhiteGreenCoefficient),
    whiteBalanceRow(kRedGain, "Red gain of the Bayer white balancing.", Reg::BayerWhiteRedCoefficient),
    whiteBalanceRow(kBlueGain, "Blue gain of the Bayer white balancing.", Reg::BayerWhiteBlueCoefficient),
};
// clang-format on

}  // namespace korv::engine
