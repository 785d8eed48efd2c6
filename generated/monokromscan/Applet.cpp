#include "designs/monokromscan/MonokromscanDesign.h"
#include "generated/common/camsim/CameraSimulatorProfile.h"
#include "generated/common/status/StatusProfile.h"
#include "generated/linescan/LineScanApplet.h"
#include "generated/linescan/LineScanFamilies.h"
#include "generated/linescan/LineScanRegisters.h"
#include "generated/monokromscan/EnumTables.h"
#include "generated/monokromscan/Tables.h"
#include "generated/monokromscan/TreeTable.h"

namespace korv::monokromscan {

namespace {

constexpr AppletInfoValues kInfo{
    .description =
        "Captureset with support of StreamDMA technology, 16 bit image processing, lookup table for "
        "one CoaXPress Gray line scan camera with 1 port (25 Gbps) and supported transfer speed of "
        "CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).",
    .category = "Capturesets:Line",
    .capabilityTags =
        "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cxp,lag=1",
    .appletName = "monokromscan",
    .version = "2.1.2.5",
    .buildStamp = "2.1.2.5.20180718.091531",
    .firstDesignId = "8e2f4a17-c3d5-4b96-a071-5d9e3c28b4f1",
    .secondDesignId = "f19b6c03-2e84-47da-9c5b-73a0d8e16c25",
    .answer350 = 0,
    .queueDepth = 9,
    .answerB00 = 0};

constexpr auto kInfoRows = appletInfoRows(kInfo);

const std::span<const Reg> kHandlerRegisterSets[] = {
    linescan::kLineScanPlainHandlerRegisters,
    linescan::kLineScanGeometryHandlerRegisters,
    kGrayLutRegisters,
    kAreaStatusRegisters,
    linescan::kLineScanRegisterKeys,
};

}  // namespace

const AppletForm& form() {
    static const AppletForm applet = linescan::lineScanApplet(
        {paramRows, registerRows(), enumTables, kHandlerRegisterSets, treeProfile, geometryProfile,
         lutProfile, kCameraSimulator125MHz},
        {kInfo.appletName, kInfoRows, designs::monokromscanIcon, designs::monokromscanDesignImage});
    return applet;
}

const AppletProfile& profile() {
    return form().profile;
}

}  // namespace korv::monokromscan
