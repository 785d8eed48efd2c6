#pragma once

#include <span>

#include "generated/common/RegisterKeys.h"

namespace korv::areatrigger {

// Every design register the area-trigger handlers and the read-out access: an applet that serves
// them must have each in its register list.
std::span<const engine::Reg> areaTriggerRegisterKeys();

}  // namespace korv::areatrigger
