#include "generated/common/areatrigger/AreaScanApplet.h"

#include "generated/common/areatrigger/AreaDesignReadOut.h"
#include "generated/common/areatrigger/AreaEvents.h"
#include "generated/common/areatrigger/AreaTriggerRegisters.h"
#include "generated/common/camsim/CameraSimulatorHandlers.h"
#include "generated/common/persist/PersistProfile.h"

namespace korv::engine {

namespace {

// The select-mode setter keeps the simulator's frame rate in force: the loaded one becomes it first.
const PersistProfile kAdoptLoadedFrameRate{.afterLoadPhase1 = camsim::adoptLoadedFrameRate};
constexpr InfoFamily kAreaScanInfo{.category = "Capturesets:Area", .answerB00 = 1};

}  // namespace

AppletForm areaScanApplet(const AppletTables& tables, const AppletDesign& design,
                          const AreaTriggerProfile& trigger) {
    return assembleApplet(tables, design,
                          {.events = areatrigger::kAreaEventRows,
                           .readDesignInfo = areatrigger::readDesignInfo,
                           .persist = kAdoptLoadedFrameRate,
                           .settingsCaseSensitive = true,
                           .info = kAreaScanInfo,
                           .triggerRegisters = areatrigger::kAreaTriggerRegisterKeys,
                           .areaTrigger = &trigger});
}

}  // namespace korv::engine
