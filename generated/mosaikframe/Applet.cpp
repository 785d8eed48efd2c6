#include "designs/mosaikframe/MosaikframeDesign.h"
#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/areatrigger/AreaScanApplet.h"
#include "generated/common/areatrigger/AreaTriggerRegisters.h"
#include "generated/common/geometry/GeometryHandlers.h"
#include "generated/common/status/StatusProfile.h"
#include "generated/mosaikframe/EnumTables.h"
#include "generated/mosaikframe/Tables.h"
#include "generated/mosaikframe/TreeTable.h"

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
    .category = "Capturesets:Area",
    .capabilityTags =
        "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cxp,lag=1",
    .appletName = "mosaikframe",
    .version = "2.1.2.5",
    .buildStamp = "2.1.2.5.20180718.091258",
    .firstDesignId = "6f1c2a3e-9b4d-4c7a-8e21-3d5f7a9b0c12",
    .secondDesignId = "a83e5d71-2c4f-4b9e-9d06-58e1f4c7b2a9",
    .answer350 = 0,
    .queueDepth = 10};

constexpr auto kInfoRows = appletInfoRows(kInfo);

// One set per handler family.
const std::span<const Reg> kHandlerRegisterSets[] = {
    kImageSelectorRegisters, kGeometryRegisters,
    kBayerPhaseRegisters,    areatrigger::kAreaTriggerRegisterKeys,
    kRgbLutRegisters,        kAreaStatusRegisters,
};

}  // namespace

const AppletForm& form() {
    static const AppletForm applet = areaScanApplet(
        {paramRows, registerRows, enumTables, kHandlerRegisterSets, treeProfile, geometryProfile, lutProfile,
         cameraSimulatorProfile},
        {kInfo.appletName, kInfoRows, designs::mosaikframeIcon, designs::mosaikframeDesignImage},
        areaTriggerProfile);
    return applet;
}

const AppletProfile& profile() {
    return form().profile;
}

}  // namespace korv::mosaikframe
