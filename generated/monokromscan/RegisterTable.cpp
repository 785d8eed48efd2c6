#include <span>

#include "generated/common/AppletRegisterRuns.h"
#include "generated/common/lut/LutRegisterRows.h"
#include "generated/linescan/LineScanRegisters.h"
#include "generated/linescan/LineScanSharedRegisters.h"
#include "generated/monokromscan/Tables.h"

namespace korv::monokromscan {

// Resolution order: the shared runs with the gray table after the buffer registers; the trigger and
// I/O block at 54 to 127.
std::span<const RegisterRow> registerRows() {
    static constexpr auto rows = checked<[] {
        return registerList(linescan::lineScanBufferRegisters, grayLutContentRegisterRows,
                            linescan::lineScanImageHeightRegisters, appletPropertyRegisterRows,
                            linescan::lineScanTriggerRegisters);
    }>;
    static_assert(rows.size() == 128);
    return rows;
}

}  // namespace korv::monokromscan
