#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The applet's identity and the board monitor.
// clang-format off
inline constexpr RegisterRow appletStatusRegisterRows[] = {
    {.key = Reg::AppletPropertiesAppletUid, .path = "Device1_Process0_AppletProperties_AppletUid"},
    {.key = Reg::AppletPropertiesBuildTime, .path = "Device1_Process0_AppletProperties_BuildTime"},
    {.key = Reg::BoardStatusFpgaTemperature, .path = "Device1_Process0_BoardStatus_FpgaTemperature"},
    {.key = Reg::BoardStatusFpgaVccInt, .path = "Device1_Process0_BoardStatus_FpgaVccInt"},
    {.key = Reg::BoardStatusFpgaVccAux, .path = "Device1_Process0_BoardStatus_FpgaVccAux"},
    {.key = Reg::BoardStatusFpgaVccBram, .path = "Device1_Process0_BoardStatus_FpgaVccBram"},
    {.key = Reg::BoardStatusPcieCurrentLinkWidth, .path = "Device1_Process0_BoardStatus_PcieCurrentLinkWidth"},
    {.key = Reg::BoardStatusPcieCurrentLinkSpeed, .path = "Device1_Process0_BoardStatus_PcieCurrentLinkSpeed"},
    {.key = Reg::BoardStatusPcieLinkGen2Capable, .path = "Device1_Process0_BoardStatus_PcieLinkGen2Capable"},
    {.key = Reg::BoardStatusPcieLinkPartnerGen2Capable, .path = "Device1_Process0_BoardStatus_PcieLinkPartnerGen2Capable"},
    {.key = Reg::BoardStatusPcieTrainedPayloadSize, .path = "Device1_Process0_BoardStatus_PcieTrainedPayloadSize"},
    {.key = Reg::BoardStatusExtensionConnectorPresent, .path = "Device1_Process0_BoardStatus_ExtensionConnectorPresent"},
    {.key = Reg::BoardStatusAlternativeBoardDetection, .path = "Device1_Process0_BoardStatus_AlternativeBoardDetection"},
    {.key = Reg::BoardStatusFpgaDNA, .path = "Device1_Process0_BoardStatus_FpgaDNA"},
};
// clang-format on

}  // namespace korv::engine
