#include "generated/mosaikframe/TreeTable.h"

#include "generated/common/ImageSelectorTreeOrder.h"
#include "generated/common/areatrigger/AreaTriggerTreeOrder.h"
#include "generated/common/camsim/CameraSimulatorTreeOrder.h"
#include "generated/common/geometry/GeometryTreeOrder.h"
#include "generated/common/geometry/OutputFormatTreeOrder.h"
#include "generated/common/lut/ProcessingTreeOrder.h"
#include "generated/common/status/BufferStatusTreeOrder.h"
#include "generated/common/tree/MiscellaneousTreeOrder.h"
#include "generated/common/tree/TreeOrder.h"
#include "generated/mosaikframe/Tables.h"

namespace korv::mosaikframe {

using namespace korv::engine;

namespace {

// The applet's own categories; the shared ones come from their families' tree-order blocks.
// clang-format off
constexpr TreeItem kCoaXPressItems[] = {
    {.category = "CoaXPress"},
    {.id = sdk::FG_PIXELFORMAT},
    {.id = sdk::FG_CXP_TRIGGER_PACKET_MODE},
};
constexpr TreeItem kWhiteBalanceAndLutItems[] = {
    {.category = "White Balance"},
    {.id = sdk::FG_SCALINGFACTOR_GREEN},
    {.id = sdk::FG_SCALINGFACTOR_RED},
    {.id = sdk::FG_SCALINGFACTOR_BLUE},
    {.category = "Lookup Table"},
    {.category = "Lookup Table / Applet Properties"},
    {.id = sdk::FG_LUT_IMPLEMENTATION_TYPE},
    {.id = sdk::FG_LUT_IN_BITS},
    {.id = sdk::FG_LUT_OUT_BITS},
    {.under = "Lookup Table"},
    {.id = sdk::FG_LUT_TYPE},
    {.id = sdk::FG_LUT_VALUE_RED},
    {.id = sdk::FG_LUT_VALUE_GREEN},
    {.id = sdk::FG_LUT_VALUE_BLUE},
    {.id = sdk::FG_LUT_CUSTOM_FILE},
    {.id = sdk::FG_LUT_SAVE_FILE},
};
// clang-format on

// The fixed tree in creation order; every node's attributes stand in its parameter row.
constexpr auto kTreeOrder = joinTreeItems(
    kCoaXPressItems, engine::geometryTreeOrder, engine::areaTriggerTreeOrder, engine::bufferStatusTreeOrder,
    engine::imageSelectorTreeOrder, kWhiteBalanceAndLutItems, engine::processingTreeOrder,
    engine::outputFormatTreeOrder, engine::cameraSimulatorTreeOrder, engine::miscellaneousTreeOrder);

constexpr auto kRows = treeRows<treeNodeCount(kTreeOrder)>(kTreeOrder, paramRows);
static_assert(kRows.size() == 30 + 154);

}  // namespace

const TreeProfile treeProfile{.fixedPart = kRows};

}  // namespace korv::mosaikframe
