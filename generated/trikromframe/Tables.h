#pragma once

#include <array>
#include <cstddef>

#include "generated/common/AppletProfile.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/trikromframe/ParamTable.h"

// The constant tables of trikromframe.
namespace korv::trikromframe {

using namespace korv::engine;

inline constexpr size_t kParamRowCount = paramRows.size();
inline constexpr size_t kCatalogueSize = engine::cataloguedCount(paramRows);
inline constexpr size_t kRegisterCount = 152;

extern const std::array<RegisterRow, kRegisterCount> registerRows;

// The applet's profile: every table above plus the family profiles.
const AppletProfile& profile();

}  // namespace korv::trikromframe
