#include "generated/common/AppletForm.h"

#include "generated/common/debug/DebugProfile.h"
#include "generated/common/persist/Persistence.h"
#include "generated/common/status/StatusProfile.h"
#include "generated/common/tree/TreeHook.h"

namespace korv::engine {

AppletForm assembleApplet(const AppletTables& tables, const AppletDesign& design,
                          const AppletFamily& family) {
    return AppletForm{
        .profile =
            {
                .appletName = design.name,
                .params = tables.params,
                .registers = tables.registers,
                .enumTables = tables.enumTables,
                .events = family.events,
                .handlerRegisters = tables.handlerRegisters,
                .areaTrigger = family.areaTrigger,
                .geometry = &tables.geometry,
                .cameraSimulator = &tables.cameraSimulator,
                .lut = &tables.lut,
                .debug = &kProcessZeroDebugProfile,
                .status = &kAreaStatusProfile,
                .tree = &tables.tree,
                .persist = &family.persist,
                .initParameterInfo = initParameterInfo,
                .readDesignInfo = family.readDesignInfo,
                .applyDefaults = persist::applyDefaults,
                .loadParameters = persist::loadParameters,
                .saveParameters = persist::saveParameters,
            },
        .design = design,
        .settingsCaseSensitive = family.settingsCaseSensitive,
    };
}

}  // namespace korv::engine
