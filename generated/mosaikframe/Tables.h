#pragma once

#include <array>
#include <cstddef>

#include "generated/common/AppletProfile.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/mosaikframe/ParamTable.h"

// The constant tables of mosaikframe.
namespace korv::mosaikframe {

using namespace korv::engine;

inline constexpr size_t kParamRowCount = paramRows.size();
inline constexpr size_t kCatalogueSize = engine::cataloguedCount(paramRows);
inline constexpr size_t kRegisterCount = 153;

extern const std::array<RegisterRow, kRegisterCount> registerRows;

// The applet's profile: every table above plus the family profiles.
const AppletProfile& profile();

}  // namespace korv::mosaikframe
