#include "generated/common/areatrigger/AreaDesignReadOut.h"
#include "generated/common/areatrigger/AreaEvents.h"
#include "generated/common/areatrigger/AreaTriggerRegisters.h"
#include "generated/common/persist/Persistence.h"
#include "generated/common/tree/TreeHook.h"
#include "generated/mosaikframe/CamSimProfile.h"
#include "generated/mosaikframe/DebugProfile.h"
#include "generated/mosaikframe/EnumTables.h"
#include "generated/mosaikframe/GeometryProfile.h"
#include "generated/mosaikframe/LutProfile.h"
#include "generated/mosaikframe/PersistTable.h"
#include "generated/mosaikframe/StatusProfile.h"
#include "generated/mosaikframe/Tables.h"
#include "generated/mosaikframe/TreeTable.h"
#include "generated/mosaikframe/TriggerProfile.h"

namespace korv::mosaikframe {

namespace {

// Registers the plain handlers use by key, beside the rows' own `reg` fields.
constexpr Reg plainHandlerRegisterKeys[] = {
    Reg::ImageSelectorFGIMGSELECTPERIODDivisor,
    Reg::ImageSelectorFGIMGSELECTPHASENumber,
};

// One set per handler family.
const std::span<const Reg> handlerRegisterSets[] = {
    plainHandlerRegisterKeys,     engine::kGeometryRegisters,
    engine::kBayerPhaseRegisters, areatrigger::kAreaTriggerRegisterKeys,
    lutHandlerRegisters,          statusHandlerRegisters,
};

const AppletProfile appletProfile{
    .appletName = "mosaikframe",
    .params = paramRows,
    .registers = registerRows,
    .enumTables = enumTables,
    .events = areatrigger::kAreaEventRows,
    .handlerRegisters = handlerRegisterSets,
    .areaTrigger = &areaTriggerProfile,
    .geometry = &geometryProfile,
    .cameraSimulator = &cameraSimulatorProfile,
    .lut = &lutProfile,
    .debug = &debugProfile,
    .status = &statusProfile,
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

}  // namespace korv::mosaikframe
