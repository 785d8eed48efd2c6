#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/ParameterNode.h"
#include "generated/common/EngineHost.h"
#include "generated/common/held/HeldLog.h"
#include "generated/common/held/HeldReads.h"
#include "generated/common/held/HeldReplay.h"

namespace korv::engine {

// What a run of a configuration load would change on the board and in the description tree, held
// back until the load knows its outcome (the load's rule: generated/common/persist/Persistence.h): the
// held log of writes and node changes (held/HeldLog.h), reads that answer as the board would with
// them sent (held/HeldReads.h), and their replay to the board, all or nothing (held/HeldReplay.h).
class HeldBoardWrites {
public:
    explicit HeldBoardWrites(EngineHost& host) : reads(host, log), replayer(host) {}

    // Forgets what was held.
    void clear();

    // The loaded row whose setter makes the writes from now on (its SDK id; 0: none): each held write
    // keeps it, so that a write the board refuses names the row that made it.
    void writeFor(int32_t row) { log.writeFor(row); }
    int32_t writingRow() const { return log.writingRow(); }

    int write(int32_t id, const void* value, uint32_t index, int32_t type) {
        return log.write(id, value, index, type);
    }
    int writeTable(int32_t id, std::shared_ptr<const std::vector<uint32_t>> entries) {
        return log.writeTable(id, std::move(entries));
    }
    int read(int32_t id, void* value, uint32_t index, int32_t type) {
        return reads.read(id, value, index, type);
    }

    void editNode(int32_t id, std::function<void(ParameterNode&)> edit);
    ParameterNode* node(int32_t id) { return reads.node(id); }

    using Replay = ReplayOutcome;
    // Sends the held writes and node changes (HeldReplay::send), then forgets what was held.
    Replay replay();

private:
    HeldLog log;
    HeldReads reads;
    HeldReplay replayer;
};

}  // namespace korv::engine
