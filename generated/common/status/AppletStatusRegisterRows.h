#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The applet's identity and the board monitor.
inline constexpr Reg appletStatusRegisterRows[] = {
    Reg::AppletPropertiesAppletUid,
    Reg::AppletPropertiesBuildTime,
    Reg::BoardStatusFpgaTemperature,
    Reg::BoardStatusFpgaVccInt,
    Reg::BoardStatusFpgaVccAux,
    Reg::BoardStatusFpgaVccBram,
    Reg::BoardStatusPcieCurrentLinkWidth,
    Reg::BoardStatusPcieCurrentLinkSpeed,
    Reg::BoardStatusPcieLinkGen2Capable,
    Reg::BoardStatusPcieLinkPartnerGen2Capable,
    Reg::BoardStatusPcieTrainedPayloadSize,
    Reg::BoardStatusExtensionConnectorPresent,
    Reg::BoardStatusAlternativeBoardDetection,
    Reg::BoardStatusFpgaDNA,
};

}  // namespace korv::engine
