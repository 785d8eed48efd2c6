/*
 * Keeps a board's values as cells keyed by name, created lazily. A cell gets its design entry's
 * power-on value when a design is bound or the entry is first touched; a preset for a name the
 * design lacks gets an empty cell. Each access is counted and matched against the armed failure
 * rules, and one-shot rules are dropped once they fire. Reset empties cells, log and rules, then
 * rebinds the design. The digest hashes every cell in name order.
 */
#include "sim/core/Board.h"

#include <bit>
#include <string_view>

namespace korv::sim {

namespace {

Cell powerOnCell(const DesignEntry& entry) {
    // The initial integer is masked to the entry's bit width before it becomes the scalar value
    // and every element of an array.
    std::uint64_t mask = widthMask(entry.bitWidth);
    Cell cell;
    cell.form = entry.form;
    cell.integer = entry.initialInteger & mask;
    cell.real = entry.initialDouble;
    cell.text = entry.initialText;
    if (entry.form == ValueForm::Array) cell.elements.assign(entry.elementCount, entry.initialInteger & mask);
    return cell;
}

}  // namespace

Cell& Board::cellOf(const DesignEntry& entry) {
    auto it = cells_.find(entry.name);
    // An existing cell, a preset included, is kept as it is. Only a missing name gets power-on
    // values, which is what lets presets survive a later bind.
    if (it == cells_.end()) it = cells_.emplace(entry.name, powerOnCell(entry)).first;
    Cell& cell = it->second;
    // A preset made before the design was known may be shorter than the design's array.
    if (entry.form == ValueForm::Array && cell.elements.size() < entry.elementCount)
        cell.elements.resize(entry.elementCount, 0);
    return cell;
}

Cell* Board::findCell(std::string_view name) {
    auto it = cells_.find(name);
    return it == cells_.end() ? nullptr : &it->second;
}

Cell& Board::cellForPreset(std::string_view name, ValueForm form) {
    if (Cell* cell = findCell(name)) return *cell;
    if (design_) {
        if (const DesignEntry* entry = design_->entryByName(name)) return cellOf(*entry);
    }
    Cell cell;
    cell.form = form;
    return cells_.emplace(std::string(name), std::move(cell)).first->second;
}

void Board::bind(const std::shared_ptr<const Design>& design) {
    design_ = design;
    // `cellOf` is called only for its side effect of creating missing cells; cells already present
    // keep their values.
    for (const auto& entry : design->entries()) cellOf(entry);
}

std::optional<std::int32_t> Board::takeFailure(std::int32_t id, AccessDirection direction) {
    ++accesses_;
    std::optional<std::int32_t> code;
    for (auto it = rules_.begin(); it != rules_.end();) {
        // A rule with id 0 matches any id. A rule applies only to directions that share a bit with
        // this access.
        bool matches = (it->id == 0 || it->id == id) && (it->directions & direction) != 0;
        if (!matches) {
            ++it;
            continue;
        }
        ++it->seen;
        // Every matching rule counts the access, even after an earlier rule has already supplied
        // the code, and the first firing rule's code wins. Example: with rules of nth 2 and nth 3
        // on one id, the second access fails with the first rule's code and removes it, and the
        // third access fails with the second rule's code.
        if (it->nth == 0 || it->seen == it->nth) {
            if (!code) code = it->code;
            if (it->nth != 0) {
                it = rules_.erase(it);
                continue;
            }
        }
        ++it;
    }
    return code;
}

std::optional<std::int32_t> Board::takeLookupFailure() {
    std::optional<std::int32_t> answer;
    for (auto it = lookupRules_.begin(); it != lookupRules_.end();) {
        // Each lookup counts against every rule. A rule fires on its nth lookup and is then
        // removed.
        if (++it->seen == it->nth) {
            if (!answer) answer = it->answer;
            it = lookupRules_.erase(it);
            continue;
        }
        ++it;
    }
    return answer;
}

void Board::reset() {
    cells_.clear();
    log_.clear();
    clearFailures();
    // Cells are cleared before rebinding, so every design entry returns to its power-on value and
    // presets for names the design lacks disappear.
    if (design_) bind(design_);
}

namespace {

// A word-at-a-time hash (the boards hold tables of thousands of entries): a stray equal hash of two
// different boards is out of reach in practice.
class WordHash {
public:
    void add(std::uint64_t word) {
        value = (value ^ word) * 0x9e3779b97f4a7c15ull;
        value ^= value >> 29;
    }
    void add(std::string_view text) {
        // The length is hashed first, so neighbouring texts cannot trade characters and still hash
        // equal.
        add(text.size());
        for (const unsigned char character : text) add(character);
    }
    std::uint64_t value = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t Board::valueDigest() const {
    WordHash hash;
    // `cells_` is an ordered map, so the digest depends only on the contents, not on the order in
    // which cells were made.
    for (const auto& [name, cell] : cells_) {
        hash.add(name);
        hash.add(static_cast<std::uint64_t>(cell.form));
        hash.add(cell.integer);
        // The double's bit pattern is hashed, so 0.0 and -0.0 give different digests.
        hash.add(std::bit_cast<std::uint64_t>(cell.real));
        hash.add(cell.text);
        hash.add(cell.elements.size());
        for (const std::uint64_t element : cell.elements) hash.add(element);
    }
    return hash.value;
}

}  // namespace korv::sim
