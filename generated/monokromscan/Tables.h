#pragma once

#include <cstddef>
#include <span>

#include "generated/common/AppletProfile.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"

// The constant tables of monokromscan, one file per table.
namespace korv::monokromscan {

using namespace korv::engine;

inline constexpr size_t kCatalogueSize = 159;
inline constexpr size_t kRegisterCount = 128;

// The catalogue rows in catalogue order, FG_PARAM_DESCR (answered, not catalogued) last.
std::span<const ParamRow> paramRows();

// The design registers in resolution order, the line-scan block's runs spliced in.
std::span<const RegisterRow> registerRows();

// The applet's profile: every table above plus the family profiles.
const AppletProfile& profile();

}  // namespace korv::monokromscan
