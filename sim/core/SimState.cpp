/*
 * Gives the process one SimState built on first use. Boards are created on first lookup, while
 * unknown handle or design keys return null.
 */
#include "sim/core/SimState.h"

namespace korv::sim {

SimState& SimState::instance() {
    static SimState state;
    return state;
}

Board& SimState::board(void* key) {
    auto& slot = boards[key];
    if (!slot) slot = std::make_unique<Board>();
    return *slot;
}

RuntimeHandle* SimState::handle(void* key) {
    auto it = handles.find(key);
    return it == handles.end() ? nullptr : it->second.get();
}

std::shared_ptr<Design> SimState::design(void* key) {
    auto it = designs.find(key);
    return it == designs.end() ? nullptr : it->second->design;
}

}  // namespace korv::sim
