/*
 * Describes the image selector's period and position rows, the registers their handlers reach, and
 * the load group that keeps the position below the period. Because of the group, a loaded file's
 * setters check the pair against each other rather than against a value from before the load.
 */
#pragma once

#include "generated/common/EnumTables.h"
#include "generated/common/Handlers.h"
#include "generated/common/LoadGroup.h"
#include "generated/common/ParamRow.h"
#include "generated/common/RegisterKeys.h"
#include "generated/common/SdkParameterIds.h"

namespace korv::engine {

// The image selector: one image of each sequence of `FG_IMG_SELECT_PERIOD` images is grabbed.
// The registers its handlers use by key, beside the rows' own `reg` fields.
inline constexpr Reg kImageSelectorRegisters[] = {
    Reg::ImageSelectorFGIMGSELECTPERIODDivisor,
    Reg::ImageSelectorFGIMGSELECTPHASENumber,
};

// Each row's range check also sets its node's limits through checkedSdkRow. The validator then
// compares against the other row's shadow, so with the period at its start value 1 only position 0
// passes.
inline constexpr ParamRow imageSelectorBlock[] = {
    checkedSdkRow(
        sdk::FG_IMG_SELECT_PERIOD,
        {.help = "Select the length of an image sequence. Only a single image of the sequence is grabbed.",
         .start = {.i = 1},
         .check = {.kind = CheckKind::UnsignedRange, .min = 1, .max = 256},
         .reg = Reg::ImageSelectorFGIMGSELECTPERIODDivisor,
         .validate = validateImgSelectPeriod,
         .persist = kPersistAll,
         .tree = {.label = "Image select period",
                  .kind = ParameterKind::Integer,
                  .unit = "image",
                  .intStep = 1}}),
    checkedSdkRow(
        sdk::FG_IMG_SELECT,
        {.help = "Defines which image in a sequence is grabbed.",
         .check = {.kind = CheckKind::UnsignedRange, .min = 0, .max = 255},
         .reg = Reg::ImageSelectorFGIMGSELECTPHASENumber,
         .validate = validateImgSelect,
         .persist = kPersistAll,
         .tree = {.label = "Image select", .kind = ParameterKind::Integer, .unit = "image", .intStep = 1}}),
};

// The selected image with its period, the period first.
inline constexpr LoadGroup::Row kImageSelectionRows[] = {{.id = sdk::FG_IMG_SELECT_PERIOD.id, .part = 0},
                                                         {.id = sdk::FG_IMG_SELECT.id, .part = 1}};

// Period 8 with position 5 holds, since 8 > 5, and both file values stand. Position 9 with period
// 8 does not hold, and the load replaces part of the pair by the rule in LoadGroup.
inline constexpr LoadGroup kImageSelectionLoadGroup{.rows = kImageSelectionRows,
                                                    .holds = imageSelectionHoldsInLoad};

}  // namespace korv::engine
