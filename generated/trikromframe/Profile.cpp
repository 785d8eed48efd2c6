/*
 * Assembles trikromframe's AppletProfile from its parameter, register, enumeration and event
 * tables, the register groups of its handlers and one profile per feature. It adds the shared
 * steps for parameter info, design info, defaults, loading and saving, and profile() hands out
 * that single object.
 */
#include "generated/trikromframe/Profile.h"

#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/areatrigger/AreaDesignReadOut.h"
#include "generated/common/areatrigger/AreaEvents.h"
#include "generated/common/areatrigger/AreaTriggerProfile.h"
#include "generated/common/areatrigger/AreaTriggerRegisters.h"
#include "generated/common/camsim/CameraSimulatorProfile.h"
#include "generated/common/debug/DebugProfile.h"
#include "generated/common/geometry/GeometryProfile.h"
#include "generated/common/lut/LutProfile.h"
#include "generated/common/persist/PersistProfile.h"
#include "generated/common/persist/Persistence.h"
#include "generated/common/status/StatusProfile.h"
#include "generated/common/tree/TreeHook.h"
#include "generated/trikromframe/EnumTables.h"
#include "generated/trikromframe/Tables.h"
#include "generated/trikromframe/TreeTable.h"

namespace korv::trikromframe {

namespace {

// The profile's six handler register groups: image selector, geometry, trigger keys, RGB lookup
// tables, the table switch and area status.
const std::span<const Reg> kHandlerRegisterSets[] = {
    kImageSelectorRegisters, kGeometryRegisters,  areatrigger::kAreaTriggerRegisterKeys,
    kRgbLutRegisters,        kLutSwitchRegisters, kAreaStatusRegisters,
};

// The shared read-out starts the camera simulator; the design has nothing else to start.
constexpr AreaTriggerProfile kAreaTrigger{.clock = areatrigger::kTriggerClock125MHz};

// The select-mode setter keeps the simulator's frame rate in force: the loaded one becomes it first.
const PersistProfile persistProfile{.afterLoadPhase1 = camsim::adoptLoadedFrameRate};

// Each pointer field takes the address of an object with static storage, so the profile can be
// kept for the whole run. The trigger and persistence profiles come from this file; geometry and
// LUT come from the shared headers.
const AppletProfile appletProfile{
    .appletName = "trikromframe",
    .params = paramRows,
    .registers = registerRows,
    .enumTables = enumTables,
    .events = areatrigger::kAreaEventRows,
    .handlerRegisters = kHandlerRegisterSets,
    .areaTrigger = &kAreaTrigger,
    .geometry = &geometryProfile,
    .cameraSimulator = &kCameraSimulator125MHz,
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

// Each call returns the same object.
const AppletProfile& profile() {
    return appletProfile;
}

}  // namespace korv::trikromframe
