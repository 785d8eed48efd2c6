#include "generated/common/AppletRegisterRuns.h"
#include "generated/common/areatrigger/AreaTriggerRegisterRows.h"
#include "generated/common/lut/LutRegisterRows.h"
#include "generated/monokromframe/Tables.h"

namespace korv::monokromframe {

// Design registers in resolution order.
const std::array<RegisterRow, kRegisterCount> registerRows =
    joinRegisterRows(areaBufferRegisterRows, grayLutContentRegisterRows, areaTriggerResetRegisterRows,
                     appletPropertyRegisterRows, areaTriggerRegisterRows);

}  // namespace korv::monokromframe
