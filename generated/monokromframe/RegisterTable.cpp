/*
 * Builds the design register list by joining five shared register runs in resolution order, checks
 * its length at compile time and returns it as a span.
 */
#include "generated/common/AppletRegisterRuns.h"
#include "generated/common/areatrigger/AreaTriggerRegisterRows.h"
#include "generated/common/lut/LutRegisterRows.h"
#include "generated/monokromframe/Tables.h"

namespace korv::monokromframe {

// Design registers in resolution order.
std::span<const RegisterRow> registerRows() {
    // The lambda is a template argument, so registerList runs at compile time and the
    // function-local static holds a finished constant.
    static constexpr auto rows = checked<[] {
        return registerList(areaBufferRegisterRows, grayLutContentRegisterRows, areaTriggerResetRegisterRows,
                            appletPropertyRegisterRows, areaTriggerRegisterRows);
    }>;
    // The five runs must total 146 rows; if a shared run grows or shrinks, the build fails here.
    static_assert(rows.size() == 146);
    return rows;
}

}  // namespace korv::monokromframe
