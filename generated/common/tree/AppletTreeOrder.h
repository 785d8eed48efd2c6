#pragma once

#include "generated/common/CxpTreeOrder.h"
#include "generated/common/ImageSelectorTreeOrder.h"
#include "generated/common/camsim/CameraSimulatorTreeOrder.h"
#include "generated/common/geometry/GeometryTreeOrder.h"
#include "generated/common/geometry/OutputFormatTreeOrder.h"
#include "generated/common/lut/ProcessingTreeOrder.h"
#include "generated/common/status/BufferStatusTreeOrder.h"
#include "generated/common/tree/MiscellaneousTreeOrder.h"
#include "generated/common/tree/TreeOrder.h"

namespace korv::engine {

// The creation order of every applet's fixed tree: the shared runs with the applet's trigger block
// after the geometry and its white balance and lookup-table items after the image selector.
template <typename Trigger, typename Tables>
constexpr auto appletTreeOrder(const Trigger& trigger, const Tables& whiteBalanceAndLut) {
    return joinTreeItems(coaXPressTreeOrder, geometryTreeOrder, trigger, bufferStatusTreeOrder,
                         imageSelectorTreeOrder, whiteBalanceAndLut, processingTreeOrder,
                         outputFormatTreeOrder, cameraSimulatorTreeOrder, miscellaneousTreeOrder);
}

}  // namespace korv::engine
