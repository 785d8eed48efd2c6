// A load's group checks (see LoadGroups.h and engine::LoadGroup).
#include "generated/common/persist/LoadGroups.h"

#include <cstddef>
#include <span>
#include <utility>

namespace korv::persist {

using engine::LoadGroup;
using engine::ParameterEngine;
using engine::ParamRow;

namespace {

std::span<const LoadGroup> groupsOf(ParameterEngine& engine) {
    return engine.profile().loadGroups;
}

// Whether the group holds; a fault of the board that a check meets leaves the group to its setters,
// which meet it too.
bool holdsNow(ParameterEngine& engine, const LoadGroup& group) {
    try {
        return group.holds(engine);
    } catch (int) {
        return true;
    }
}

}  // namespace

GroupChecks::GroupChecks(ParameterEngine& engine, FileValues& values)
    : engine(engine), values(values), stages(groupsOf(engine).size(), Stage::Unchecked) {}

// A row whose file value stands as its shadow, which the group may still replace.
bool GroupChecks::open(const ParamRow& row) const {
    return values.reads(row) && !values.replaced(row) && !values.leftOut(row) &&
           (row.persist & engine::kPersistLoadPhase1);
}

GroupChecks::Verdict GroupChecks::check() {
    const std::span<const LoadGroup> groups = groupsOf(engine);
    Verdict verdict = Verdict::Hold;
    for (size_t g = 0; g < groups.size(); ++g) {
        Stage& stage = stages[g];
        if (holdsNow(engine, groups[g])) {
            if (stage == Stage::SavedRead) stage = Stage::Settled;
            continue;
        }
        switch (stage) {
            case Stage::Unchecked:
            case Stage::Failing:
                stage = Stage::Failing;
                verdict = Verdict::WantSaved;
                break;
            case Stage::SavedRead:
                stage = Stage::Settled;
                if (resolve(groups[g])) return Verdict::Replaced;
                break;
            case Stage::Settled:
                break;  // its setters refuse what still does not hold
        }
    }
    return verdict;
}

void GroupChecks::readSavedValues() {
    const std::span<const LoadGroup> groups = groupsOf(engine);
    for (size_t g = 0; g < groups.size(); ++g) {
        if (stages[g] != Stage::Failing) continue;
        for (const LoadGroup::Row& member : groups[g].rows) {
            const ParamRow* row = engine.findRow(member.id);
            if (row && open(*row)) values.savedValue(*row);
        }
        stages[g] = Stage::SavedRead;
    }
}

// The group's parts in its order, each its first row and the row after its last.
std::vector<GroupChecks::Part> GroupChecks::partsOf(const LoadGroup& group) const {
    std::vector<Part> parts;
    for (size_t first = 0; first < group.rows.size();) {
        size_t end = first + 1;
        while (end < group.rows.size() && group.rows[end].part == group.rows[first].part) ++end;
        parts.emplace_back(first, end);
        first = end;
    }
    return parts;
}

// Stands the file's or the saved values of a part's rows that the group may replace; false when it has none.
bool GroupChecks::stand(const LoadGroup& group, Part part, bool file) {
    bool any = false;
    for (size_t i = part.first; i < part.second; ++i) {
        const ParamRow* row = engine.findRow(group.rows[i].id);
        if (!row || !open(*row)) continue;
        engine.shadow(row->id).store(row->kind, file ? values.file(*row) : values.savedValue(*row));
        any = true;
    }
    return any;
}

// The parts in the order in which they keep their file values: those whose file values hold beside the
// saved values of the others, as a SET of them before the others' SETs would take them, in the group's
// order, then the others, which give way first.
std::vector<GroupChecks::Part> GroupChecks::keepingOrder(const LoadGroup& group) {
    const std::vector<Part> parts = partsOf(group);
    for (const Part& part : parts) stand(group, part, false);
    std::vector<Part> order;
    std::vector<Part> givingWay;
    for (const Part& part : parts) {
        stand(group, part, true);
        (holdsNow(engine, group) ? order : givingWay).push_back(part);
        stand(group, part, false);
    }
    order.insert(order.end(), givingWay.begin(), givingWay.end());
    return order;
}

// The parts from `at` on keep their file values where the group can hold so, part by part in `order`,
// else take their saved values: the first choice in that order that lets the group hold, each part
// preferring its file values. False when none does.
bool GroupChecks::chooseFrom(const LoadGroup& group, std::span<const Part> order, size_t at,
                             std::vector<bool>& keeps) {
    if (at == order.size()) return holdsNow(engine, group);
    for (const bool file : {true, false}) {
        const bool open = stand(group, order[at], file);
        for (size_t i = order[at].first; i < order[at].second; ++i) keeps[i] = file;
        if (chooseFrom(group, order, at + 1, keeps)) return true;
        if (!open) break;  // a part the group cannot replace has one choice only
    }
    return false;
}

// Replaces the rows of the parts that the first choice which holds does not keep. True when a part was
// replaced; none is where no choice holds, and the group is left to its setters.
bool GroupChecks::resolve(const LoadGroup& group) {
    std::vector<bool> keeps(group.rows.size(), true);
    const std::vector<Part> order = keepingOrder(group);
    if (!chooseFrom(group, order, 0, keeps)) return false;
    bool replaced = false;
    for (size_t i = 0; i < group.rows.size(); ++i) {
        const ParamRow* row = engine.findRow(group.rows[i].id);
        if (keeps[i] || !row || !open(*row)) continue;
        values.replace(*row);
        replaced = true;
    }
    return replaced;
}

}  // namespace korv::persist
