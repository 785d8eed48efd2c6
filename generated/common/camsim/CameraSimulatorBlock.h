#pragma once

#include <array>
#include <cfloat>
#include <cstdint>

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/camsim/CameraSimulatorHandlers.h"
#include "generated/common/camsim/CameraSimulatorProfile.h"

namespace korv::camsim {

using engine::ParamRow;

// A size of the simulated image: saved, and loaded into its shadow only; the design read-out gives the
// simulator its start sizes. Its check holds the size alone; its setter adds what the other sizes and
// the rate in force leave.
constexpr ParamRow simulatorSizeRow(sdk::Parameter param, const char* help, int32_t start, engine::SetFn set,
                                    engine::GetFn get, const char* label, uint32_t min, uint32_t max) {
    return {.id = param.id,
            .name = param.name,
            .help = help,
            .start = {.i = start},
            .check = {.kind = engine::CheckKind::UnsignedRange, .min = min, .max = max},
            .set = set,
            .get = get,
            .persist = engine::kPersistSaved | engine::kPersistLoadPhase1,
            .tree = {.label = label,
                     .kind = ParameterKind::Integer,
                     .mode = 2,
                     .unit = "pixel",
                     .intMin = min,
                     .intMax = max,
                     .intStep = 1}};
}

// Every rate the simulator answers lies from 0 (nothing runs) to one line of the least width, 8 pixels,
// at the highest pixel frequency the setter takes.
constexpr double rateBound(const CameraSimulatorProfile& profile) {
    return profile.maxPixelFrequency * 1e6 / 8.0;
}

// A rate of the simulator: saved, and loaded into its shadow only; the select mode decides which rate
// is set and which follow from it. Its check holds what any state answers (`checkMax`); its setter
// adds what the sizes leave, a load what `checkAlone` checks, and its node shows `min` to `max`.
constexpr ParamRow simulatorSpeedRow(sdk::Parameter param, const char* help, double start, engine::SetFn set,
                                     engine::ValidateFn checkAlone, engine::GetFn get, const char* label,
                                     const char* unit, double min, double max, double checkMax) {
    return {.id = param.id,
            .name = param.name,
            .help = help,
            .kind = engine::ValueKind::Double,
            .start = {.d = start},
            .check = {.kind = engine::CheckKind::DoubleRange, .dmin = 0.0, .dmax = checkMax},
            .set = set,
            .checkAlone = checkAlone,
            .get = get,
            .persist = engine::kPersistSaved | engine::kPersistLoadPhase1,
            .tree = {.label = label,
                     .kind = ParameterKind::Float,
                     .mode = 2,
                     .unit = unit,
                     .floatMin = min,
                     .floatMax = max,
                     .floatStep = DBL_EPSILON}};
}

// A choice that its handler applies to the running simulator.
constexpr ParamRow simulatorChoiceRow(sdk::Parameter param, const char* help, const engine::EnumTable& table,
                                      int32_t start, engine::ApplyFn apply, const char* label) {
    return {.id = param.id,
            .name = param.name,
            .help = help,
            .start = {.i = start},
            .check = {.kind = engine::CheckKind::Table, .table = &table},
            .apply = apply,
            .persist = engine::kPersistAll,
            .tree = {.label = label, .kind = ParameterKind::Enumeration}};
}

// The active or passive share of each simulated pixel period, as the design computed it, counted from
// the profile's first part.
constexpr ParamRow simulatorPartsRow(sdk::Parameter param, const char* help, engine::GetFn get,
                                     const char* label, uint32_t firstPart) {
    return {.id = param.id,
            .name = param.name,
            .help = help,
            .access = engine::Access::ReadOnly,
            .get = get,
            .persist = engine::kPersistSaved,
            .tree = {.label = label,
                     .kind = ParameterKind::Integer,
                     .unit = "pixel",
                     .intMin = firstPart,
                     .intMax = 2000,
                     .intStep = 1}};
}

}  // namespace korv::camsim

