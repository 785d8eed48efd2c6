/*
 * Clears, edits and replays what is held; a replay forgets the held log and reads whatever its
 * outcome.
 */
#include "generated/common/HeldBoardWrites.h"

#include <utility>

namespace korv::engine {

void HeldBoardWrites::clear() {
    replayer.clear();
    log.clear();
    reads.clear();
}

void HeldBoardWrites::editNode(int32_t id, std::function<void(ParameterNode&)> edit) {
    // The held reads see the edit before the log takes it by move.
    reads.nodeEdited(id, edit);
    log.editNode(id, std::move(edit));
}

HeldBoardWrites::Replay HeldBoardWrites::replay() {
    Replay outcome = replayer.send(log);
    clear();
    return outcome;
}

}  // namespace korv::engine
