#pragma once

#include "generated/common/SdkParameterIds.h"
#include "generated/common/tree/TreeOrder.h"

namespace korv::engine {

// Debug, applet information and system monitor under "Miscellaneous".
// clang-format off
inline constexpr TreeItem miscellaneousTreeOrder[] = {
    {.category = "Miscellaneous"},
    {.category = "Miscellaneous / Debug"},
    {.category = "Miscellaneous / Debug / Input"},
    {.id = sdk::FG_DEBUGINENABLE},
    {.id = sdk::FG_DEBUGFILE},
    {.id = sdk::FG_DEBUGINSERT},
    {.id = sdk::FG_DEBUGWRITEPIXEL},
    {.id = sdk::FG_DEBUGWRITEFLAG},
    {.id = sdk::FG_DEBUGREADY},
    {.category = "Miscellaneous / Debug / Output"},
    {.id = sdk::FG_DEBUGOUTENABLE},
    {.id = sdk::FG_DEBUGOUTXPOS},
    {.id = sdk::FG_DEBUGOUTYPOS},
    {.id = sdk::FG_DEBUGOUTPIXEL},
    {.under = "Miscellaneous / Debug"},
    {.id = sdk::FG_DEBUGSOURCE},
    {.id = sdk::FG_DEBUGSOURCENAME},
    {.id = sdk::FG_DEBUGSAVECONFIG},
    {.under = "Miscellaneous"},
    {.id = sdk::FG_TIMEOUT},
    {.id = sdk::FG_APPLET_VERSION},
    {.id = sdk::FG_APPLET_REVISION},
    {.id = sdk::FG_APPLET_ID},
    {.id = sdk::FG_APPLET_BUILD_TIME},
    {.id = sdk::FG_HAP_FILE},
    {.id = sdk::FG_DMASTATUS},
    {.id = sdk::FG_CAMSTATUS},
    {.id = sdk::FG_CAMSTATUS_EXTENDED},
    {.id = sdk::FG_SYSTEMMONITOR_FPGA_TEMPERATURE},
    {.id = sdk::FG_SYSTEMMONITOR_FPGA_VCC_INT},
    {.id = sdk::FG_SYSTEMMONITOR_FPGA_VCC_AUX},
    {.id = sdk::FG_SYSTEMMONITOR_FPGA_VCC_BRAM},
    {.id = sdk::FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH},
    {.id = sdk::FG_SYSTEMMONITOR_CURRENT_LINK_SPEED},
    {.id = sdk::FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE},
    {.id = sdk::FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE},
    {.id = sdk::FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE},
    {.id = sdk::FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT},
    {.id = sdk::FG_ALTERNATIVE_BOARD_DETECTION},
    {.id = sdk::FG_SYSTEMMONITOR_FPGA_DNA},
    {.id = sdk::FG_SYSTEMMONITOR_CHANNEL_CURRENT},
    {.id = sdk::FG_SYSTEMMONITOR_CHANNEL_VOLTAGE},
    {.id = sdk::FG_SYSTEMMONITOR_CHANNEL_STATE},
};
// clang-format on

}  // namespace korv::engine
