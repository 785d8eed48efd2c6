#include "generated/common/designinfo/DesignReadOut.h"
#include "generated/common/persist/Persistence.h"
#include "generated/common/tree/TreeHook.h"
#include "generated/trikromscan/EnumTables.h"
#include "generated/trikromscan/Families.h"
#include "generated/trikromscan/PersistTable.h"
#include "generated/trikromscan/Tables.h"
#include "generated/trikromscan/TreeTable.h"

namespace korv::trikromscan {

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
