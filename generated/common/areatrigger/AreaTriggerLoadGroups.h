#pragma once

#include "generated/common/LoadGroup.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/areatrigger/AreaTriggerGenerator.h"

namespace korv::areatrigger {

// The trigger rate with the four pulse form generators' downscales, phases, delays and widths, each a
// part of its own in table order: a row keeps the file's value where the rows before it, as kept, and
// some choice of those after it hold together.
inline constexpr engine::LoadGroup::Row kPulseTimingRows[] = {
    {.id = sdk::FG_TRIGGER_FRAMESPERSECOND.id, .part = 0},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE.id, .part = 1},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE.id, .part = 2},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY.id, .part = 3},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH.id, .part = 4},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE.id, .part = 5},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE.id, .part = 6},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN1_DELAY.id, .part = 7},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN1_WIDTH.id, .part = 8},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE.id, .part = 9},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE.id, .part = 10},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN2_DELAY.id, .part = 11},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN2_WIDTH.id, .part = 12},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE.id, .part = 13},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE.id, .part = 14},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN3_DELAY.id, .part = 15},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN3_WIDTH.id, .part = 16},
};

inline constexpr engine::LoadGroup kPulseTimingLoadGroup{.rows = kPulseTimingRows,
                                                         .holds = pulseTimingHoldsInLoad};

// The trigger input's downscale with its phase.
inline constexpr engine::LoadGroup::Row kTriggerInDownscaleRows[] = {
    {.id = sdk::FG_TRIGGERIN_DOWNSCALE.id, .part = 0},
    {.id = sdk::FG_TRIGGERIN_DOWNSCALE_PHASE.id, .part = 1},
};

inline constexpr engine::LoadGroup kTriggerInDownscaleLoadGroup{.rows = kTriggerInDownscaleRows,
                                                                .holds = triggerInDownscaleHoldsInLoad};

}  // namespace korv::areatrigger
