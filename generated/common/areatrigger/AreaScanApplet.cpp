/*
 * Builds the area-scan applet by handing the shared tables, tree and design to assembleApplet
 * together with the area-specific parts: event rows, read-out, trigger register keys and profile,
 * info family and load groups.
 */
#include "generated/common/areatrigger/AreaScanApplet.h"

#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/areatrigger/AreaDesignReadOut.h"
#include "generated/common/areatrigger/AreaEvents.h"
#include "generated/common/areatrigger/AreaTriggerGenerator.h"
#include "generated/common/areatrigger/AreaTriggerLoadGroups.h"
#include "generated/common/areatrigger/AreaTriggerRegisters.h"
#include "generated/common/camsim/CameraSimulatorHandlers.h"
#include "generated/common/camsim/CameraSimulatorLoadGroup.h"
#include "generated/common/geometry/GeometryLoadGroup.h"
#include "generated/common/geometry/OutputFormatLoadGroup.h"

namespace korv::engine {

namespace {

constexpr InfoFamily kAreaScanInfo{.category = "Capturesets:Area", .answerB00 = 1};

// Six load groups: geometry, output format, image selection, the trigger's pulse timing and
// downscale groups, and the camera simulator's select mode.
constexpr LoadGroup kAreaScanLoadGroups[] = {
    geometry::kGeometryLoadGroup,       geometry::kOutputFormatLoadGroup, kImageSelectionLoadGroup,
    areatrigger::kPulseTimingLoadGroup, areatrigger::kDownscaleLoadGroup, camsim::kSelectModeLoadGroup};

}  // namespace

AppletForm areaScanApplet(const AppletTables& tables, const TreeProfile& tree, const AppletDesign& design,
                          const AreaTriggerProfile& trigger) {
    // The profile goes in by address, so trigger must outlive the form; areaScanForm meets this by
    // taking it as a constant template argument.
    return assembleApplet(tables, tree, design,
                          {.events = areatrigger::kAreaEventRows,
                           .readDesignInfo = areatrigger::readDesignInfo,
                           .settingsCaseSensitive = true,
                           .info = kAreaScanInfo,
                           .triggerRegisters = areatrigger::kAreaTriggerRegisterKeys,
                           .areaTrigger = &trigger,
                           .loadGroups = kAreaScanLoadGroups});
}

}  // namespace korv::engine
