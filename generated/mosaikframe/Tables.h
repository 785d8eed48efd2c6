#pragma once

#include <cstddef>

#include "generated/common/AppletProfile.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"

// The constant tables of mosaikframe, one file per table.
namespace korv::mosaikframe {

using namespace korv::engine;

inline constexpr size_t kCatalogueSize = 161;
inline constexpr size_t kParamRowCount = kCatalogueSize + 1;  // FG_PARAM_DESCR is answered, not catalogued
inline constexpr size_t kRegisterCount = 153;

extern const ParamRow paramRows[kParamRowCount];
extern const RegisterRow registerRows[kRegisterCount];

// The applet's profile: every table above plus the family profiles.
const AppletProfile& profile();

}  // namespace korv::mosaikframe
