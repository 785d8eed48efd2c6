#pragma once

#include <cstddef>

#include "generated/common/ParamRow.h"

// The parameters of the line-scan trigger and I/O block, one contiguous run of an applet's catalogue.
namespace korv::linescan {

inline constexpr std::size_t kLineScanTriggerParamCount = 72;

extern const engine::ParamRow lineScanTriggerParams[kLineScanTriggerParamCount];

}  // namespace korv::linescan