namespace korv::engine {

// The camera simulator, with the size and rate limits of its design clock.
constexpr std::array<ParamRow, 15> cameraSimulatorBlock(const CameraSimulatorProfile& profile) {
    return {{
        sdkRow(
            sdk::FG_CAMERASIMULATOR_ENABLE,
            {.help = "Use internal frame generator or Camera input. Only 8 bit as pixel format is supported "
                     "correctly.",
             .check = {.kind = CheckKind::Table, .table = &cameraSimulatorEnableTable},
             .reg = Reg::CameraSimulatorEnableSelectSource,
             .persist = kPersistAll,
             .tree = {.label = "Image Source", .kind = ParameterKind::Enumeration}}),
        camsim::simulatorSizeRow(
            sdk::FG_CAMERASIMULATOR_WIDTH,
            "Image width of camera simulator. Width is automatically rounded up to internal "
            "processing granularity. Reading the parameter will return the rounded value.",
            1024, camsim::setCameraSimulatorWidth, camsim::getCameraSimulatorWidth, "Width", 1,
            profile.lineSizeLimit),
        camsim::simulatorSizeRow(
            sdk::FG_CAMERASIMULATOR_LINE_GAP,
            "Gap between lines of camera simulator. Value is automatically rounded up to "
            "internal processing granularity. Reading the parameter will return the rounded "
            "value.",
            0, camsim::setCameraSimulatorLineGap, camsim::getCameraSimulatorLineGap, "Line Gap", 0,
            profile.lineSizeLimit),
        camsim::simulatorSizeRow(sdk::FG_CAMERASIMULATOR_HEIGHT, "Image height of camera simulator.", 1024,
                                 camsim::setCameraSimulatorHeight, nullptr, "Height", 1,
                                 profile.frameSizeLimit),
        camsim::simulatorSizeRow(sdk::FG_CAMERASIMULATOR_FRAME_GAP,
                                 "Line Gap between frames of camera simulator.", 0,
                                 camsim::setCameraSimulatorFrameGap, camsim::getCameraSimulatorFrameGap,
                                 "Frame Gap", 0, profile.frameSizeLimit),
        camsim::simulatorChoiceRow(sdk::FG_CAMERASIMULATOR_PATTERN, "Camera simulator pattern selector.",
                                   cameraSimulatorPatternTable, 3, camsim::applyCameraSimulatorPattern,
                                   "Pattern"),
        checkedSdkRow(sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET,
                      {.help = "Adds the defined value as an offset to the generated patterns.",
                       .check = {.kind = CheckKind::UnsignedRange, .min = 0, .max = 255},
                       .reg = Reg::CameraSimulatorOffsetValue,
                       .persist = kPersistAll,
                       .tree = {.label = "Pattern Offset",
                                .kind = ParameterKind::Integer,
                                .mode = 2,
                                .unit = "pixel value",
                                .intStep = 1}}),
        camsim::simulatorChoiceRow(sdk::FG_CAMERASIMULATOR_ROLL, "Select rolling or static pattern.",
                                   onOffTable, 1, camsim::applyCameraSimulatorRoll, "Roll"),
        sdkRow(sdk::FG_CAMERASIMULATOR_SELECT_MODE,
               {.help = "Select input parameter for speed control.",
                .start = {.i = 2},
                .check = {.kind = CheckKind::Table, .table = &cameraSimulatorSelectModeTable},
                .set = camsim::setCameraSimulatorSelectMode,
                .setterCheckInLoad = camsim::checkCameraSimulatorSelectModeInLoad,
                // The rate and gap handlers take the mode from the shadow.
                .persist = kPersistAll | kPersistRefusalFailsLoad,
                .tree = {.label = "Speed Mode", .kind = ParameterKind::Enumeration}}),
        // Its node shows other limits than the setter takes (a frequency of at least one active clock, up
        // to the profile's maxPixelFrequency): the profile's minPixelFrequencyShown and
        // maxPixelFrequencyShown, a maximum that the read-out then sets to the clock's pixel rate.
        camsim::simulatorSpeedRow(
            sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, "Defines the pixel frequency of the camera simulator.",
            40.0, camsim::setCameraSimulatorPixelFrequency, camsim::checkPixelFrequencyAlone,
            camsim::getCameraSimulatorPixelFrequency, "Pixel Frequency", "MHz",
            profile.minPixelFrequencyShown, profile.maxPixelFrequencyShown, profile.maxPixelFrequency),
        camsim::simulatorSpeedRow(
            sdk::FG_CAMERASIMULATOR_LINERATE, "Defines the line rate of the camera simulator.", 10240.0,
            camsim::setCameraSimulatorLineRate, camsim::checkLineRateAlone,
            camsim::getCameraSimulatorLineRate, "Line Rate", "Hz", 0.1, 10000000, camsim::rateBound(profile)),
        engine::setterCheckedInLoadBy(
            camsim::simulatorSpeedRow(sdk::FG_CAMERASIMULATOR_FRAMERATE, "Camera simulator framerate.", 10.0,
                                      camsim::setCameraSimulatorFrameRate, camsim::checkFrameRateAlone,
                                      camsim::getCameraSimulatorFrameRate, "Framerate", "Hz", 0.1, 10000000,
                                      camsim::rateBound(profile)),
            camsim::checkCameraSimulatorFrameRateInLoad),
        camsim::simulatorChoiceRow(sdk::FG_CAMERASIMULATOR_TRIGGER_MODE,
                                   "Select the trigger module to trigger the camera simulator.",
                                   cameraSimulatorTriggerModeTable, 0,
                                   camsim::applyCameraSimulatorTriggerMode, "Trigger Mode"),
        camsim::simulatorPartsRow(sdk::FG_CAMERASIMULATOR_ACTIVE, "Active parts for frequency generation.",
                                  camsim::getCameraSimulatorActive, "Active Parts", profile.firstPart),
        camsim::simulatorPartsRow(sdk::FG_CAMERASIMULATOR_PASSIVE, "Passive part for frequency generation.",
                                  camsim::getCameraSimulatorPassive, "Passive Parts", profile.firstPart),
    }};
}

}  // namespace korv::engine
