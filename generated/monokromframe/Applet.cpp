#include "designs/monokromframe/DesignFiles.h"
#include "generated/common/areatrigger/AreaScanApplet.h"
#include "generated/common/areatrigger/AreaTriggerTreeOrder.h"
#include "generated/common/lut/LutTreeOrder.h"
#include "generated/common/tree/AppletTreeOrder.h"
#include "generated/monokromframe/Tables.h"

namespace korv::monokromframe {

namespace {

constexpr AppletInfoValues kInfo{
    .description =
        "Captureset with support of StreamDMA technology, 16 bit image processing, lookup table "
        "for one CoaXPress Gray area scan camera with 1 port (12.5 Gbps) and supported transfer "
        "speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).",
    .capabilityTags =
        "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cxp,lag=1",
    .appletName = "monokromframe",
    .buildStamp = buildStampAt("091349"),
    .firstDesignId = "f451d625-3763-4026-be96-5ed937e164fc",
    .secondDesignId = "29187173-2e95-4d4c-a586-887e6fb1210e",
    .answer350 = 0,
    .queueDepth = 9};

// The applet's own nodes, after the shared ones: a category (new, or `under` one made before), then
// its rows' ids; the first goes inside the braces.
constexpr auto kOwnTreeItems = listOf<TreeItem>({});

// The fixed tree in creation order: the shared runs with one gray table. Every node's attributes
// stand in its parameter row.
constexpr auto kTreeOrder = appletTreeOrder(areaTriggerTreeOrder, grayLutTreeOrder, kOwnTreeItems);

// The shared read-out starts the camera simulator; the design has no Bayer phase to start.
constexpr AreaTriggerProfile kAreaTrigger{.clock = areaTriggerClock};

// Its lists with the profiles they run with, and its design.
constexpr AppletTables kTables{lists, geometryProfile, kGrayLutProfile, cameraSimulatorProfile};
constexpr AppletDesign kDesign{kInfo, designs::monokromframeIcon, designs::monokromframeDesignImage};

}  // namespace

const AppletForm& form() {
    return areaScanForm<kTables, fixedTreeProfile<kTreeOrder, paramRows>, kDesign, kAreaTrigger>();
}

}  // namespace korv::monokromframe
