#include <span>

#include "generated/common/JoinedRuns.h"
#include "generated/linescan/LineScanRegisters.h"
#include "generated/linescan/LineScanSharedRegisters.h"
#include "generated/trikromscan/Tables.h"

namespace korv::trikromscan {

namespace {

// The three colour lookup tables (17 to 19).
constexpr RegisterRow kColourLookupTables[] = {
    {.key = Reg::LookupTableRLUTcontent, .path = "Device1_Process0_LookupTable_R_LUTcontent"},
    {.key = Reg::LookupTableGLUTcontent, .path = "Device1_Process0_LookupTable_G_LUTcontent"},
    {.key = Reg::LookupTableBLUTcontent, .path = "Device1_Process0_LookupTable_B_LUTcontent"},
};

// White balance and the lookup-table switch (56 to 59).
constexpr RegisterRow kWhiteBalanceAndLutSwitch[] = {
    {.key = Reg::WhiteBalanceWhiteRedCoefficient,
     .path = "Device1_Process0_WhiteBalance_White_RedCoefficient"},
    {.key = Reg::WhiteBalanceWhiteBlueCoefficient,
     .path = "Device1_Process0_WhiteBalance_White_BlueCoefficient"},
    {.key = Reg::WhiteBalanceWhiteGreenCoefficient,
     .path = "Device1_Process0_WhiteBalance_White_GreenCoefficient"},
    {.key = Reg::LookupTableEnableLUTValue, .path = "Device1_Process0_LookupTable_EnableLUT_Value"},
};

}  // namespace

// Resolution order: the shared line-scan runs with trikromscan's colour registers between them.
std::span<const RegisterRow> registerRows() {
    static const auto rows = joinRuns<RegisterRow, kRegisterCount>({
        linescan::lineScanBufferRegisters,
        kColourLookupTables,
        linescan::lineScanImageHeightRegisters,
        linescan::lineScanPropertyRegisters,
        kWhiteBalanceAndLutSwitch,
        linescan::lineScanTriggerRegisters,
    });
    return rows;
}

}  // namespace korv::trikromscan
