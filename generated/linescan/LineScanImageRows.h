#pragma once

#include "generated/common/RowAssembly.h"
#include "generated/common/camsim/CameraSimulatorBlock.h"

// The shared simulator block as both line-scan applets carry it.
namespace korv::linescan {

// The simulator starts in line-rate mode, as a line camera runs.
constexpr auto lineScanCameraSimulatorBlock(const engine::CameraSimulatorProfile& profile) {
    return engine::patchRow<sdk::FG_CAMERASIMULATOR_SELECT_MODE>(
        engine::cameraSimulatorBlock(profile), [](engine::ParamRow& row) { row.start.i = 1; });
}

}  // namespace korv::linescan
