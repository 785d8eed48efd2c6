#pragma once

#include <cstdint>

namespace korv::areatrigger {

// How a time in microseconds becomes a tick count. The 125 MHz designs multiply by the reciprocal
// of the tick (x * 1000 * 0.125), the 160 MHz design divides by the tick (x * 1000 / 6.25); the two
// forms round differently in double arithmetic, so the form is part of the profile.
enum class TickForm { MultiplyByReciprocal, DivideByTick };

// The design clock of the area trigger block, as each applet's profile states it. Every conversion
// between host units and ticks takes its constants from here, in the order the formulas fix.
struct AreaTriggerClock {
    double tickNs;                    // 8.0 at 125 MHz, 6.25 at 160 MHz
    TickForm tickForm;                // how microseconds become ticks
    double tickReciprocal;            // 0.125 at 125 MHz; used with MultiplyByReciprocal only
    double debounceStepNs;            // three ticks: 24.0 or 18.75
    double minRate;                   // clock / 2^32, Hz
    double maxRate;                   // clock / 10, Hz
    uint32_t softwareTriggerPauseNs;  // pause after each software pulse
};

// The clock of the 125 MHz designs.
inline constexpr AreaTriggerClock kTriggerClock125MHz{
    .tickNs = 8.0,
    .tickForm = TickForm::MultiplyByReciprocal,
    .tickReciprocal = 0.125,
    .debounceStepNs = 24.0,
    .minRate = 0.0291038304567337,
    .maxRate = 12500000.0,
    .softwareTriggerPauseNs = 80,
};

// The clock of the 160 MHz design: microseconds become ticks by dividing by 6.25.
inline constexpr AreaTriggerClock kTriggerClock160MHz{
    .tickNs = 6.25,
    .tickForm = TickForm::DivideByTick,
    .tickReciprocal = 0.0,
    .debounceStepNs = 18.75,
    .minRate = 0.03725290298461914,  // 160 MHz / 2^32
    .maxRate = 15999999.999999998,   // 1 / (10 * 6.25 * 1e-9), the double just below 16 MHz
    .softwareTriggerPauseNs = 60,
};

}  // namespace korv::areatrigger
