#pragma once

#include <array>
#include <cstddef>

#include "generated/common/AppletForm.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/mosaikframe/ParamTable.h"

// The constant tables of mosaikframe.
namespace korv::mosaikframe {

using namespace korv::engine;

inline constexpr size_t kRegisterCount = 153;

extern const std::array<RegisterRow, kRegisterCount> registerRows;

// The applet: its tables above, its design and Info answers, and its family's steps.
const AppletForm& form();
const AppletProfile& profile();

}  // namespace korv::mosaikframe
