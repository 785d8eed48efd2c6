#pragma once

#include <cstddef>
#include <span>

#include "generated/common/AppletForm.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/monokromscan/ParamTable.h"

// The constant tables of monokromscan.
namespace korv::monokromscan {

using namespace korv::engine;

inline constexpr size_t kRegisterCount = 128;

// The design registers in resolution order, the line-scan block's runs spliced in.
std::span<const RegisterRow> registerRows();

// The applet: its tables above, its design and Info answers, and its family's steps.
const AppletForm& form();
const AppletProfile& profile();

}  // namespace korv::monokromscan
