#pragma once

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/RowAssembly.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/camsim/CameraSimulatorBlock.h"
#include "generated/common/geometry/GeometryHandlers.h"
#include "generated/common/lut/LutHandlers.h"

// Rows that the RGB applets (area and line scan) share and mosaikframe has otherwise: the RGB pixel
// formats, the lookup-table switch, the white balance through the design's coefficient registers in
// red, blue, green order, and simulator parts that count from 1.
namespace korv::engine {

inline constexpr ParamRow rgbPixelFormatBlock[] = {
    {.id = sdk::FG_PIXELFORMAT,
     .name = "FG_PIXELFORMAT",
     .help = "Camera pixel format according to Pixel Format Naming Convention (PFNC).",
     .start = {.i = 1025},
     .check = {.kind = CheckKind::Table, .table = &rgbPixelFormatTable},
     .set = geometry::setPixelFormat,
     .persist = kPersistAll,
     .tree = {.label = "Pixel Format", .kind = ParameterKind::Enumeration}},
};

inline constexpr ParamRow lutSwitchBlock[] = {
    {.id = sdk::FG_LUT_ENABLE,
     .name = "FG_LUT_ENABLE",
     .help = "Switch the LUT and processing functionality on or off.",
     .check = {.kind = CheckKind::Table, .table = &onOffTable},
     .set = lut::setLutEnable,
     .persist = kPersistAll,
     .tree = {.label = "Enabled", .kind = ParameterKind::Enumeration}},
};

// A gain from 0 to 4 in steps of 1/1024 for one colour coefficient register.
constexpr ParamRow rgbWhiteBalanceRow(int32_t id, const char* name, const char* help, Reg reg,
                                      const char* label) {
    return {.id = id,
            .name = name,
            .help = help,
            .kind = ValueKind::Double,
            .start = {.d = 1.0},
            .check = {.kind = CheckKind::DoubleRange, .dmin = 0.0, .dmax = 3.9990234375},
            .reg = reg,
            .regType = kTypeDouble,
            .persist = kPersistAll,
            .tree = {.label = label,
                     .kind = ParameterKind::Float,
                     .floatMax = 3.9990234375,
                     .floatStep = 0.0009765625}};
}

inline constexpr ParamRow rgbWhiteBalanceBlock[] = {
    rgbWhiteBalanceRow(sdk::FG_SCALINGFACTOR_RED, "FG_SCALINGFACTOR_RED",
                       "Red gain of the Rgb white balancing.", Reg::WhiteBalanceWhiteRedCoefficient,
                       "Red Gain"),
    rgbWhiteBalanceRow(sdk::FG_SCALINGFACTOR_BLUE, "FG_SCALINGFACTOR_BLUE",
                       "Blue gain of the Rgb white balancing.", Reg::WhiteBalanceWhiteBlueCoefficient,
                       "Blue Gain"),
    rgbWhiteBalanceRow(sdk::FG_SCALINGFACTOR_GREEN, "FG_SCALINGFACTOR_GREEN",
                       "Green gain of the Rgb white balancing.", Reg::WhiteBalanceWhiteGreenCoefficient,
                       "Green Gain"),
};

// The simulator's active and passive parts count from 1 in the RGB designs.
constexpr void partsFromOne(ParamRow& row) {
    row.tree.intMin = 1;
}

inline constexpr auto rgbCameraSimulatorBlock =
    patchRow(patchRow(cameraSimulatorBlock, sdk::FG_CAMERASIMULATOR_ACTIVE, partsFromOne),
             sdk::FG_CAMERASIMULATOR_PASSIVE, partsFromOne);

}  // namespace korv::engine
