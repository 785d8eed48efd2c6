#pragma once

#include "generated/common/areatrigger/AreaTriggerClock.h"
#include "generated/common/areatrigger/AreaTriggerProfile.h"
#include "generated/common/camsim/CameraSimulatorProfile.h"
#include "generated/common/geometry/GeometryProfile.h"
#include "generated/common/lut/LutProfile.h"

namespace korv::engine {
class ParameterEngine;
}

// The family profiles of mosaikframe that its tables and tests read.
namespace korv::mosaikframe {

// Geometry of the Bayer area-scan applet: a 14-bit x range, an 8-pixel ROI step, Bayer phase on.
inline constexpr engine::GeometryProfile geometryProfile{
    .xLimit = 0x4000,
    .yLimit = 0xffff,
    .sensorWidthLimit = 0x4000,
    .sensorWidthLimitXMirrored = 0x4000,
    .sensorWidthMin = 16,
    .sensorHeightMin = 4,
    .widthMin = 16,
    .heightMin = 4,
    .xStep = 8,
    .pixelClass = 3,
    .hasBayerPhase = true,
    .processingBits = 14,
    .writeOrder = geometry::WriteOrderRule::VantagePointBeforeChange,
};

// Three colour tables of 16384 entries, 14 bits in and out.
inline constexpr engine::LutProfile lutProfile{
    .inBits = 14, .outBits = 14, .channels = engine::kRgbLutChannels};

// The 125 MHz design: the trigger block's clock and the camera simulator's.
inline constexpr const areatrigger::AreaTriggerClock& areaTriggerClock = areatrigger::kTriggerClock125MHz;
inline constexpr const engine::CameraSimulatorProfile& cameraSimulatorProfile =
    engine::kCameraSimulator125MHz;

// The trigger block: its clock, and the start values the design read-out sets.
extern const engine::AreaTriggerProfile areaTriggerProfile;

// The start value of the Bayer phase that the design read-out sets after the shared steps and before
// it stops the generator.
void geometryStartValues(engine::ParameterEngine& engine);

}  // namespace korv::mosaikframe
