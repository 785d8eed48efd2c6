#pragma once

#include "generated/common/RegisterRow.h"
#include "generated/common/camsim/CameraSimulatorRegisterRows.h"
#include "generated/common/geometry/GeometryRegisterRows.h"
#include "generated/common/geometry/OutputFormatRegisterRows.h"

namespace korv::linescan {

// The buffer registers of the line-scan designs, which they resolve first: the buffer without a y
// offset (the image trigger carries it), the output shift and the camera simulator sizes.
inline constexpr auto lineScanBufferRegisters =
    engine::joinRegisterKeys(engine::bufferRegionRegisterRows, engine::bufferMemoryRegisterRows,
                             engine::dynamicShiftRegisterRows, engine::cameraSimulatorSizeRegisterRows);

}  // namespace korv::linescan
