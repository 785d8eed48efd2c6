#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "base/ParameterNode.h"
#include "generated/common/EngineHost.h"
#include "generated/common/held/HeldLog.h"

namespace korv::engine {

// Reads of the board and of tree nodes as they would answer with the held log sent: what a run wrote
// and changed in place of what the board and the tree still hold.
class HeldReads {
public:
    HeldReads(EngineHost& host, const HeldLog& log) : host(host), log(log) {}

    // Forgets the copies of edited nodes.
    void clear() { editedNodes.clear(); }

    // Reads the board, with what the log wrote in place of what the board still holds, converted as
    // the runtime converts it. A read the board refuses is refused; one it answers shows the
    // register's form (numbers, a text or a table), and the writes that form refuses are left out. A
    // number form the host does not tell comes from the bit width (numberFormOf).
    int read(int32_t id, void* value, uint32_t index, int32_t type);

    // A change of a node about to be held: a copy already made for the node takes it too.
    void nodeEdited(int32_t id, const std::function<void(ParameterNode&)>& edit);
    // The node as the held changes leave it: a copy of the tree's node once a change is held for it.
    ParameterNode* node(int32_t id);

private:
    using Write = HeldLog::Write;

    const Write* lastWriteReadAs(int32_t id, uint32_t index, int32_t type) const;
    void readScalar(const Write& written, void* value, int32_t type);
    int32_t bitWidthOf(int32_t id);
    NumberForm numberFormOf(int32_t id, bool writtenAsDouble);
    void overlayElements(int32_t id, uint32_t index, void* value, int32_t type);

    EngineHost& host;
    const HeldLog& log;
    std::unordered_map<int32_t, int32_t> bitWidths;       // asked of the design once per register
    std::unordered_map<int32_t, NumberForm> numberForms;  // asked of the host once per register
    std::unordered_map<int32_t, std::unique_ptr<ParameterNode>> editedNodes;
};

}  // namespace korv::engine
