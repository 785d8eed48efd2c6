#include "generated/common/AppletRegisterRuns.h"
#include "generated/common/areatrigger/AreaTriggerRegisterRows.h"
#include "generated/common/lut/LutRegisterRows.h"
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
std::span<const RegisterRow> registerRows() {
    static constexpr auto rows = joinRegisterRows(
        areaBufferRegisterRows, rgbLutContentRegisterRows, kBayerInitRegisters, areaTriggerResetRegisterRows,
        appletPropertyRegisterRows, kWhiteBalanceRegisters, areaTriggerRegisterRows);
    static_assert(rows.size() == 153);
    return rows;
}

}  // namespace korv::mosaikframe
