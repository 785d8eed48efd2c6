#pragma once

#include <cstddef>
#include <span>

#include "generated/common/AppletProfile.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/trikromscan/ParamTable.h"

// The constant tables of trikromscan.
namespace korv::trikromscan {

using namespace korv::engine;

inline constexpr size_t kParamRowCount = paramRows.size();
inline constexpr size_t kCatalogueSize = engine::cataloguedCount(paramRows);
inline constexpr size_t kRegisterCount = 134;
inline constexpr size_t kEventCount = 31;

// The design registers in resolution order, the line-scan block's runs spliced in.
std::span<const RegisterRow> registerRows();
// The design events under their SDK names, in catalogue order.
std::span<const EventRow> eventRows();

// The applet's profile: every table above plus the family profiles.
const AppletProfile& profile();

}  // namespace korv::trikromscan
