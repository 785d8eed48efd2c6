#pragma once

#include "generated/common/ParamRow.h"
#include "generated/common/RowAssembly.h"
#include "generated/common/SdkParameterIds.h"

namespace korv::engine {

// Answered by every applet but not catalogued: the help text of the parameter named in the call.
inline constexpr ParamRow paramDescrBlock[] = {
    {.id = sdk::FG_PARAM_DESCR,
     .name = "FG_PARAM_DESCR",
     .kind = ValueKind::Text,
     .access = Access::ReadOnly,
     .catalogued = false},
};

// An applet's parameter list: its rows and blocks in catalogue order, then the answered-only row.
// A list that is not well formed stops the build.
template <typename... Parts>
constexpr auto appletRows(const Parts&... parts) {
    const auto rows = joinRows(parts..., paramDescrBlock);
    if (!rowsWellFormed(rows)) throw "appletRows: an id or name repeats, or a row is out of place";
    return rows;
}

}  // namespace korv::engine
