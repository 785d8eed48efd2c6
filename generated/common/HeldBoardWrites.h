#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "generated/common/EngineHost.h"
#include "paraminfo/ParameterNode.h"

namespace korv::engine {

// What a configuration load would change on the board and in the description tree, held back until
// the load knows its outcome: the writes to the runtime (design registers and the runtime's own
// parameters) and the changes of tree nodes, each in the order it was made. A load that ends well
// replays them; a load that fails or runs again drops them, and the board never saw them.
class HeldBoardWrites {
public:
    explicit HeldBoardWrites(EngineHost& host) : host(host) {}

    // Keeps a copy of the written value; 0, or the code the runtime gives a value type it cannot take.
    int write(int32_t id, const void* value, uint32_t index, int32_t type);
    // Reads the board, with what this load wrote in place of what the board still holds.
    int read(int32_t id, void* value, uint32_t index, int32_t type);

    void editNode(int32_t id, std::function<void(ParameterNode&)> edit);
    // The node as the held changes leave it: a copy of the tree's node once a change is held for it.
    ParameterNode* node(int32_t id);

    // Sends every held write to the board and every held change to the tree, in order. Answers the
    // code of the first write the board refused, or 0; the writes after it are still sent.
    int replay();

private:
    struct Write {
        int32_t id;
        uint32_t index;
        int32_t type;
        std::vector<unsigned char> value;     // the value cell as the caller passed it
        std::vector<unsigned char> elements;  // a slice's elements
    };
    struct NodeEdit {
        int32_t id;
        std::function<void(ParameterNode&)> edit;
    };

    int send(const Write& held);
    const Write* lastScalarWrite(int32_t id, uint32_t index) const;
    int readScalar(const Write& written, void* value, int32_t type);
    void overlayElements(int32_t id, void* value, int32_t type) const;

    EngineHost& host;
    std::vector<Write> writes;
    std::vector<NodeEdit> nodeEdits;
    std::unordered_map<int32_t, std::unique_ptr<ParameterNode>> editedNodes;
};

}  // namespace korv::engine
