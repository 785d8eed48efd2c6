#pragma once

#include <cstdint>
#include <span>

// The area-trigger mode machine: which steps a change of the area trigger mode or of the trigger
// state makes in the design. Modes: generator 1, external 2, software 4. States: active 0,
// async stop 1, sync stop 2.
namespace korv::areatrigger {

inline constexpr int32_t kModeGenerator = 1;
inline constexpr int32_t kModeExternal = 2;
inline constexpr int32_t kModeSoftware = 4;
inline constexpr int32_t kStateActive = 0;
inline constexpr int32_t kStateAsyncStop = 1;
inline constexpr int32_t kStateSyncStop = 2;

enum class TransitionStep {
    Hold,         // pulse-form generators clear register := 1
    Release,      // pulse-form generators clear register := 0
    ExternalOn,   // select-external register := 1
    ExternalOff,  // select-external register := 0
    Reset,        // reset the missing-frame monitor and the pulse-form generators
    QueuedStart,  // clear the input downscale, re-arm with the queue, clear the sequencer, reset
    Run,          // re-arm the generator without the queue
    QueueClear,   // stop the generator by clearing its queue
};

struct TriggerTransition {
    int32_t oldMode;
    int32_t oldState;
    int32_t newMode;
    int32_t newState;
    std::span<const TransitionStep> steps;
};

// Every change of one of mode or state, each (mode, state) pair to each neighbour.
std::span<const TriggerTransition> triggerTransitions();

// The steps of a change; a change that keeps both, or changes both at once, makes none.
std::span<const TransitionStep> transitionSteps(int32_t oldMode, int32_t oldState, int32_t newMode,
                                                int32_t newState);

}  // namespace korv::areatrigger
