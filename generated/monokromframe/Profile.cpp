#include "generated/common/areatrigger/AreaTriggerEvents.h"
#include "generated/common/areatrigger/AreaTriggerRegisters.h"
#include "generated/common/areatrigger/DesignReadOut.h"
#include "generated/common/debug/ProcessZeroDebug.h"
#include "generated/common/geometry/GeometryRegisters.h"
#include "generated/common/lut/GrayLut.h"
#include "generated/common/persist/Persistence.h"
#include "generated/common/status/SingleCameraStatus.h"
#include "generated/common/tree/TreeHook.h"
#include "generated/monokromframe/CamSimProfile.h"
#include "generated/monokromframe/EnumTables.h"
#include "generated/monokromframe/GeometryProfile.h"
#include "generated/monokromframe/LutProfile.h"
#include "generated/monokromframe/PersistTable.h"
#include "generated/monokromframe/Tables.h"
#include "generated/monokromframe/TreeTable.h"
#include "generated/monokromframe/TriggerProfile.h"

namespace korv::monokromframe {

namespace {

// Registers the plain handlers use by key, beside the rows' own `reg` fields.
constexpr Reg plainHandlerRegisterKeys[] = {
    Reg::ImageSelectorFGIMGSELECTPERIODDivisor,
    Reg::ImageSelectorFGIMGSELECTPHASENumber,
};

// One set per handler family.
const std::span<const Reg> handlerRegisterSets[] = {
    plainHandlerRegisterKeys,  geometry::kGeometryRegisterKeys,     areatrigger::kAreaTriggerRegisterKeys,
    lut::kGrayLutRegisterKeys, status::singleCameraStatusRegisters,
};

const AppletProfile appletProfile{
    .appletName = "monokromframe",
    .params = paramRows,
    .registers = registerRows,
    .enumTables = enumTables,
    .events = areatrigger::kAreaEventRows,
    .handlerRegisters = handlerRegisterSets,
    .areaTrigger = &areaTriggerProfile,
    .geometry = &geometryProfile,
    .cameraSimulator = &cameraSimulatorProfile,
    .lut = &lutProfile,
    .debug = &debug::processZeroDebugProfile,
    .status = &status::singleCameraStatusProfile,
    .tree = &treeProfile,
    // `.info` stays empty: Info answers through the applet definition and needs no instance.
    .persist = &persistProfile,
    .initParameterInfo = korv::engine::initParameterInfo,
    .readDesignInfo = areatrigger::readDesignInfo,
    .applyDefaults = persist::applyDefaults,
    .loadParameters = persist::loadParameters,
    .saveParameters = persist::saveParameters,
};

}  // namespace

const AppletProfile& profile() {
    return appletProfile;
}

}  // namespace korv::monokromframe
