#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace korv::engine {

// Row of a parameter table by SDK id (the first row of an id). Every handler finds its shadow value
// through it, so it is an open-addressing table of flat slots: a lookup is a multiply and a few
// compares in one or two cache lines, with no division and no node to follow.
class RowIndex {
public:
    static constexpr size_t kMissing = SIZE_MAX;

    template <class Row>
    explicit RowIndex(std::span<const Row> rows) : slots(slotCountFor(rows.size())) {
        for (size_t i = 0; i < rows.size(); ++i) insert(rows[i].id, i);
    }

    // The row index of `id`, or kMissing.
    size_t find(int32_t id) const {
        for (size_t slot = homeSlot(id);; slot = (slot + 1) & mask()) {
            const Slot& entry = slots[slot];
            if (entry.row == kMissing || entry.id == id) return entry.row;
        }
    }

private:
    struct Slot {
        int32_t id = 0;
        size_t row = kMissing;
    };

    // At most half the slots used, so that probes stay short and always reach an empty slot.
    static size_t slotCountFor(size_t rows) { return std::bit_ceil(2 * rows + 2); }

    void insert(int32_t id, size_t row) {
        size_t slot = homeSlot(id);
        while (slots[slot].row != kMissing) {
            if (slots[slot].id == id) return;  // the first row of an id answers
            slot = (slot + 1) & mask();
        }
        slots[slot] = Slot{.id = id, .row = row};
    }

    size_t mask() const { return slots.size() - 1; }
    // Fibonacci hashing: ids cluster in runs (200220, 200221, ...), which the multiply spreads.
    size_t homeSlot(int32_t id) const {
        const uint64_t spread = static_cast<uint64_t>(static_cast<uint32_t>(id)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(spread >> 32) & mask();
    }

    std::vector<Slot> slots;
};

}  // namespace korv::engine
