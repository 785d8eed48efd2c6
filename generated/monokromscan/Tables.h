#pragma once

#include <cstddef>
#include <span>

#include "generated/common/AppletProfile.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/monokromscan/ParamTable.h"

// The constant tables of monokromscan.
namespace korv::monokromscan {

using namespace korv::engine;

inline constexpr size_t kParamRowCount = paramRows.size();
inline constexpr size_t kCatalogueSize = engine::cataloguedCount(paramRows);
inline constexpr size_t kRegisterCount = 128;

// The design registers in resolution order, the line-scan block's runs spliced in.
std::span<const RegisterRow> registerRows();

// The applet's profile: every table above plus the family profiles.
const AppletProfile& profile();

}  // namespace korv::monokromscan
