#include <span>

#include "generated/common/AppletRegisterRuns.h"
#include "generated/common/JoinedRuns.h"
#include "generated/common/WhiteBalanceRegisterRows.h"
#include "generated/common/lut/LutRegisterRows.h"
#include "generated/linescan/LineScanRegisters.h"
#include "generated/linescan/LineScanSharedRegisters.h"
#include "generated/trikromscan/Tables.h"

namespace korv::trikromscan {

// Resolution order: the shared runs with the colour tables after the buffer registers, and the white
// balance and the lookup-table switch before the trigger and I/O block.
std::span<const RegisterRow> registerRows() {
    static const auto rows = joinRuns<RegisterRow, 134>({
        linescan::lineScanBufferRegisters,
        rgbLutContentRegisterRows,
        linescan::lineScanImageHeightRegisters,
        appletPropertyRegisterRows,
        rgbWhiteBalanceRegisterRows,
        lutSwitchRegisterRows,
        linescan::lineScanTriggerRegisters,
    });
    return rows;
}

}  // namespace korv::trikromscan
