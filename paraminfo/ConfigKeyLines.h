#pragma once

// Where the keys of a configuration file stand: for a section text and a key, the first line after
// the first line that holds the section text which starts with the key and "=". The keys a load will
// read are announced first and then found together, in one pass over the text that ends once each
// has been found; any other key is looked for by a pass of its own, with the same answer. What is
// kept is the announced keys and their sections, never a record per line of the file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "paraminfo/TextLines.h"

namespace korv::paraminfo {

class ConfigKeyLines {
public:
    static constexpr std::size_t kNone = TextFile::kNoLine;

    // A key holding "=" cannot start a line with "=" after it as a whole key; it is not announced and
    // is looked for on its own.
    void announce(std::string_view section, std::string_view key);
    // Room for `count` announcements of keys of `keyBytes` in all, made at once.
    void reserve(std::size_t count, std::size_t keyBytes);
    // Forgets where keys stood, for a text read anew; the announcements stay.
    void forget();
    // The start of the key's line in `text`, or kNone.
    std::size_t keyLine(const TextFile& text, std::string_view section, std::string_view key);

private:
    struct Section {
        std::string text;
        bool searched = false;
        std::size_t after = kNone;  // start of the line after the section's line
    };
    struct Wanted {
        std::size_t keyStart = 0;  // the key is keyText's run from here
        std::size_t keyLength = 0;
        std::size_t hash = 0;
        std::size_t section = 0;
        std::size_t line = kNone;
    };

    std::size_t sectionIndex(std::string_view section);
    std::size_t sectionAfter(const TextFile& text, std::size_t section);
    void findAnnounced(const TextFile& text);
    // Takes the key line at `start` for every announced key still open that it answers; how many.
    std::size_t takeKeyLine(std::string_view key, std::size_t start);
    void growSlots();
    void rehash();  // enters every announcement into emptied slots
    // The slots of a key are probed from its home slot, its hash within the slots, up to the first
    // empty one.
    static std::size_t hashOf(std::string_view key);
    std::size_t homeSlot(std::size_t hash) const { return hash & (slots.size() - 1); }
    std::string_view keyOf(const Wanted& entry) const {
        return std::string_view(keyText).substr(entry.keyStart, entry.keyLength);
    }
    // Whether `entry` holds `key`, whose hash is `hash`.
    bool holds(const Wanted& entry, std::string_view key, std::size_t hash) const {
        return entry.hash == hash && keyOf(entry) == key;
    }

    std::vector<Section> sections;
    std::vector<Wanted> wanted;
    std::string keyText;               // the announced keys one after another: one allocation for them all
    std::vector<std::uint32_t> slots;  // open addressing over `wanted`: 1 + an index, 0 for empty
    bool announcedFound = false;
    std::size_t lastSection = 0;  // the section of the last announcement, compared first
    std::size_t nextRead = 0;     // the announced entry a load reads next, in the order of announcement
};

}  // namespace korv::paraminfo
