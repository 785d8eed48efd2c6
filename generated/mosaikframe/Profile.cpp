/*
 * Gathers mosaikframe's tables, family profiles, handler register sets and the shared read-out and
 * persistence steps into one applet profile that profile() returns. The trigger profile adds the
 * Bayer phase start value to the design read-out. The persistence profile adopts the loaded
 * simulator frame rate after the first load phase.
 */
#include "generated/mosaikframe/Profile.h"

#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/areatrigger/AreaDesignReadOut.h"
#include "generated/common/areatrigger/AreaEvents.h"
#include "generated/common/areatrigger/AreaTriggerRegisters.h"
#include "generated/common/camsim/CameraSimulatorHandlers.h"
#include "generated/common/debug/DebugProfile.h"
#include "generated/common/geometry/GeometryHandlers.h"
#include "generated/common/persist/PersistProfile.h"
#include "generated/common/persist/Persistence.h"
#include "generated/common/status/StatusProfile.h"
#include "generated/common/tree/TreeHook.h"
#include "generated/mosaikframe/EnumTables.h"
#include "generated/mosaikframe/Tables.h"
#include "generated/mosaikframe/TreeTable.h"

namespace korv::mosaikframe {

// The only start value mosaikframe adds to the shared steps.
void geometryStartValues(engine::ParameterEngine& engine) {
    geometry::startBayerPhase(engine);
}

// Pairs the 125 MHz trigger clock with geometryStartValues, so the design read-out sets the Bayer
// phase for this applet.
const engine::AreaTriggerProfile areaTriggerProfile{
    .clock = areaTriggerClock,
    .designStartValues = geometryStartValues,
};

namespace {

// One set per handler family.
const std::span<const Reg> handlerRegisterSets[] = {
    engine::kImageSelectorRegisters,       engine::kGeometryRegisters, engine::kBayerPhaseRegisters,
    areatrigger::kAreaTriggerRegisterKeys, engine::kRgbLutRegisters,   engine::kAreaStatusRegisters,
};

// The select-mode setter keeps the simulator's frame rate in force: the loaded one becomes it first.
const PersistProfile persistProfile{.afterLoadPhase1 = camsim::adoptLoadedFrameRate};

// Debug and status point straight at the shared process-zero and area profiles. Defaults, loading
// and saving use the shared persist steps, and design information comes from the area-trigger
// read-out. Every pointer refers to a namespace-scope constant.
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
    .debug = &engine::kProcessZeroDebugProfile,
    .status = &engine::kAreaStatusProfile,
    .tree = &treeProfile,
    .persist = &persistProfile,
    .initParameterInfo = korv::engine::initParameterInfo,
    .readDesignInfo = areatrigger::readDesignInfo,
    .applyDefaults = persist::applyDefaults,
    .loadParameters = persist::loadParameters,
    .saveParameters = persist::saveParameters,
};

}  // namespace

// Returns a reference to the single namespace-scope profile, which is valid for the whole program.
const AppletProfile& profile() {
    return appletProfile;
}

}  // namespace korv::mosaikframe
