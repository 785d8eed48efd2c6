#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/ParameterNode.h"

namespace korv::engine {

// The writes to the runtime and the changes of tree nodes that a run of a configuration load made,
// each kept in the order it was made, and the row whose setter made each write. The room for the
// written values is kept from one load to the next: a lookup table's slice is large.
class HeldLog {
public:
    // A held write: its value cell, and a slice's elements, lie in the log's bytes.
    struct Write {
        int32_t id;
        uint32_t index;
        int32_t type;
        size_t value;  // offset of the value cell
        size_t valueSize;
        size_t elements;  // offset of a slice's elements
        size_t elementsSize;
        const std::vector<uint32_t>* table = nullptr;  // a whole table kept by the log, else null
        int32_t row = 0;                               // the row whose setter made it
    };
    struct NodeEdit {
        int32_t id;
        std::function<void(ParameterNode&)> edit;
    };

    // Forgets what was held.
    void clear();

    // The loaded row whose setter makes the writes from now on (its SDK id; 0: none).
    void writeFor(int32_t row) { writer = row; }
    int32_t writingRow() const { return writer; }

    // Keeps a copy of the written value; 0, or the code the runtime gives a value type it cannot take.
    int write(int32_t id, const void* value, uint32_t index, int32_t type);
    // A whole table of 32-bit entries as one slice; the table itself is kept, which nobody changes.
    int writeTable(int32_t id, std::shared_ptr<const std::vector<uint32_t>> entries);
    void editNode(int32_t id, std::function<void(ParameterNode&)> edit);

    const std::vector<Write>& writes() const { return held; }
    std::vector<NodeEdit>& nodeEdits() { return edits; }
    const std::vector<NodeEdit>& nodeEdits() const { return edits; }
    // False when no held write reached the register; true may also mean another of its fold.
    bool mayHaveWritten(int32_t id) const { return writtenIds.test(static_cast<uint32_t>(id) % kIdFold); }
    const unsigned char* valueOf(const Write& write) const { return bytes.data() + write.value; }
    const unsigned char* elementsOf(const Write& write) const;

private:
    size_t keep(const void* from, size_t size);

    std::vector<Write> held;
    std::vector<unsigned char> bytes;
    std::vector<std::shared_ptr<const std::vector<uint32_t>>> tables;
    // Ids written, folded: a read of a register that no write touched skips the search.
    static constexpr size_t kIdFold = 4096;
    std::bitset<kIdFold> writtenIds;
    std::vector<NodeEdit> edits;
    int32_t writer = 0;
};

}  // namespace korv::engine
