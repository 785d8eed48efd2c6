#include "designs/monokromframe/MonokromframeDesign.h"
#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/areatrigger/AreaScanApplet.h"
#include "generated/common/areatrigger/AreaTriggerRegisters.h"
#include "generated/common/camsim/CameraSimulatorProfile.h"
#include "generated/common/status/StatusProfile.h"
#include "generated/monokromframe/EnumTables.h"
#include "generated/monokromframe/Tables.h"
#include "generated/monokromframe/TreeTable.h"

namespace korv::monokromframe {

namespace {

constexpr AppletInfoValues kInfo{
    .description =
        "Captureset with support of StreamDMA technology, 16 bit image processing, lookup table "
        "for one CoaXPress Gray area scan camera with 1 port (12.5 Gbps) and supported transfer "
        "speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).",
    .category = "Capturesets:Area",
    .capabilityTags =
        "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cxp,lag=1",
    .appletName = "monokromframe",
    .version = "2.1.2.5",
    .buildStamp = "2.1.2.5.20180718.091349",
    .firstDesignId = "f451d625-3763-4026-be96-5ed937e164fc",
    .secondDesignId = "29187173-2e95-4d4c-a586-887e6fb1210e",
    .answer350 = 0,
    .queueDepth = 9};

constexpr auto kInfoRows = appletInfoRows(kInfo);

const std::span<const Reg> kHandlerRegisterSets[] = {
    kImageSelectorRegisters, kGeometryRegisters,   areatrigger::kAreaTriggerRegisterKeys,
    kGrayLutRegisters,       kAreaStatusRegisters,
};

// The shared read-out starts the camera simulator; the design has no Bayer phase to start.
constexpr AreaTriggerProfile kAreaTrigger{.clock = areatrigger::kTriggerClock160MHz};

}  // namespace

const AppletForm& form() {
    static const AppletForm applet = areaScanApplet(
        {paramRows, registerRows, enumTables, kHandlerRegisterSets, treeProfile, geometryProfile, lutProfile,
         kCameraSimulator160MHz},
        {kInfo.appletName, kInfoRows, designs::monokromframeIcon, designs::monokromframeDesignImage},
        kAreaTrigger);
    return applet;
}

const AppletProfile& profile() {
    return form().profile;
}

}  // namespace korv::monokromframe
