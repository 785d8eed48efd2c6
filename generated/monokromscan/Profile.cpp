/*
 * Builds monokromscan's AppletProfile on the first call to profile(). It collects parameter,
 * register and enumeration tables, the line-scan design events, five handler register sets, and
 * the geometry, 125 MHz simulator, LUT, debug, status and tree profiles. It adds a persistence
 * profile with every member at its default, plus the engine steps for parameter info, design
 * read-out, defaults, load and save.
 */
#include "generated/common/camsim/CameraSimulatorProfile.h"
#include "generated/common/debug/DebugProfile.h"
#include "generated/common/designinfo/DesignReadOut.h"
#include "generated/common/persist/PersistProfile.h"
#include "generated/common/persist/Persistence.h"
#include "generated/common/status/StatusProfile.h"
#include "generated/common/tree/TreeHook.h"
#include "generated/linescan/LineScanEvents.h"
#include "generated/linescan/LineScanFamilies.h"
#include "generated/linescan/LineScanRegisters.h"
#include "generated/monokromscan/EnumTables.h"
#include "generated/monokromscan/Tables.h"
#include "generated/monokromscan/TreeTable.h"

namespace korv::monokromscan {

namespace {

// The same five sets, in the same order, as handlerRegisterSets in the families file.
const std::span<const Reg> kHandlerRegisterSets[] = {
    linescan::kLineScanPlainHandlerRegisters,
    linescan::kLineScanGeometryHandlerRegisters,
    engine::kGrayLutRegisters,
    engine::kAreaStatusRegisters,
    linescan::kLineScanRegisterKeys,
};

// Empty braces value-initialize the profile, so each member takes its default.
const PersistProfile kPersist{};

}  // namespace

const AppletProfile& profile() {
    // A function-local static is initialized once, on the first call, and concurrent first callers
    // wait for it. registerRows() and lineScanDesignEvents() therefore run only at that moment.
    static const AppletProfile appletProfile{
        .appletName = "monokromscan",
        .params = paramRows,
        .registers = registerRows(),
        .enumTables = enumTables,
        .events = linescan::lineScanDesignEvents(),
        .handlerRegisters = kHandlerRegisterSets,
        .geometry = &geometryProfile,
        .cameraSimulator = &kCameraSimulator125MHz,
        .lut = &lutProfile,
        .debug = &kProcessZeroDebugProfile,
        .status = &kAreaStatusProfile,
        .tree = &treeProfile,
        .persist = &kPersist,
        .initParameterInfo = korv::engine::initParameterInfo,
        .readDesignInfo = designinfo::readDesignInfo,
        .applyDefaults = persist::applyDefaults,
        .loadParameters = persist::loadParameters,
        .saveParameters = persist::saveParameters,
    };
    // Every call returns the same object.
    return appletProfile;
}

}  // namespace korv::monokromscan
