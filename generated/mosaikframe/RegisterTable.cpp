#include "generated/common/CxpRegisterRows.h"
#include "generated/common/ImageSelectorRegisterRows.h"
#include "generated/common/areatrigger/AreaTriggerRegisterRows.h"
#include "generated/common/camsim/CameraSimulatorRegisterRows.h"
#include "generated/common/geometry/GeometryRegisterRows.h"
#include "generated/common/geometry/OutputFormatRegisterRows.h"
#include "generated/common/lut/RgbLutRegisterRows.h"
#include "generated/common/status/AppletStatusRegisterRows.h"
#include "generated/common/status/BufferStatusRegisterRows.h"
#include "generated/mosaikframe/Tables.h"

namespace korv::mosaikframe {

namespace {

// The applet's own registers; the shared ones come from their families' register blocks.
// clang-format off
constexpr RegisterRow kBayerInitRegisters[] = {
    {.key = Reg::BayerWhiteBayerInit, .path = "Device1_Process0_Bayer_White_BayerInit"},
    {.key = Reg::BayerBayerBayerInit, .path = "Device1_Process0_Bayer_Bayer_BayerInit"},
};
constexpr RegisterRow kWhiteBalanceRegisters[] = {
    {.key = Reg::BayerWhiteGreenCoefficient, .path = "Device1_Process0_Bayer_White_GreenCoefficient"},
    {.key = Reg::BayerWhiteRedCoefficient, .path = "Device1_Process0_Bayer_White_RedCoefficient"},
    {.key = Reg::BayerWhiteBlueCoefficient, .path = "Device1_Process0_Bayer_White_BlueCoefficient"},
};
// clang-format on

}  // namespace

// Design registers in resolution order.
const std::array<RegisterRow, kRegisterCount> registerRows = joinRegisterRows(
    geometryRegisterRows, dynamicShiftRegisterRows, cameraSimulatorSizeRegisterRows,
    rgbLutContentRegisterRows, kBayerInitRegisters, areaTriggerResetRegisterRows, appletStatusRegisterRows,
    cxpRegisterRows, bufferStatusRegisterRows, outputFormatRegisterRows, cameraSimulatorRegisterRows,
    imageSelectorRegisterRows, kWhiteBalanceRegisters, areaTriggerRegisterRows);

}  // namespace korv::mosaikframe
