#pragma once

#include "generated/common/EnumTables.h"
#include "generated/common/Handlers.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/status/StatusHandlers.h"

namespace korv::engine {

// The image timeout, the applet's identity and the DMA and camera status.
inline constexpr ParamRow appletInfoBlock[] = {
    checkedSdkRow(
        sdk::FG_TIMEOUT,
        {.help = "Internal framegrabber image timeout. This is independend of the runtime timeout value.",
         .start = {.i = 1000000},
         .check = {.kind = CheckKind::SignedRange, .min = 2, .max = 2147483646},
         .apply = applyRuntimeForward,
         .persist = kPersistAll,
         .tree = {.label = "Timeout", .kind = ParameterKind::Integer, .unit = "seconds", .intStep = 1}}),
    sdkRow(sdk::FG_APPLET_VERSION, {.help = "Returns the applet version.",
                                    .access = Access::ReadOnly,
                                    .getSource = GetSource::Constant,
                                    .constant = 2,
                                    .tree = {.label = "Applet version", .kind = ParameterKind::Integer}}),
    sdkRow(sdk::FG_APPLET_REVISION, {.help = "Returns the applet revision.",
                                     .access = Access::ReadOnly,
                                     .getSource = GetSource::Constant,
                                     .constant = 1,
                                     .tree = {.label = "Applet revision", .kind = ParameterKind::Integer}}),
    sdkRow(sdk::FG_APPLET_ID, {.help = "Returns the applet id.",
                               .kind = ValueKind::Text,
                               .access = Access::ReadOnly,
                               .reg = Reg::AppletPropertiesAppletUid,
                               .regType = kTypeText,
                               .getSource = GetSource::Register,
                               .tree = {.label = "Applet Id", .kind = ParameterKind::String}}),
    sdkRow(sdk::FG_APPLET_BUILD_TIME,
           {.help = "Returns the timestamp, the hardware applet file has been generated.",
            .kind = ValueKind::Text,
            .access = Access::ReadOnly,
            .reg = Reg::AppletPropertiesBuildTime,
            .regType = kTypeText,
            .getSource = GetSource::Register,
            .tree = {.label = "Build Time", .kind = ParameterKind::String}}),
    sdkRow(sdk::FG_HAP_FILE,
           {.help = "The name of the Hardware-Applet (HAP) file on which this Capturesets is based.",
            .kind = ValueKind::Text,
            .access = Access::ReadOnly,
            .get = getHapFile,
            .tree = {.label = "HAP file", .kind = ParameterKind::String, .filter = "*.hap"}}),
    sdkRow(sdk::FG_DMASTATUS, {.help = "Returns the status of the DMA transmission.",
                               .access = Access::ReadOnly,
                               .get = getRuntimeInt32,
                               .tree = {.label = "DMA Status", .kind = ParameterKind::Integer}}),
    sdkRow(sdk::FG_CAMSTATUS,
           {.help =
                "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest.",
            .access = Access::ReadOnly,
            .get = status::getCamStatus,
            .tree = {.label = "Camera Status", .kind = ParameterKind::Integer, .intMax = 1, .intStep = 1}}),
    sdkRow(
        sdk::FG_CAMSTATUS_EXTENDED,
        {.help =
             "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, "
             "2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = "
             "BufferStatus-LSB, 7 = BufferStatus-MSB",
         .access = Access::ReadOnly,
         .get = status::getCamStatusExtended,
         .tree = {.label = "Camera Status Extended",
                  .kind = ParameterKind::Integer,
                  .intMax = 255,
                  .intStep = 1}}),
};

}  // namespace korv::engine
