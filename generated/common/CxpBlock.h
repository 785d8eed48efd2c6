#pragma once

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"

namespace korv::engine {

// The CoaXPress trigger packet mode, written straight to the camera interface.
inline constexpr ParamRow cxpBlock[] = {
    sdkRow(
        sdk::FG_CXP_TRIGGER_PACKET_MODE,
        {.help =
             "Allows to send trigger rising edges only. Used for extreme trigger rates. This parameter can "
             "violate the CXP standard.",
         .check = {.kind = CheckKind::Table, .table = &cxpTriggerPacketModeTable},
         .reg = Reg::CameraCameraTxTriggerPacketMode,
         .persist = kPersistAll,
         .tree = {.label = "CXP Trigger Packet Mode", .kind = ParameterKind::Enumeration}}),
};

}  // namespace korv::engine
