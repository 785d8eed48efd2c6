#pragma once

#include <span>

#include "generated/common/RegisterKeys.h"
#include "generated/common/camsim/CameraSimulatorProfile.h"
#include "generated/common/debug/DebugProfile.h"
#include "generated/common/geometry/GeometryProfile.h"
#include "generated/common/lut/LutProfile.h"
#include "generated/common/status/StatusProfile.h"

// What monokromscan states to the handler families: a line-scan image of up to 0x10000 pixels by
// 0x7FFFFF lines in steps of 8, Mono formats and 16-bit processing, one 16-bit gray lookup table
// without a switch, and the simulator, debug and status blocks of its 125 MHz design.
namespace korv::monokromscan {

inline constexpr std::uint32_t kWidthMin = 8;
inline constexpr std::uint32_t kXStep = 8;
inline constexpr double kGainMax = 65536.0;

extern const engine::GeometryProfile geometryProfile;
extern const engine::CameraSimulatorProfile& cameraSimulatorProfile;
extern const engine::LutProfile lutProfile;
extern const engine::DebugProfile& debugProfile;
extern const engine::StatusProfile& statusProfile;

// Every register the family handlers use by key, one set per family.
extern const std::span<const std::span<const engine::Reg>> handlerRegisterSets;

}  // namespace korv::monokromscan
