#pragma once

#include "generated/common/CxpRegisterRows.h"
#include "generated/common/ImageSelectorRegisterRows.h"
#include "generated/common/RegisterRow.h"
#include "generated/common/camsim/CameraSimulatorRegisterRows.h"
#include "generated/common/geometry/GeometryRegisterRows.h"
#include "generated/common/geometry/OutputFormatRegisterRows.h"
#include "generated/common/status/AppletStatusRegisterRows.h"
#include "generated/common/status/BufferStatusRegisterRows.h"

namespace korv::engine {

// The registers the area designs resolve first: the image buffer, the output shift and the camera
// simulator sizes.
inline constexpr auto areaBufferRegisterRows =
    joinRegisterKeys(geometryRegisterRows, dynamicShiftRegisterRows, cameraSimulatorSizeRegisterRows);

// The registers every design resolves in one run after its processing registers: applet properties,
// board status, camera link, buffer status, output format, simulator controls and image selector.
inline constexpr auto appletPropertyRegisterRows =
    joinRegisterKeys(appletStatusRegisterRows, cxpRegisterRows, bufferStatusRegisterRows,
                     outputFormatRegisterRows, cameraSimulatorRegisterRows, imageSelectorRegisterRows);

}  // namespace korv::engine
