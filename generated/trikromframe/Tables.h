#pragma once

#include <array>
#include <cstddef>

#include "generated/common/AppletForm.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/trikromframe/ParamTable.h"

// The constant tables of trikromframe.
namespace korv::trikromframe {

using namespace korv::engine;

inline constexpr size_t kRegisterCount = 152;

extern const std::array<RegisterRow, kRegisterCount> registerRows;

// The applet: its tables above, its design and Info answers, and its family's steps.
const AppletForm& form();
const AppletProfile& profile();

}  // namespace korv::trikromframe
