/*
 * Assembles monokromframe's one AppletProfile from its parameter, register and enumeration tables,
 * the register sets of each handler family, and the geometry, simulator, LUT, debug, status, tree
 * and persistence profiles, along with the engine steps for parameter info, design read-out,
 * defaults, load and save. The persistence profile runs camsim::adoptLoadedFrameRate after load
 * phase 1, so a loaded frame rate takes effect before the select-mode setter uses it. Every object
 * stays inside an anonymous namespace, and profile() is the only way out, handing back a reference
 * to the same constant on each call.
 */
#include "generated/monokromframe/Profile.h"

#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/areatrigger/AreaDesignReadOut.h"
#include "generated/common/areatrigger/AreaEvents.h"
#include "generated/common/areatrigger/AreaTriggerProfile.h"
#include "generated/common/areatrigger/AreaTriggerRegisters.h"
#include "generated/common/camsim/CameraSimulatorHandlers.h"
#include "generated/common/camsim/CameraSimulatorProfile.h"
#include "generated/common/debug/DebugProfile.h"
#include "generated/common/geometry/GeometryProfile.h"
#include "generated/common/lut/LutProfile.h"
#include "generated/common/persist/PersistProfile.h"
#include "generated/common/persist/Persistence.h"
#include "generated/common/status/StatusProfile.h"
#include "generated/common/tree/TreeHook.h"
#include "generated/monokromframe/EnumTables.h"
#include "generated/monokromframe/Tables.h"
#include "generated/monokromframe/TreeTable.h"

namespace korv::monokromframe {

namespace {

// Five spans, one per handler family: image selector, geometry, area trigger keys, gray LUT and
// area status; the profile hands them on unchanged as handlerRegisters.
const std::span<const Reg> kHandlerRegisterSets[] = {
    kImageSelectorRegisters, kGeometryRegisters,   areatrigger::kAreaTriggerRegisterKeys,
    kGrayLutRegisters,       kAreaStatusRegisters,
};

// The shared read-out starts the camera simulator; the design has no Bayer phase to start.
constexpr AreaTriggerProfile kAreaTrigger{.clock = areatrigger::kTriggerClock160MHz};

// The select-mode setter keeps the simulator's frame rate in force: the loaded one becomes it first.
const PersistProfile persistProfile{.afterLoadPhase1 = camsim::adoptLoadedFrameRate};

// Designated initializers must follow the member order of AppletProfile, and any member left out
// keeps its default initializer.
const AppletProfile appletProfile{
    .appletName = "monokromframe",
    .params = paramRows,
    .registers = registerRows,
    .enumTables = enumTables,
    .events = areatrigger::kAreaEventRows,
    .handlerRegisters = kHandlerRegisterSets,
    .areaTrigger = &kAreaTrigger,
    .geometry = &geometryProfile,
    .cameraSimulator = &kCameraSimulator160MHz,
    .lut = &lutProfile,
    .debug = &kProcessZeroDebugProfile,
    .status = &kAreaStatusProfile,
    .tree = &treeProfile,
    .persist = &persistProfile,
    .initParameterInfo = korv::engine::initParameterInfo,
    .readDesignInfo = areatrigger::readDesignInfo,
    .applyDefaults = persist::applyDefaults,
    .loadParameters = persist::loadParameters,
    .saveParameters = persist::saveParameters,
};

}  // namespace

// Returns a reference, not a copy, so every caller sees the same profile object.
const AppletProfile& profile() {
    return appletProfile;
}

}  // namespace korv::monokromframe
