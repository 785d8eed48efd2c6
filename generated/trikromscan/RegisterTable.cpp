#include <span>

#include "generated/common/AppletRegisterRuns.h"
#include "generated/common/WhiteBalanceRegisterRows.h"
#include "generated/common/lut/LutRegisterRows.h"
#include "generated/linescan/LineScanRegisters.h"
#include "generated/linescan/LineScanSharedRegisters.h"
#include "generated/trikromscan/Tables.h"

namespace korv::trikromscan {

// Resolution order: the shared runs with the colour tables after the buffer registers, and the white
// balance and the lookup-table switch before the trigger and I/O block.
std::span<const RegisterRow> registerRows() {
    static constexpr auto rows = checked<[] {
        return registerList(linescan::lineScanBufferRegisters, rgbLutContentRegisterRows,
                            linescan::lineScanImageHeightRegisters, appletPropertyRegisterRows,
                            rgbWhiteBalanceRegisterRows, lutSwitchRegisterRows,
                            linescan::lineScanTriggerRegisters);
    }>;
    static_assert(rows.size() == 134);
    return rows;
}

}  // namespace korv::trikromscan
