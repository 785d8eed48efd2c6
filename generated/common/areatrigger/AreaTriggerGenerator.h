#pragma once

#include <cstdint>

#include "generated/common/ParamRow.h"

// Trigger generator, sequencer, queue, software trigger and the four pulse-form generators of the
// area trigger block. Setters and getters have the engine's handler signatures; the per-generator
// handlers serve all four generators and take the generator from the row's id.
namespace korv::areatrigger {

using engine::ParameterEngine;
using engine::ParamRow;
using engine::SetValue;

// Setters.
void setTriggerFramesPerSecond(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                               bool rethrow);
void setTriggerInDownscale(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setTriggerInDownscalePhase(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                                bool rethrow);
void setSendSoftwareTrigger(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                            bool rethrow);
void setTriggerMultiplyPulses(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                              bool rethrow);
void setTriggerQueueMode(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setTriggerQueueFillLevelEventThreshold(ParameterEngine& engine, const ParamRow& row,
                                            const SetValue& value, bool rethrow);
void setTriggerPulseFormGenDownscale(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                                     bool rethrow);
void setTriggerPulseFormGenDownscalePhase(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                                          bool rethrow);
void setTriggerPulseFormGenDelay(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                                 bool rethrow);
void setTriggerPulseFormGenWidth(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                                 bool rethrow);

// Getters (the engine refuses a null out before calling them).
void getTriggerFramesPerSecond(ParameterEngine& engine, const ParamRow& row, void* out);
void getTriggerPulseFormGenDelay(ParameterEngine& engine, const ParamRow& row, void* out);
void getTriggerPulseFormGenWidth(ParameterEngine& engine, const ParamRow& row, void* out);
void getTriggerExceededPeriodLimits(ParameterEngine& engine, const ParamRow& row, void* out);
void getMissingCameraFrameResponse(ParameterEngine& engine, const ParamRow& row, void* out);
void getSoftwareTriggerIsBusy(ParameterEngine& engine, const ParamRow& row, void* out);
void getTriggerQueueFillLevel(ParameterEngine& engine, const ParamRow& row, void* out);
void getSoftwareTriggerQueueFillLevel(ParameterEngine& engine, const ParamRow& row, void* out);

// Generator control for the mode machine and the design read-out. A failed write throws at once.
void runTriggerGenerator(ParameterEngine& engine, bool run);
void runTriggerGeneratorQueued(ParameterEngine& engine);
void resetMissingFrameAndPulseGenerators(ParameterEngine& engine);
void clearTriggerDownscale(ParameterEngine& engine);
void clearGeneratorsDownscale(ParameterEngine& engine);

// Writes the queue registers for the current queue mode, as the queue-mode setter does outside the
// generator mode.
void applyQueueModeRegisters(ParameterEngine& engine);

// What a load checks of the values standing as the shadows before any setter runs: the rate with every
// generator's pulses, and each downscale, the trigger input's and the generators', with its phase.
bool pulseTimingHoldsInLoad(ParameterEngine& engine);
bool downscalesHoldInLoad(ParameterEngine& engine);

// Timing checks: true when the timing rule holds for the candidate value.
bool checkPulseTiming(ParameterEngine& engine, double rate);
bool checkPulseTimingDownscale(ParameterEngine& engine, int generator, uint32_t downscale);
bool checkPulseTimingDelay(ParameterEngine& engine, int generator, double delay);
bool checkPulseTimingWidth(ParameterEngine& engine, int generator, double width);

// Limit updaters of dependent tree nodes; they never report a failure.
void updateTriggerInDownscaleMin(ParameterEngine& engine);
void updateTriggerInDownscalePhaseMax(ParameterEngine& engine);
void updateSendSoftwareTriggerMax(ParameterEngine& engine);
void updateTriggerPulseFormGenDownscaleMin(ParameterEngine& engine, int generator);
void updateTriggerPulseFormGenDownscalePhaseMax(ParameterEngine& engine, int generator);

}  // namespace korv::areatrigger
