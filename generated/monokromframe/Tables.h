#pragma once

#include <array>
#include <cstddef>

#include "generated/common/AppletForm.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/monokromframe/ParamTable.h"

// The constant tables of monokromframe.
namespace korv::monokromframe {

using namespace korv::engine;

inline constexpr size_t kRegisterCount = 146;

extern const std::array<RegisterRow, kRegisterCount> registerRows;

// The applet: its tables above, its design and Info answers, and its family's steps.
const AppletForm& form();
const AppletProfile& profile();

}  // namespace korv::monokromframe
