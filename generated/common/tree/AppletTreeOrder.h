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
// after the geometry, its white balance and lookup-table items after the image selector, and its own
// items last (each run of them opens with a category, new or `under` one made before).
template <typename Trigger, typename Tables, typename Own>
constexpr auto appletTreeOrder(const Trigger& trigger, const Tables& whiteBalanceAndLut, const Own& own) {
    return joinTreeItems(coaXPressTreeOrder, geometryTreeOrder, trigger, bufferStatusTreeOrder,
                         imageSelectorTreeOrder, whiteBalanceAndLut, processingTreeOrder,
                         outputFormatTreeOrder, cameraSimulatorTreeOrder, miscellaneousTreeOrder, own);
}

}  // namespace korv::engine
