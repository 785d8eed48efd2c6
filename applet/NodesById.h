#pragma once

// The nodes of one port of an instance's tree by SDK parameter id. Setters change a node's access or
// limits many times in a load, so a lookup is a multiply and a few compares over flat slots, with no
// node of a tree to follow. The table does not own the nodes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

struct ParameterNode;

namespace korv::applet {

class NodesById {
public:
    // The node entered under `id`, or null.
    ParameterNode* find(std::int32_t id) const {
        if (slots.empty()) return nullptr;
        const Slot& slot = slots[slotOf(id)];
        return slot.used ? slot.node : nullptr;
    }

    // The entry of `id`, made (null) when there is none, as a map's subscript does.
    ParameterNode*& operator[](std::int32_t id) {
        if (2 * (count + 1) > slots.size()) grow();
        Slot& slot = slots[slotOf(id)];
        if (!slot.used) {
            slot = Slot{.id = id, .used = true, .node = nullptr};
            ++count;
        }
        return slot.node;
    }

    std::size_t size() const { return count; }

private:
    struct Slot {
        std::int32_t id = 0;
        bool used = false;
        ParameterNode* node = nullptr;
    };

    // The slot that holds `id`, or the empty one where it would go. At most half the slots are used,
    // so a probe always reaches one of the two.
    std::size_t slotOf(std::int32_t id) const {
        const std::size_t mask = slots.size() - 1;
        // Fibonacci hashing: ids come in runs (200220, 200221, ...), which the multiply spreads.
        const std::uint64_t spread =
            static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) * 0x9E3779B97F4A7C15ull;
        std::size_t slot = static_cast<std::size_t>(spread >> 32) & mask;
        while (slots[slot].used && slots[slot].id != id) slot = (slot + 1) & mask;
        return slot;
    }

    void grow() {
        std::vector<Slot> old = std::move(slots);
        slots.assign(std::max<std::size_t>(64, 2 * old.size()), Slot{});
        for (const Slot& entry : old) {
            if (entry.used) slots[slotOf(entry.id)] = entry;
        }
    }

    std::vector<Slot> slots;
    std::size_t count = 0;
};

}  // namespace korv::applet
