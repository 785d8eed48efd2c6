#include <span>

#include "generated/common/JoinedRuns.h"
#include "generated/linescan/LineScanRegisters.h"
#include "generated/linescan/LineScanSharedRegisters.h"
#include "generated/monokromscan/Tables.h"

namespace korv::monokromscan {

namespace {

// The gray lookup table (17).
constexpr RegisterRow kGrayLookupTable[] = {
    {.key = Reg::LookupTableLookupTableLUTcontent,
     .path = "Device1_Process0_LookupTable_LookupTable_LUTcontent"},
};

}  // namespace

// Resolution order: the shared line-scan runs with the gray table after the buffer registers; the
// trigger and I/O block at 54 to 127.
std::span<const RegisterRow> registerRows() {
    static const auto rows = joinRuns<RegisterRow, kRegisterCount>({
        linescan::lineScanBufferRegisters,
        kGrayLookupTable,
        linescan::lineScanImageHeightRegisters,
        linescan::lineScanPropertyRegisters,
        linescan::lineScanTriggerRegisters,
    });
    return rows;
}

}  // namespace korv::monokromscan
