#include "generated/common/CxpRegisterRows.h"
#include "generated/common/ImageSelectorRegisterRows.h"
#include "generated/common/areatrigger/AreaTriggerRegisterRows.h"
#include "generated/common/camsim/CameraSimulatorRegisterRows.h"
#include "generated/common/geometry/GeometryRegisterRows.h"
#include "generated/common/geometry/OutputFormatRegisterRows.h"
#include "generated/common/lut/RgbLutRegisterRows.h"
#include "generated/common/status/AppletStatusRegisterRows.h"
#include "generated/common/status/BufferStatusRegisterRows.h"
#include "generated/trikromframe/Tables.h"

namespace korv::trikromframe {

namespace {

// The applet's own registers; the shared ones come from their families' register blocks.
// clang-format off
constexpr RegisterRow kLutSwitchAndWhiteBalanceRegisters[] = {
    {.key = Reg::LookupTableEnableLUTValue, .path = "Device1_Process0_LookupTable_EnableLUT_Value"},
    {.key = Reg::WhiteBalanceWhiteRedCoefficient, .path = "Device1_Process0_WhiteBalance_White_RedCoefficient"},
    {.key = Reg::WhiteBalanceWhiteBlueCoefficient, .path = "Device1_Process0_WhiteBalance_White_BlueCoefficient"},
    {.key = Reg::WhiteBalanceWhiteGreenCoefficient, .path = "Device1_Process0_WhiteBalance_White_GreenCoefficient"},
};
// clang-format on

}  // namespace

// Design registers in resolution order.
const std::array<RegisterRow, kRegisterCount> registerRows = joinRegisterRows(
    geometryRegisterRows, dynamicShiftRegisterRows, cameraSimulatorSizeRegisterRows,
    rgbLutContentRegisterRows, areaTriggerResetRegisterRows, appletStatusRegisterRows, cxpRegisterRows,
    bufferStatusRegisterRows, outputFormatRegisterRows, cameraSimulatorRegisterRows,
    imageSelectorRegisterRows, kLutSwitchAndWhiteBalanceRegisters, areaTriggerRegisterRows);

}  // namespace korv::trikromframe
