/*
 * Builds the line-scan applet's form by passing the tables, tree and design to the engine's applet
 * assembly, along with the line-scan design events, the shared design read-out, the line-scan info
 * family, the block's trigger register keys and four load groups.
 */
#include "generated/linescan/LineScanApplet.h"

#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/camsim/CameraSimulatorLoadGroup.h"
#include "generated/common/designinfo/DesignReadOut.h"
#include "generated/common/geometry/GeometryLoadGroup.h"
#include "generated/common/geometry/OutputFormatLoadGroup.h"
#include "generated/linescan/LineScanEvents.h"
#include "generated/linescan/LineScanRegisters.h"

namespace korv::linescan {

namespace {

// Info family reported under the "Capturesets:Line" category, with answerB00 left at 0.
constexpr engine::InfoFamily kLineScanInfo{.category = "Capturesets:Line", .answerB00 = 0};

// The four load groups, handed to the assembly in this array order.
constexpr engine::LoadGroup kLineScanLoadGroups[] = {
    geometry::kGeometryLoadGroup, geometry::kOutputFormatLoadGroup, engine::kImageSelectionLoadGroup,
    camsim::kSelectModeLoadGroup};

}  // namespace

engine::AppletForm lineScanApplet(const engine::AppletTables& tables, const engine::TreeProfile& tree,
                                  const engine::AppletDesign& design) {
    // Settings are not compared case-sensitively, and the event list is the combined one, overflow
    // row first.
    return engine::assembleApplet(tables, tree, design,
                                  {.events = lineScanDesignEvents(),
                                   .readDesignInfo = designinfo::readDesignInfo,
                                   .settingsCaseSensitive = false,
                                   .info = kLineScanInfo,
                                   .triggerRegisters = kLineScanRegisterKeys,
                                   .loadGroups = kLineScanLoadGroups});
}

}  // namespace korv::linescan
