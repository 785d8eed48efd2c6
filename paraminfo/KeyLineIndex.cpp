/*
 * Builds a hash index from each line's key, the text before its first "=", to a chain of the lines
 * that start with that key, and answers lookups by walking that chain. A slot holds one plus the
 * key's first line, and `next` links each line to the following line with the same key.
 */
#include "paraminfo/KeyLineIndex.h"

#include <bit>
#include <functional>

namespace korv::paraminfo {

void KeyLineIndex::build(const std::vector<std::string_view>& lines) {
    keys.assign(lines.size(), std::string_view());
    next.assign(lines.size(), 0);
    // With n lines there are at most n keys, and the table has at least 2n+1 slots, so probing
    // always meets an empty slot; for example, 5 lines give bit_ceil(11) = 16 slots.
    slots.assign(std::bit_ceil(2 * lines.size() + 1), 0);
    // Lines are linked from the last to the first, so that each key's chain runs in file order.
    for (std::size_t i = lines.size(); i-- > 0;) {
        const std::size_t equals = lines[i].find('=');
        // A line with no "=", or one that starts with "=", gets no key and stays out of every
        // chain.
        if (equals == std::string_view::npos || equals == 0) continue;
        keys[i] = lines[i].substr(0, equals);
        std::uint32_t& head = slots[slotOf(keys[i])];
        next[i] = head;
        head = static_cast<std::uint32_t>(i + 1);
    }
}

std::size_t KeyLineIndex::slotOf(std::string_view key) const {
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = std::hash<std::string_view>{}(key)&mask;
    while (slots[slot] != 0 && keys[slots[slot] - 1] != key) slot = (slot + 1) & mask;
    return slot;
}

std::size_t KeyLineIndex::firstAfter(std::string_view key, std::size_t after) const {
    if (slots.empty() || key.empty()) return kNone;
    for (std::uint32_t line = slots[slotOf(key)]; line != 0; line = next[line - 1]) {
        // Chains run in ascending line order, so the first line past `after` is the answer.
        if (line - 1 > after) return line - 1;
    }
    return kNone;
}

}  // namespace korv::paraminfo
