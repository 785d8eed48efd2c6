/*
 * Lists trikromframe's design registers once, checked at compile time, and returns them as a span.
 */
#include "generated/common/AppletRegisterRuns.h"
#include "generated/common/WhiteBalanceRegisterRows.h"
#include "generated/common/areatrigger/AreaTriggerRegisterRows.h"
#include "generated/common/lut/LutRegisterRows.h"
#include "generated/trikromframe/Tables.h"

namespace korv::trikromframe {

// Design registers in resolution order: the lookup-table switch before the white balance.
std::span<const RegisterRow> registerRows() {
    static constexpr auto rows = checked<[] {
        return registerList(areaBufferRegisterRows, rgbLutContentRegisterRows, areaTriggerResetRegisterRows,
                            appletPropertyRegisterRows, lutSwitchRegisterRows, rgbWhiteBalanceRegisterRows,
                            areaTriggerRegisterRows);
    }>;
    // The seven runs give 152 rows; changing a run without updating this count stops the build.
    static_assert(rows.size() == 152);
    // The span refers to the function-local static array.
    return rows;
}

}  // namespace korv::trikromframe
