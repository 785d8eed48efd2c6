/*
 * Declares two compile-time load groups for the area trigger's parameters. Each group is a table
 * of rows plus the function its holds member names. Every row pairs an SDK parameter id with a
 * part number, and the parts run 0, 1, 2 and up in table order. The pulse timing group takes the
 * trigger rate, then the downscale, delay and width of generators 0 to 3. The downscale group
 * pairs each downscale with its phase. The four generator downscales appear in both tables under
 * different parts: 1, 4, 7 and 10 in the first, and 2, 4, 6 and 8 in the second.
 */
#pragma once

#include "generated/common/LoadGroup.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/areatrigger/AreaTriggerGenerator.h"

namespace korv::areatrigger {

// The trigger rate with the four pulse form generators' downscales, delays and widths, each a part of its
// own in table order.
inline constexpr engine::LoadGroup::Row kPulseTimingRows[] = {
    {.id = sdk::FG_TRIGGER_FRAMESPERSECOND.id, .part = 0},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE.id, .part = 1},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY.id, .part = 2},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH.id, .part = 3},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE.id, .part = 4},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN1_DELAY.id, .part = 5},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN1_WIDTH.id, .part = 6},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE.id, .part = 7},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN2_DELAY.id, .part = 8},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN2_WIDTH.id, .part = 9},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE.id, .part = 10},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN3_DELAY.id, .part = 11},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN3_WIDTH.id, .part = 12},
};

// The rows span is deduced from the array, so the group's row count follows the table, which is 13
// here.
inline constexpr engine::LoadGroup kPulseTimingLoadGroup{.rows = kPulseTimingRows,
                                                         .holds = pulseTimingHoldsInLoad};

// Each downscale, the trigger input's and the generators', with its phase, the downscale first.
inline constexpr engine::LoadGroup::Row kDownscaleRows[] = {
    {.id = sdk::FG_TRIGGERIN_DOWNSCALE.id, .part = 0},
    {.id = sdk::FG_TRIGGERIN_DOWNSCALE_PHASE.id, .part = 1},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE.id, .part = 2},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE.id, .part = 3},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE.id, .part = 4},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE.id, .part = 5},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE.id, .part = 6},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE.id, .part = 7},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE.id, .part = 8},
    {.id = sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE.id, .part = 9},
};

// Ten rows, which are five downscale and phase pairs with part numbers 0 to 9.
inline constexpr engine::LoadGroup kDownscaleLoadGroup{.rows = kDownscaleRows, .holds = downscalesHoldInLoad};

}  // namespace korv::areatrigger
