#include "designs/trikromscan/TrikromscanDesign.h"
#include "generated/common/camsim/CameraSimulatorProfile.h"
#include "generated/common/status/StatusProfile.h"
#include "generated/linescan/LineScanApplet.h"
#include "generated/linescan/LineScanFamilies.h"
#include "generated/linescan/LineScanRegisters.h"
#include "generated/trikromscan/EnumTables.h"
#include "generated/trikromscan/Tables.h"
#include "generated/trikromscan/TreeTable.h"

namespace korv::trikromscan {

namespace {

constexpr AppletInfoValues kInfo{
    .description =
        "Captureset with support of StreamDMA technology, 16 bit image processing (per color "
        "component), white balancing and lookup table(up to 14 Bit) for one CoaXPress RGB line "
        "scan camera with 1 port (25 Gbps) and supported transfer speed of CXP-1 (1.250 Gbps) to "
        "CXP-6 (6.250 Gbps).",
    .category = "Capturesets:Line",
    .capabilityTags =
        "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cxp,lag=1",
    .appletName = "trikromscan",
    .version = "2.1.2.5",
    .buildStamp = "2.1.2.5.20180718.091617",
    .firstDesignId = "3b7e9c40-5d21-4f8a-b6c3-0e94d2a17f58",
    .secondDesignId = "c50d1e86-7a3b-49f2-8e15-a2f6b8c90d34",
    .answer350 = 1,
    .queueDepth = 10,
    .answerB00 = 0};

constexpr auto kInfoRows = appletInfoRows(kInfo);

// The registers of the colour processing: white balance and the lookup-table switch.
constexpr Reg kColourHandlerRegisters[] = {
    Reg::WhiteBalanceWhiteRedCoefficient,
    Reg::WhiteBalanceWhiteBlueCoefficient,
    Reg::WhiteBalanceWhiteGreenCoefficient,
    Reg::LookupTableEnableLUTValue,
};

const std::span<const Reg> kHandlerRegisterSets[] = {
    linescan::kLineScanPlainHandlerRegisters,
    linescan::kLineScanGeometryHandlerRegisters,
    kColourHandlerRegisters,
    kRgbLutRegisters,
    kAreaStatusRegisters,
    linescan::kLineScanRegisterKeys,
};

}  // namespace

const AppletForm& form() {
    static const AppletForm applet = linescan::lineScanApplet(
        {paramRows, registerRows(), enumTables, kHandlerRegisterSets, treeProfile, geometryProfile,
         lutProfile, kCameraSimulator125MHz},
        {kInfo.appletName, kInfoRows, designs::trikromscanIcon, designs::trikromscanDesignImage});
    return applet;
}

const AppletProfile& profile() {
    return form().profile;
}

}  // namespace korv::trikromscan
