#pragma once

#include "generated/common/AppletInfoBlock.h"
#include "generated/common/ParamRow.h"
#include "generated/common/RowAssembly.h"
#include "generated/common/RuntimeBlock.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/status/SystemMonitorBlock.h"

namespace korv::engine {

// Answered by every applet but not catalogued: the help text of the parameter named in the call.
inline constexpr ParamRow paramDescrBlock[] = {
    sdkRow(sdk::FG_PARAM_DESCR, {.kind = ValueKind::Text, .access = Access::ReadOnly, .catalogued = false}),
};

// An applet's parameter list in catalogue order: the Info, system-monitor and runtime blocks that
// every applet opens with, its blocks and own rows, then the answered-only row. An applet takes it
// checked: `checked<[] { return appletRows(...); }>`.
template <typename... Parts>
constexpr auto appletRows(const Parts&... parts) {
    return joinRows(appletInfoBlock, systemMonitorBlock, runtimeBlock, parts..., paramDescrBlock);
}

}  // namespace korv::engine
