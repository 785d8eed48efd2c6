#include "designs/mosaikframe/DesignFiles.h"
#include "generated/common/WhiteBalanceTreeOrder.h"
#include "generated/common/areatrigger/AreaScanApplet.h"
#include "generated/common/areatrigger/AreaTriggerTreeOrder.h"
#include "generated/common/geometry/GeometryHandlers.h"
#include "generated/common/lut/LutTreeOrder.h"
#include "generated/common/tree/AppletTreeOrder.h"
#include "generated/mosaikframe/Tables.h"

namespace korv::mosaikframe {

void geometryStartValues(engine::ParameterEngine& engine) {
    geometry::startBayerPhase(engine);
}

const engine::AreaTriggerProfile areaTriggerProfile{
    .clock = areaTriggerClock,
    .designStartValues = geometryStartValues,
};

namespace {

constexpr AppletInfoValues kInfo{
    .description =
        "Captureset with support of StreamDMA technology, 14 bit image processing (per color "
        "component), white balancing and lookup table for one CoaXPress Bayer area scan camera "
        "with 1 port (12.5 Gbps) and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 "
        "(6.250 Gbps).",
    .capabilityTags =
        "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cxp,lag=1",
    .appletName = "mosaikframe",
    .buildStamp = buildStampAt("091258"),
    .firstDesignId = "6f1c2a3e-9b4d-4c7a-8e21-3d5f7a9b0c12",
    .secondDesignId = "a83e5d71-2c4f-4b9e-9d06-58e1f4c7b2a9",
    .answer350 = 0,
    .queueDepth = 10};

// The applet's own nodes, after the shared ones: a category (new, or `under` one made before), then
// its rows' ids; the first goes inside the braces.
constexpr auto kOwnTreeItems = listOf<TreeItem>({});

// The fixed tree in creation order: the shared runs with the Bayer white balance and three tables
// without a switch. Every node's attributes stand in its parameter row.
constexpr auto kTreeOrder = appletTreeOrder(
    areaTriggerTreeOrder, joinTreeItems(bayerWhiteBalanceTreeOrder, rgbLutTreeOrder), kOwnTreeItems);

// Its lists with the profiles they run with, and its design.
constexpr AppletTables kTables{lists, geometryProfile, lutProfile, cameraSimulatorProfile};
constexpr AppletDesign kDesign{kInfo, designs::mosaikframeIcon, designs::mosaikframeDesignImage};

}  // namespace

const AppletForm& form() {
    return areaScanForm<kTables, fixedTreeProfile<kTreeOrder, paramRows>, kDesign, areaTriggerProfile>();
}

}  // namespace korv::mosaikframe
