#include "designs/trikromscan/DesignFiles.h"
#include "generated/common/WhiteBalanceTreeOrder.h"
#include "generated/common/lut/LutTreeOrder.h"
#include "generated/common/tree/AppletTreeOrder.h"
#include "generated/linescan/LineScanApplet.h"
#include "generated/linescan/LineScanTreeOrder.h"
#include "generated/trikromscan/Tables.h"

namespace korv::trikromscan {

namespace {

constexpr AppletInfoValues kInfo{
    .description =
        "Captureset with support of StreamDMA technology, 16 bit image processing (per color "
        "component), white balancing and lookup table(up to 14 Bit) for one CoaXPress RGB line "
        "scan camera with 1 port (25 Gbps) and supported transfer speed of CXP-1 (1.250 Gbps) to "
        "CXP-6 (6.250 Gbps).",
    .capabilityTags =
        "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cxp,lag=1",
    .appletName = "trikromscan",
    .buildStamp = buildStampAt("091617"),
    .firstDesignId = "3b7e9c40-5d21-4f8a-b6c3-0e94d2a17f58",
    .secondDesignId = "c50d1e86-7a3b-49f2-8e15-a2f6b8c90d34",
    .answer350 = 1,
    .queueDepth = 10};

// The applet's own nodes, after the shared ones: a category (new, or `under` one made before), then
// its rows' ids; the first goes inside the braces.
constexpr auto kOwnTreeItems = listOf<TreeItem>({});

// The fixed tree in creation order: the shared runs with the line-scan block, the RGB white balance
// and three tables behind the switch. Every node's attributes stand in its parameter row.
constexpr auto kTreeOrder =
    appletTreeOrder(linescan::lineScanTriggerTreeOrder,
                    joinTreeItems(rgbWhiteBalanceTreeOrder, switchedRgbLutTreeOrder), kOwnTreeItems);

// Its lists with the profiles they run with, and its design.
constexpr AppletTables kTables{lists, geometryProfile, kSwitchedRgbLutProfile, cameraSimulatorProfile};
constexpr AppletDesign kDesign{kInfo, designs::trikromscanIcon, designs::trikromscanDesignImage};

}  // namespace

const AppletForm& form() {
    return linescan::lineScanForm<kTables, fixedTreeProfile<kTreeOrder, paramRows>, kDesign>();
}

}  // namespace korv::trikromscan
