/*
 * Runs the area trigger's mode machine. The mode and state setters check the value against the
 * row's table, then turn the change into register steps and reset the access of the trigger nodes.
 * Each setter takes the old value of the parameter it changes from the shadow, and reads the other
 * parameter as it stands, so only one of mode or state can differ between old and new.
 * applyTriggerTransition asks transitionSteps for the ordered steps and performs each through
 * makeStep. It then writes the queue registers left pending in generator mode, and sets access on
 * all 41 trigger nodes, with the software trigger read only in external mode.
 */
#include "generated/common/areatrigger/AreaTriggerModes.h"

#include "generated/common/NodeLimits.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/areatrigger/AreaTriggerAccess.h"
#include "generated/common/areatrigger/AreaTriggerGenerator.h"
#include "generated/common/areatrigger/AreaTriggerTables.h"
#include "generated/common/areatrigger/TriggerTransitions.h"

namespace korv::areatrigger {
namespace {

namespace sdk = korv::sdk;

constexpr int32_t kAccessAll = 7;
constexpr int32_t kAccessReadOnly = 1;

constexpr int32_t kTriggerNodeIds[] = {
    sdk::FG_AREATRIGGERMODE,
    sdk::FG_TRIGGERSTATE,
    sdk::FG_TRIGGER_FRAMESPERSECOND,
    sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR,
    sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD,
    sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD,
    sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT,
    sdk::FG_TRIGGERIN_DEBOUNCE,
    sdk::FG_TRIGGERIN_SRC,
    sdk::FG_TRIGGERIN_POLARITY,
    sdk::FG_SENDSOFTWARETRIGGER,
    sdk::FG_TRIGGERIN_DOWNSCALE,
    sdk::FG_TRIGGERIN_DOWNSCALE_PHASE,
    sdk::FG_TRIGGER_MULTIPLY_PULSES,
    sdk::FG_TRIGGERQUEUE_MODE,
    sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE,
    sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE,
    sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY,
    sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH,
    sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE,
    sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE,
    sdk::FG_TRIGGER_PULSEFORMGEN1_DELAY,
    sdk::FG_TRIGGER_PULSEFORMGEN1_WIDTH,
    sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE,
    sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE,
    sdk::FG_TRIGGER_PULSEFORMGEN2_DELAY,
    sdk::FG_TRIGGER_PULSEFORMGEN2_WIDTH,
    sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE,
    sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE,
    sdk::FG_TRIGGER_PULSEFORMGEN3_DELAY,
    sdk::FG_TRIGGER_PULSEFORMGEN3_WIDTH,
    sdk::FG_TRIGGERCAMERA_OUT_SELECT,
    sdk::FG_TRIGGERCAMERA_GPO0,
    sdk::FG_TRIGGERCAMERA_GPO1,
    sdk::FG_TRIGGERCAMERA_GPO2,
    sdk::FG_TRIGGERCAMERA_GPO3,
    sdk::FG_TRIGGERCAMERA_GPO4,
    sdk::FG_TRIGGERCAMERA_GPO5,
    sdk::FG_TRIGGERCAMERA_GPO6,
    sdk::FG_TRIGGERCAMERA_GPO7,
    sdk::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR,
};
// Guards the node count, so adding or removing an id above also needs this number changed.
static_assert(std::size(kTriggerNodeIds) == 41);

// Turns one step into its writes: Hold and Release set the clear mode to 1 and 0, and ExternalOn
// and ExternalOff set the external select. A write that throws leaves this function and ends the
// transition loop.
void makeStep(ParameterEngine& engine, TransitionStep step) {
    switch (step) {
        case TransitionStep::Hold:
            write32(engine, Reg::TriggerCam0PulseFormGeneratorsClearMode, 1);
            break;
        case TransitionStep::Release:
            write32(engine, Reg::TriggerCam0PulseFormGeneratorsClearMode, 0);
            break;
        case TransitionStep::ExternalOn:
            write32(engine, Reg::TriggerCam0TriggerModeSelectExternalSelect, 1);
            break;
        case TransitionStep::ExternalOff:
            write32(engine, Reg::TriggerCam0TriggerModeSelectExternalSelect, 0);
            break;
        case TransitionStep::Reset:
            resetMissingFrameAndPulseGenerators(engine);
            break;
        // Four calls in a row: the generators' downscales are cleared and the generators reset
        // only after the queued run has started, and a throw in any call skips the ones after it.
        case TransitionStep::QueuedStart:
            clearTriggerDownscale(engine);
            runTriggerGeneratorQueued(engine);
            clearGeneratorsDownscale(engine);
            resetMissingFrameAndPulseGenerators(engine);
            break;
        case TransitionStep::Run:
            runTriggerGenerator(engine, true);
            break;
        case TransitionStep::QueueClear:
            runTriggerGenerator(engine, false);
            break;
    }
}

}  // namespace

std::span<const int32_t> triggerNodeIds() {
    return kTriggerNodeIds;
}

void enableTriggerParameters(ParameterEngine& engine) {
    engine::setNodesAccess(engine, kTriggerNodeIds, kAccessAll);
}

void enableTriggerParametersNoSoftwareTrigger(ParameterEngine& engine) {
    enableTriggerParameters(engine);
    engine::setNodeAccess(engine, sdk::FG_SENDSOFTWARETRIGGER, kAccessReadOnly);
}

void applyTriggerTransition(ParameterEngine& engine, int32_t oldMode, int32_t oldState, int32_t newMode,
                            int32_t newState) {
    // Steps run in the order transitionSteps gives them. If one throws, neither the pending queue
    // write nor the access update below happens.
    for (TransitionStep step : transitionSteps(oldMode, oldState, newMode, newState)) makeStep(engine, step);
    // A queue mode set in generator mode wrote no register; the queue takes it when the mode leaves
    // the generator, so that the design's queue agrees with the queue mode and the trigger maximum.
    if (oldMode == kModeGenerator && newMode != kModeGenerator &&
        engine.state<AreaTriggerState>().queueRegistersPending) {
        applyQueueModeRegisters(engine);
    }
    // Access is set again on every transition, state changes included, so leaving external mode
    // makes the software trigger writable again.
    if (newMode == kModeExternal) {
        enableTriggerParametersNoSoftwareTrigger(engine);
    } else {
        enableTriggerParameters(engine);
    }
}

void setAreaTriggerMode(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    // Read before runSetter so the transition compares against the mode in place when the call
    // began. The state is read inside the callback and passed as both old and new.
    int32_t oldMode = shadowInt(engine, sdk::FG_AREATRIGGERMODE);
    engine.runSetter(
        row, value, rethrow, [&] { requireRowTable(row, value.i); },
        [&] {
            int32_t state = shadowInt(engine, sdk::FG_TRIGGERSTATE);
            applyTriggerTransition(engine, oldMode, state, value.i, state);
        });
}

void setTriggerState(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    // Likewise for the state: the mode is passed unchanged as old and new, so only the state
    // differs in the transition.
    int32_t oldState = shadowInt(engine, sdk::FG_TRIGGERSTATE);
    engine.runSetter(
        row, value, rethrow, [&] { requireRowTable(row, value.i); },
        [&] {
            int32_t mode = shadowInt(engine, sdk::FG_AREATRIGGERMODE);
            applyTriggerTransition(engine, mode, oldState, mode, value.i);
        });
}

}  // namespace korv::areatrigger
