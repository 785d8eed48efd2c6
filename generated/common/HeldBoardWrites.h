#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "generated/common/EngineHost.h"
#include "paraminfo/ParameterNode.h"

namespace korv::engine {

// What a run of a configuration load would change on the board and in the description tree, held
// back until the load knows its outcome (the load's rule: generated/common/persist/Persistence.h): the
// writes to the runtime and the changes of tree nodes, each in the order it was made. The room for the
// written values is kept from one load to the next: a lookup table's slice is large.
class HeldBoardWrites {
public:
    explicit HeldBoardWrites(EngineHost& host) : host(host) {}

    // Forgets what was held.
    void clear();

    // The loaded row whose setter makes the writes from now on (its SDK id; 0: none): each held write
    // keeps it, so that a write the board refuses names the row that made it.
    void writeFor(int32_t row) { writer = row; }
    int32_t writingRow() const { return writer; }

    // Keeps a copy of the written value; 0, or the code the runtime gives a value type it cannot take.
    int write(int32_t id, const void* value, uint32_t index, int32_t type);
    // A whole table of 32-bit entries as one slice; the table itself is kept, which nobody changes.
    int writeTable(int32_t id, std::shared_ptr<const std::vector<uint32_t>> entries);
    // Reads the board, with what this load wrote in place of what the board still holds, converted
    // as the runtime converts it. A read the board refuses is refused; one it answers shows the
    // register's form (numbers, a text or a table), and the writes that form refuses are left out.
    // A number form the host does not tell comes from the bit width (numberFormOf).
    int read(int32_t id, void* value, uint32_t index, int32_t type);

    void editNode(int32_t id, std::function<void(ParameterNode&)> edit);
    // The node as the held changes leave it: a copy of the tree's node once a change is held for it.
    ParameterNode* node(int32_t id);

    // What sending the held writes came to.
    struct Replay {
        int code = 0;                     // the board's code for the first write it refused, or 0
        int32_t row = 0;                  // the row whose setter made that write
        int32_t registerId = 0;           // the register of that write
        std::vector<int32_t> notPutBack;  // registers whose former value the board refused too
    };
    // Sends every held write to the board in order, each register read once, just before its first
    // write, for what it held. At the first write the board refuses (or the read before it), no later
    // write is sent: the registers written go back to what they held, in the reverse order of their
    // first writes, and the tree keeps its nodes. Else every held change goes to the tree. Forgets
    // what was held either way.
    Replay replay();

private:
    // A held write: its value cell, and a slice's elements, lie in `bytes`.
    struct Write {
        int32_t id;
        uint32_t index;
        int32_t type;
        size_t value;  // offset of the value cell
        size_t valueSize;
        size_t elements;  // offset of a slice's elements
        size_t elementsSize;
        const std::vector<uint32_t>* table = nullptr;  // a whole table kept in `tables`, else null
        int32_t row = 0;                               // the row whose setter made it
    };
    static constexpr uint32_t kNoFormer = UINT32_MAX;
    // What a register held before a replay's first write to it, read as that write reads it back: the
    // same value type, index, element or slice. Its value cell, and a slice's elements, lie in
    // `formerBytes`.
    struct Former {
        int32_t id;
        uint32_t index;
        int32_t type;
        size_t value;
        size_t valueSize;
        size_t elements;
        size_t elementsSize;
        bool sent = false;          // a write to it reached the board
        uint32_t next = kNoFormer;  // another former of the same register
    };

    struct NodeEdit {
        int32_t id;
        std::function<void(ParameterNode&)> edit;
    };

    size_t keep(const void* from, size_t size);
    const unsigned char* valueOf(const Write& held) const { return bytes.data() + held.value; }
    const unsigned char* elementsOf(const Write& held) const;
    int send(const Write& held);
    int sendValue(int32_t id, const unsigned char* value, uint32_t index, int32_t type,
                  const unsigned char* elements);
    bool sameSpot(const Former& former, const Write& held) const;
    // The former of what the held write changes, read from the board before the first write to it;
    // 0, or the code of the refused read.
    int formerOf(const Write& held, uint32_t& at);
    int readFormer(const Write& held);
    size_t formerRoom(size_t size);  // offset of room for so many bytes in `formerBytes`
    void putBack(std::vector<int32_t>& notPutBack);
    const Write* lastWriteReadAs(int32_t id, uint32_t index, int32_t type) const;
    void readScalar(const Write& written, void* value, int32_t type);
    int32_t bitWidthOf(int32_t id);
    NumberForm numberFormOf(int32_t id, bool writtenAsDouble);
    void overlayElements(int32_t id, uint32_t index, void* value, int32_t type);

    EngineHost& host;
    std::vector<Write> writes;
    std::vector<unsigned char> bytes;
    std::vector<std::shared_ptr<const std::vector<uint32_t>>> tables;
    // Ids written, folded: a read of a register that no write touched skips the search.
    static constexpr size_t kIdFold = 4096;
    std::bitset<kIdFold> writtenIds;
    std::unordered_map<int32_t, int32_t> bitWidths;       // asked of the design once per register
    std::unordered_map<int32_t, NumberForm> numberForms;  // asked of the host once per register
    std::vector<NodeEdit> nodeEdits;
    int32_t writer = 0;
    std::vector<Former> formers;
    std::vector<unsigned char> formerBytes;  // kept whole from one load to the next
    size_t formerUsed = 0;
    // The first former of each fold of register ids, chained through `next`: the chains need no
    // room of their own at each load.
    std::vector<uint32_t> formerChains;
    std::unordered_map<int32_t, std::unique_ptr<ParameterNode>> editedNodes;
};

}  // namespace korv::engine
