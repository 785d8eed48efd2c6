#pragma once

#include "generated/common/RowAssembly.h"
#include "generated/common/camsim/CameraSimulatorBlock.h"
#include "generated/common/geometry/GeometryBlock.h"
#include "generated/linescan/LineScanGeometry.h"

// The shared geometry and simulator blocks as both line-scan applets carry them.
namespace korv::linescan {

// A line-scan image counts lines: the y offset's node reaches 0x7FFFFE.
constexpr auto lineScanGeometryBlock(const engine::GeometryProfile& profile) {
    return engine::patchRow(engine::geometryBlock(profile), sdk::FG_YOFFSET,
                            [](engine::ParamRow& row) { row.tree.intMax = 0x7FFFFE; });
}

// The simulator starts in line-rate mode, as a line camera runs.
constexpr auto lineScanCameraSimulatorBlock(const engine::CameraSimulatorProfile& profile) {
    return engine::patchRow(engine::cameraSimulatorBlock(profile), sdk::FG_CAMERASIMULATOR_SELECT_MODE,
                            [](engine::ParamRow& row) { row.start.i = 1; });
}

}  // namespace korv::linescan
