#include "sim/core/Board.h"

namespace korv::sim {

namespace {

Cell powerOnCell(const DesignEntry& entry) {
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
    for (const auto& entry : design->entries()) cellOf(entry);
}

std::optional<std::int32_t> Board::takeFailure(std::int32_t id, AccessDirection direction) {
    ++accesses_;
    std::optional<std::int32_t> code;
    for (auto it = rules_.begin(); it != rules_.end();) {
        bool matches = (it->id == 0 || it->id == id) && (it->directions & direction) != 0;
        if (!matches) {
            ++it;
            continue;
        }
        ++it->seen;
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
    if (design_) bind(design_);
}

}  // namespace korv::sim
