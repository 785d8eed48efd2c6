#pragma once

#include "generated/common/SdkParameterIds.h"
#include "generated/common/tree/TreeOrder.h"

namespace korv::engine {

// The camera simulator.
// clang-format off
inline constexpr TreeItem cameraSimulatorTreeOrder[] = {
    {.category = "Camera Simulator"},
    {.id = sdk::FG_CAMERASIMULATOR_ENABLE},
    {.id = sdk::FG_CAMERASIMULATOR_WIDTH},
    {.id = sdk::FG_CAMERASIMULATOR_LINE_GAP},
    {.id = sdk::FG_CAMERASIMULATOR_HEIGHT},
    {.id = sdk::FG_CAMERASIMULATOR_FRAME_GAP},
    {.id = sdk::FG_CAMERASIMULATOR_PATTERN},
    {.id = sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET},
    {.id = sdk::FG_CAMERASIMULATOR_ROLL},
    {.id = sdk::FG_CAMERASIMULATOR_SELECT_MODE},
    {.id = sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY},
    {.id = sdk::FG_CAMERASIMULATOR_LINERATE},
    {.id = sdk::FG_CAMERASIMULATOR_FRAMERATE},
    {.id = sdk::FG_CAMERASIMULATOR_TRIGGER_MODE},
    {.id = sdk::FG_CAMERASIMULATOR_ACTIVE},
    {.id = sdk::FG_CAMERASIMULATOR_PASSIVE},
};
// clang-format on

}  // namespace korv::engine
