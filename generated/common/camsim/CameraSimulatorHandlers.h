#pragma once

#include <cstdint>
#include <optional>

#include "generated/common/ParamRow.h"
#include "generated/common/camsim/CameraSimulatorProfile.h"

// Handlers of the camera simulator: sizes as written to the design, rates in the simulator clock,
// the select mode that decides which of pixel frequency, line rate and frame rate is set, and the
// maxima of the dependent tree nodes. Clock and limits come from the applet's profile.
namespace korv::camsim {

// What the simulator runs with beyond the shadows: the sizes last written (W, G, F), its pixel rate
// and the frame rate it had after the last rate change.
struct CameraSimulatorState {
    uint32_t effectiveWidth = 1024;
    uint32_t effectiveLineGap = 0;
    uint32_t effectiveFrameGap = 0;
    std::optional<double> pixelRate;  // the profile's start rate until the read-out sets it
    double currentFrameRate = 10.0;
};

// Plain settings: each writes its registers from the new shadow value.
void applyCameraSimulatorPattern(engine::ParameterEngine& engine, const engine::ParamRow& row,
                                 const engine::SetValue& value);
void applyCameraSimulatorRoll(engine::ParameterEngine& engine, const engine::ParamRow& row,
                              const engine::SetValue& value);
void applyCameraSimulatorTriggerMode(engine::ParameterEngine& engine, const engine::ParamRow& row,
                                     const engine::SetValue& value);

void setCameraSimulatorWidth(engine::ParameterEngine& engine, const engine::ParamRow& row,
                             const engine::SetValue& value, bool rethrow);
void setCameraSimulatorLineGap(engine::ParameterEngine& engine, const engine::ParamRow& row,
                               const engine::SetValue& value, bool rethrow);
void setCameraSimulatorHeight(engine::ParameterEngine& engine, const engine::ParamRow& row,
                              const engine::SetValue& value, bool rethrow);
void setCameraSimulatorFrameGap(engine::ParameterEngine& engine, const engine::ParamRow& row,
                                const engine::SetValue& value, bool rethrow);
void setCameraSimulatorPixelFrequency(engine::ParameterEngine& engine, const engine::ParamRow& row,
                                      const engine::SetValue& value, bool rethrow);
void setCameraSimulatorLineRate(engine::ParameterEngine& engine, const engine::ParamRow& row,
                                const engine::SetValue& value, bool rethrow);
void setCameraSimulatorFrameRate(engine::ParameterEngine& engine, const engine::ParamRow& row,
                                 const engine::SetValue& value, bool rethrow);
// The frame rate a load takes: any that gives a sequence length at the height in force.
void checkCameraSimulatorFrameRateInLoad(engine::ParameterEngine& engine, const engine::ParamRow& row,
                                         const engine::SetValue& value);
// What a load checks of a loaded rate before any setter runs, with the rows loaded before it: what a SET
// of the rate checks of the value alone (a pixel frequency with an active clock, a line rate from its
// least), and, where the file selects the frame-rate mode, a frame rate that gives a sequence length at
// the file's height.
void checkPixelFrequencyAlone(engine::ParameterEngine& engine, const engine::ParamRow& row,
                              const engine::SetValue& value);
void checkLineRateAlone(engine::ParameterEngine& engine, const engine::ParamRow& row,
                        const engine::SetValue& value);
void checkFrameRateAlone(engine::ParameterEngine& engine, const engine::ParamRow& row,
                         const engine::SetValue& value);

void setCameraSimulatorSelectMode(engine::ParameterEngine& engine, const engine::ParamRow& row,
                                  const engine::SetValue& value, bool rethrow);
// What a load checks of the select mode: also what the mode's nested setters would refuse in it.
void checkCameraSimulatorSelectModeInLoad(engine::ParameterEngine& engine, const engine::ParamRow& row,
                                          const engine::SetValue& value);

void getCameraSimulatorWidth(engine::ParameterEngine& engine, const engine::ParamRow& row, void* out);
void getCameraSimulatorLineGap(engine::ParameterEngine& engine, const engine::ParamRow& row, void* out);
void getCameraSimulatorFrameGap(engine::ParameterEngine& engine, const engine::ParamRow& row, void* out);
void getCameraSimulatorPixelFrequency(engine::ParameterEngine& engine, const engine::ParamRow& row,
                                      void* out);
void getCameraSimulatorLineRate(engine::ParameterEngine& engine, const engine::ParamRow& row, void* out);
void getCameraSimulatorFrameRate(engine::ParameterEngine& engine, const engine::ParamRow& row, void* out);
void getCameraSimulatorActive(engine::ParameterEngine& engine, const engine::ParamRow& row, void* out);
void getCameraSimulatorPassive(engine::ParameterEngine& engine, const engine::ParamRow& row, void* out);

// Rates of the select mode in force, as the getters and the save pass read them.
double readCameraSimulatorPixelFrequency(engine::ParameterEngine& engine, int32_t mode);
double getSimulatorLineRate(engine::ParameterEngine& engine, int32_t mode);
double getSimulatorFrameRate(engine::ParameterEngine& engine, int32_t mode);

// Limit updaters: each sets one maximum of its tree node to what its setter takes; any failure keeps
// the node as it was.
void updateCameraSimulatorWidthMax(engine::ParameterEngine& engine);
void updateCameraSimulatorLineGapMax(engine::ParameterEngine& engine);
void updateCameraSimulatorHeightMax(engine::ParameterEngine& engine);
void updateCameraSimulatorFrameGapMax(engine::ParameterEngine& engine);
void updateCameraSimulatorLineRateMax(engine::ParameterEngine& engine);
void updateCameraSimulatorFrameRateMax(engine::ParameterEngine& engine);
// All six. Each maximum depends on sizes, rates and the select mode together, so every change of
// any of them runs them all: a simulator setter that succeeds (outside a load), the start, the
// defaults and a load's clean run.
void updateCameraSimulatorLimits(engine::ParameterEngine& engine);

// Start values that the design read-out sets: sizes 1024/0/0, the profile's pixel rate, frame rate
// 10 Hz, the pixel-frequency node's maximum, and the maxima that these leave.
void startCameraSimulator(engine::ParameterEngine& engine, const engine::CameraSimulatorProfile& profile);

}  // namespace korv::camsim
