#include "paraminfo/ConfigKeyLines.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace korv::paraminfo {

namespace {

// A line "contains" a section text; a text ending in a line feed must stand at the end of the line
// (lines are read without their line end).
bool lineHasSection(std::string_view line, std::string_view section) {
    if (!section.empty() && section.back() == '\n') {
        section.remove_suffix(1);
        return line.ends_with(section);
    }
    return line.find(section) != std::string_view::npos;
}

// The text before the line's first "=", which a key line starts with; empty when there is none.
std::string_view lineKey(std::string_view line) {
    const std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : line.substr(0, equals);
}

bool startsWithKey(std::string_view line, std::string_view key) {
    return line.starts_with(key) && line.size() > key.size() && line[key.size()] == '=';
}

}  // namespace

void ConfigKeyLines::announce(std::string_view section, std::string_view key) {
    if (key.empty() || key.find('=') != std::string_view::npos) return;
    const std::size_t index = sectionIndex(section);
    if (2 * (wanted.size() + 1) > slots.size()) growSlots();
    const std::size_t mask = slots.size() - 1;
    const std::size_t hash = hashOf(key);
    std::size_t slot = homeSlot(hash);
    for (; slots[slot] != 0; slot = (slot + 1) & mask) {
        const Wanted& other = wanted[slots[slot] - 1];
        if (other.section == index && holds(other, key, hash)) return;
    }
    wanted.push_back({.keyStart = keyText.size(), .keyLength = key.size(), .hash = hash, .section = index});
    keyText.append(key);
    slots[slot] = static_cast<std::uint32_t>(wanted.size());
    announcedFound = false;
}

void ConfigKeyLines::reserve(std::size_t count, std::size_t keyBytes) {
    wanted.reserve(wanted.size() + count);
    keyText.reserve(keyText.size() + keyBytes);
    if (2 * (wanted.size() + count) > slots.size()) {
        slots.assign(std::max<std::size_t>(64, std::bit_ceil(2 * (wanted.size() + count))), 0);
        rehash();
    }
}

void ConfigKeyLines::forget() {
    for (Section& section : sections) {
        section.searched = false;
        section.after = kNone;
    }
    announcedFound = false;
}

std::size_t ConfigKeyLines::keyLine(const TextFile& text, std::string_view section, std::string_view key) {
    if (!announcedFound) findAnnounced(text);
    // A load reads its keys in the order it announced them: the entry after the last one read comes
    // first, without a hash.
    if (nextRead < wanted.size()) {
        const Wanted& entry = wanted[nextRead];
        if (keyOf(entry) == key && sections[entry.section].text == section) {
            ++nextRead;
            return entry.line;
        }
    }
    if (!slots.empty()) {
        const std::size_t mask = slots.size() - 1;
        const std::size_t hash = hashOf(key);
        for (std::size_t slot = homeSlot(hash); slots[slot] != 0; slot = (slot + 1) & mask) {
            const Wanted& entry = wanted[slots[slot] - 1];
            if (!holds(entry, key, hash) || sections[entry.section].text != section) continue;
            nextRead = slots[slot];
            return entry.line;
        }
    }
    const std::size_t after = sectionAfter(text, sectionIndex(section));
    if (after == kNone) return kNone;
    return text.findLine(after, [key](const TextFile::Line& line) { return startsWithKey(line.text, key); });
}

std::size_t ConfigKeyLines::sectionIndex(std::string_view section) {
    // A load announces all its keys in one section.
    if (lastSection < sections.size() && sections[lastSection].text == section) return lastSection;
    auto known = std::find_if(sections.begin(), sections.end(),
                              [section](const Section& entry) { return entry.text == section; });
    if (known == sections.end()) known = sections.insert(sections.end(), {.text = std::string(section)});
    lastSection = static_cast<std::size_t>(known - sections.begin());
    return lastSection;
}

std::size_t ConfigKeyLines::sectionAfter(const TextFile& text, std::size_t index) {
    Section& section = sections[index];
    if (!section.searched) {
        section.searched = true;
        text.findLine(0, [&section](const TextFile::Line& line) {
            if (!lineHasSection(line.text, section.text)) return false;
            section.after = line.next;
            return true;
        });
    }
    return section.after;
}

void ConfigKeyLines::findAnnounced(const TextFile& text) {
    announcedFound = true;
    nextRead = 0;
    if (wanted.empty()) return;
    for (Wanted& entry : wanted) entry.line = kNone;
    std::size_t open = wanted.size();
    std::size_t unsearched = static_cast<std::size_t>(std::count_if(
        sections.begin(), sections.end(), [](const Section& section) { return !section.searched; }));
    // Lines are visited in order, so the first key line after a section's line is the first taken.
    const std::size_t stop = text.findLine(0, [&](const TextFile::Line& line) {
        for (Section& section : sections) {
            if (unsearched == 0) break;
            if (section.searched || !lineHasSection(line.text, section.text)) continue;
            section.searched = true;
            section.after = line.next;
            --unsearched;
        }
        const std::string_view key = lineKey(line.text);
        if (!key.empty()) open -= takeKeyLine(key, line.start);
        return open == 0;
    });
    if (stop != kNone) return;
    for (Section& section : sections) section.searched = true;
}

std::size_t ConfigKeyLines::takeKeyLine(std::string_view key, std::size_t start) {
    std::size_t taken = 0;
    const std::size_t mask = slots.size() - 1;
    const std::size_t hash = hashOf(key);
    for (std::size_t slot = homeSlot(hash); slots[slot] != 0; slot = (slot + 1) & mask) {
        Wanted& entry = wanted[slots[slot] - 1];
        if (entry.line != kNone || !holds(entry, key, hash)) continue;
        const std::size_t after = sections[entry.section].after;
        if (after == kNone || start < after) continue;
        entry.line = start;
        ++taken;
    }
    return taken;
}

void ConfigKeyLines::growSlots() {
    slots.assign(std::max<std::size_t>(64, 2 * slots.size()), 0);
    rehash();
}

void ConfigKeyLines::rehash() {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        std::size_t slot = homeSlot(wanted[i].hash);
        while (slots[slot] != 0) slot = (slot + 1) & mask;
        slots[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

std::size_t ConfigKeyLines::hashOf(std::string_view key) {
    // Eight bytes at a time, each step multiplied, and the well-mixed high half folded into the low
    // bits that pick the slot. Only announced keys enter the table, so no file line can crowd it.
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = key.size() * kSpread;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= key.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, key.data() + at, sizeof word);
        hash = (hash ^ word) * kSpread;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, key.data() + at, key.size() - at);
    hash = (hash ^ tail) * kSpread;
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

}  // namespace korv::paraminfo
