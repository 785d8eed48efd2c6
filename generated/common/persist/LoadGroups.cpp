// A load's group checks (see LoadGroups.h and engine::LoadGroup).
#include "generated/common/persist/LoadGroups.h"

#include <cstddef>
#include <span>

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

// Part by part in the group's order, a part keeps its file values where the parts after it, all with
// their file values or all with their saved ones, let the group hold; else its saved values stand. True
// when a part was replaced.
bool GroupChecks::resolve(const LoadGroup& group) {
    const auto stand = [&](size_t from, size_t to, bool file) {
        for (size_t i = from; i < to; ++i) {
            const ParamRow* row = engine.findRow(group.rows[i].id);
            if (!row || !open(*row)) continue;
            engine.shadow(row->id).store(row->kind, file ? values.file(*row) : values.savedValue(*row));
        }
    };
    const size_t count = group.rows.size();
    std::vector<bool> keeps(count, true);
    for (size_t first = 0; first < count;) {
        size_t end = first + 1;
        while (end < count && group.rows[end].part == group.rows[first].part) ++end;
        stand(first, end, true);
        stand(end, count, true);
        bool kept = holdsNow(engine, group);
        if (!kept) {
            stand(end, count, false);
            kept = holdsNow(engine, group);
        }
        if (!kept) {
            stand(first, end, false);
            for (size_t i = first; i < end; ++i) keeps[i] = false;
        }
        first = end;
    }
    bool replaced = false;
    for (size_t i = 0; i < count; ++i) {
        const ParamRow* row = engine.findRow(group.rows[i].id);
        if (keeps[i] || !row || !open(*row)) continue;
        values.replace(*row);
        replaced = true;
    }
    return replaced;
}

}  // namespace korv::persist
