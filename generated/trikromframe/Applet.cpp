#include "designs/trikromframe/DesignFiles.h"
#include "generated/common/WhiteBalanceTreeOrder.h"
#include "generated/common/areatrigger/AreaScanApplet.h"
#include "generated/common/areatrigger/AreaTriggerTreeOrder.h"
#include "generated/common/lut/LutTreeOrder.h"
#include "generated/common/tree/AppletTreeOrder.h"
#include "generated/trikromframe/Tables.h"

namespace korv::trikromframe {

namespace {

constexpr AppletInfoValues kInfo{
    .description =
        "Captureset with support of StreamDMA technology, 16 bit image processing (per color "
        "component), white balancing and lookup table(up to 14 Bit) for one CoaXPress RGB area "
        "scan camera with 1 port (25 Gbps) and supported transfer speed of CXP-1 (1.250 Gbps) to "
        "CXP-6 (6.250 Gbps).",
    .capabilityTags =
        "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cxp,lag=1",
    .appletName = "trikromframe",
    .buildStamp = buildStampAt("091439"),
    .firstDesignId = "8b8143bb-a71b-402d-a17b-8a45e31d9f3f",
    .secondDesignId = "e8b7b48d-a5ec-4504-9289-512f33eb7415",
    .answer350 = 1,
    .queueDepth = 10};

// The applet's own nodes, after the shared ones: a category (new, or `under` one made before), then
// its rows' ids; the first goes inside the braces.
constexpr auto kOwnTreeItems = listOf<TreeItem>({});

// The fixed tree in creation order: the shared runs with the RGB white balance and three tables
// behind the switch. Every node's attributes stand in its parameter row.
constexpr auto kTreeOrder = appletTreeOrder(
    areaTriggerTreeOrder, joinTreeItems(rgbWhiteBalanceTreeOrder, switchedRgbLutTreeOrder), kOwnTreeItems);

// The shared read-out starts the camera simulator; the design has nothing else to start.
constexpr AreaTriggerProfile kAreaTrigger{.clock = areaTriggerClock};

// Its lists with the profiles they run with, and its design.
constexpr AppletTables kTables{lists, geometryProfile, kSwitchedRgbLutProfile, cameraSimulatorProfile};
constexpr AppletDesign kDesign{kInfo, designs::trikromframeIcon, designs::trikromframeDesignImage};

}  // namespace

const AppletForm& form() {
    return areaScanForm<kTables, fixedTreeProfile<kTreeOrder, paramRows>, kDesign, kAreaTrigger>();
}

}  // namespace korv::trikromframe
