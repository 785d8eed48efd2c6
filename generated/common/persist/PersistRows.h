#pragma once

// What the three walkers over an applet's rows share: the port they read and write, the rows a save
// writes and a load reads (found once per instance), and a row's value as its getter answers it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "generated/common/ParameterEngine.h"

namespace korv::persist {

inline constexpr int32_t kPort = 0;
inline constexpr uint8_t kLoaded = engine::kPersistLoadPhase1 | engine::kPersistLoadPhase2;

// Rows in catalogue order: the order of the port section.
inline std::span<const engine::ParamRow> rowsOf(engine::ParameterEngine& engine) {
    return engine.profile().params;
}

// The rows a save writes and a load reads, by phase, in table order: found once per instance, so that
// saves and loads walk these short lists instead of every row of the table.
struct RowPlan {
    bool made = false;
    std::vector<const engine::ParamRow*> saved;
    std::vector<const engine::ParamRow*> read;  // either phase
    size_t readKeyBytes = 0;                    // the length of their keys in all
    std::vector<const engine::ParamRow*> phase1;
    std::vector<const engine::ParamRow*> phase2;
};

const RowPlan& rowPlan(engine::ParameterEngine& engine);

// What the row's getter answers, as a save writes it (the cell starts at zero); a getter's code is
// thrown, and a kind a file cannot hold is kErrUnsupported.
engine::RowValue getterAnswer(engine::ParameterEngine& engine, const engine::ParamRow& row);

// The limits that follow the state as a whole, once the defaults or a load have set it.
inline void updateLimits(engine::ParameterEngine& engine) {
    if (engine.profile().updateLimits) engine.profile().updateLimits(engine);
}

}  // namespace korv::persist
