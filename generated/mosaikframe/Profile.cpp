#include "generated/common/areatrigger/DesignReadOut.h"
#include "generated/mosaikframe/EnumTables.h"
#include "generated/mosaikframe/Tables.h"
#include "generated/mosaikframe/TriggerProfile.h"

namespace korv::mosaikframe {

namespace {

// Registers the custom handlers of mosaikframe use by key, beside the rows' own `reg` fields.
constexpr Reg handlerRegisterKeys[] = {
    Reg::ImageSelectorFGIMGSELECTPERIODDivisor,
    Reg::ImageSelectorFGIMGSELECTPHASENumber,
};

const AppletProfile appletProfile{
    .appletName = "mosaikframe",
    .params = paramRows,
    .registers = registerRows,
    .enumTables = enumTables,
    .events = eventRows,
    .handlerRegisters = handlerRegisterKeys,
    .areaTrigger = &areaTriggerProfile,
    .readDesignInfo = areatrigger::readDesignInfo,
};

}  // namespace

const AppletProfile& profile() { return appletProfile; }

}  // namespace korv::mosaikframe
