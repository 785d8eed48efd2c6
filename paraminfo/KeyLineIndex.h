#pragma once

// The lines of a configuration file by the key they start with (the text before the first "="), so
// that each key is found without reading the file again: the first line after a given one that
// starts with the key and "=".

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace korv::paraminfo {

class KeyLineIndex {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Indexes the lines; the views must outlive the index.
    void build(const std::vector<std::string_view>& lines);
    // The first line after `after` that starts with `key` and "=", or kNone. The key holds no "=".
    std::size_t firstAfter(std::string_view key, std::size_t after) const;

private:
    std::size_t slotOf(std::string_view key) const;

    std::vector<std::string_view> keys;  // per line; empty when the line starts with no key
    std::vector<std::uint32_t> slots;    // open addressing, a power of two: 1 + a key's first line
    std::vector<std::uint32_t> next;     // per line: 1 + the next line with the same key, 0 for none
};

}  // namespace korv::paraminfo
