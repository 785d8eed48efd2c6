#include "generated/common/JoinedRuns.h"
#include "generated/common/designinfo/DesignReadOut.h"
#include "generated/common/persist/Persistence.h"
#include "generated/common/tree/TreeHook.h"
#include "generated/linescan/LineScanParams.h"
#include "generated/trikromscan/EnumTables.h"
#include "generated/trikromscan/Families.h"
#include "generated/trikromscan/PersistTable.h"
#include "generated/trikromscan/Tables.h"
#include "generated/trikromscan/TreeTable.h"

namespace korv::trikromscan {

namespace {

// Answered by GET only, absent from the catalogue.
constexpr ParamRow kDescriptionRow{
    .id = sdk::FG_PARAM_DESCR,
    .name = "FG_PARAM_DESCR",
    .kind = ValueKind::Text,
    .access = Access::ReadOnly,
    .catalogued = false,
};

// The catalogue: the applet's own parameters, then the line-scan block (indices 93 to 164).
std::span<const ParamRow> paramRows() {
    static const auto rows = joinRuns<ParamRow, kCatalogueSize + 1>({
        ownParamRows,
        linescan::lineScanTriggerParams,
        std::span<const ParamRow>(&kDescriptionRow, 1),
    });
    return rows;
}

}  // namespace

const AppletProfile& profile() {
    static const AppletProfile appletProfile{
        .appletName = "trikromscan",
        .params = paramRows(),
        .registers = registerRows(),
        .enumTables = enumTables,
        .events = eventRows(),
        .handlerRegisters = handlerRegisterSets,
        .geometry = &geometryProfile,
        .cameraSimulator = &cameraSimulatorProfile,
        .lut = &lutProfile,
        .debug = &debugProfile,
        .status = &statusProfile,
        .tree = &treeProfile,
        .persist = &persistProfile,
        .initParameterInfo = korv::engine::initParameterInfo,
        .readDesignInfo = designinfo::readDesignInfo,
        .applyDefaults = persist::applyDefaults,
        .loadParameters = persist::loadParameters,
        .saveParameters = persist::saveParameters,
    };
    return appletProfile;
}

}  // namespace korv::trikromscan
