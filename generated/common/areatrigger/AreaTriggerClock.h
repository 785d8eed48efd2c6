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

}  // namespace korv::areatrigger
