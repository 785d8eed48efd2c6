#include "designs/monokromscan/DesignFiles.h"
#include "generated/common/lut/LutTreeOrder.h"
#include "generated/common/tree/AppletTreeOrder.h"
#include "generated/linescan/LineScanApplet.h"
#include "generated/linescan/LineScanTreeOrder.h"
#include "generated/monokromscan/Tables.h"

namespace korv::monokromscan {

namespace {

constexpr AppletInfoValues kInfo{
    .description =
        "Captureset with support of StreamDMA technology, 16 bit image processing, lookup table for "
        "one CoaXPress Gray line scan camera with 1 port (25 Gbps) and supported transfer speed of "
        "CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).",
    .capabilityTags =
        "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cxp,lag=1",
    .appletName = "monokromscan",
    .buildStamp = buildStampAt("091531"),
    .firstDesignId = "8e2f4a17-c3d5-4b96-a071-5d9e3c28b4f1",
    .secondDesignId = "f19b6c03-2e84-47da-9c5b-73a0d8e16c25",
    .answer350 = 0,
    .queueDepth = 9};

// The applet's own nodes, after the shared ones: a category (new, or `under` one made before), then
// its rows' ids; the first goes inside the braces.
constexpr auto kOwnTreeItems = listOf<TreeItem>({});

// The fixed tree in creation order: the shared runs with the line-scan block and one gray table.
// Every node's attributes stand in its parameter row.
constexpr auto kTreeOrder =
    appletTreeOrder(linescan::lineScanTriggerTreeOrder, grayLutTreeOrder, kOwnTreeItems);

// Its lists with the profiles they run with, and its design.
constexpr AppletTables kTables{lists, geometryProfile, kGrayLutProfile, cameraSimulatorProfile};
constexpr AppletDesign kDesign{kInfo, designs::monokromscanIcon, designs::monokromscanDesignImage};

}  // namespace

const AppletForm& form() {
    return linescan::lineScanForm<kTables, fixedTreeProfile<kTreeOrder, paramRows>, kDesign>();
}

}  // namespace korv::monokromscan
