#include "generated/common/designinfo/DesignReadOut.h"
#include "generated/common/persist/Persistence.h"
#include "generated/common/tree/TreeHook.h"
#include "generated/linescan/LineScanEvents.h"
#include "generated/monokromscan/EnumTables.h"
#include "generated/monokromscan/Families.h"
#include "generated/monokromscan/PersistTable.h"
#include "generated/monokromscan/Tables.h"
#include "generated/monokromscan/TreeTable.h"

namespace korv::monokromscan {

const AppletProfile& profile() {
    static const AppletProfile appletProfile{
        .appletName = "monokromscan",
        .params = paramRows(),
        .registers = registerRows(),
        .enumTables = enumTables,
        .events = linescan::lineScanDesignEvents(),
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

}  // namespace korv::monokromscan
