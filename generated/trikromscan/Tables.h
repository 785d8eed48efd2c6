#pragma once

#include <cstddef>
#include <span>

#include "generated/common/AppletProfile.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"

// The constant tables of trikromscan, one file per table.
namespace korv::trikromscan {

using namespace korv::engine;

inline constexpr size_t kCatalogueSize = 165;
inline constexpr size_t kRegisterCount = 134;
inline constexpr size_t kEventCount = 31;

// The catalogue rows in catalogue order, FG_PARAM_DESCR (answered, not catalogued) last.
std::span<const ParamRow> paramRows();

// The applet's profile: every table above plus the family profiles.
const AppletProfile& profile();

// The design registers in resolution order, the line-scan block's runs spliced in.
std::span<const RegisterRow> registerRows();
// The design events under their SDK names, in catalogue order.
std::span<const EventRow> eventRows();

}  // namespace korv::trikromscan
