#pragma once

#include "generated/common/LoadGroup.h"
#include "generated/common/SdkParameterIds.h"

namespace korv::camsim {

// Whether the select mode standing as its shadow takes the sizes, gaps and rates standing as theirs, as
// its setter checks them in a load.
bool selectModeHoldsInLoad(engine::ParameterEngine& engine);

// The select mode and the values its setter applies, which a load reads into their shadows only: the
// sizes, the gaps and the rates, one part before the mode.
inline constexpr engine::LoadGroup::Row kSelectModeRows[] = {
    {.id = sdk::FG_CAMERASIMULATOR_WIDTH.id, .part = 0},
    {.id = sdk::FG_CAMERASIMULATOR_LINE_GAP.id, .part = 0},
    {.id = sdk::FG_CAMERASIMULATOR_HEIGHT.id, .part = 0},
    {.id = sdk::FG_CAMERASIMULATOR_FRAME_GAP.id, .part = 0},
    {.id = sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY.id, .part = 0},
    {.id = sdk::FG_CAMERASIMULATOR_LINERATE.id, .part = 0},
    {.id = sdk::FG_CAMERASIMULATOR_FRAMERATE.id, .part = 0},
    {.id = sdk::FG_CAMERASIMULATOR_SELECT_MODE.id, .part = 1},
};

inline constexpr engine::LoadGroup kSelectModeLoadGroup{.rows = kSelectModeRows,
                                                        .holds = selectModeHoldsInLoad};

}  // namespace korv::camsim
