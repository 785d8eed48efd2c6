#pragma once

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/lut/LutHandlers.h"

namespace korv::engine {

// The switch of the lookup tables and the processing curve, in the designs that have one; the
// applet's LutProfile must say `hasSwitch`.
inline constexpr ParamRow lutSwitchBlock[] = {
    sdkRow(sdk::FG_LUT_ENABLE, {.help = "Switch the LUT and processing functionality on or off.",
                                .check = {.kind = CheckKind::Table, .table = &onOffTable},
                                .set = lut::setLutEnable,
                                .persist = kPersistAll,
                                .tree = {.label = "Enabled", .kind = ParameterKind::Enumeration}}),
};

}  // namespace korv::engine
