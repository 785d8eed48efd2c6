// The defaults' walker: every row with a default gets its start value through its setter at start.
#include <algorithm>
#include <utility>
#include <vector>

#include "generated/common/LoadAccess.h"
#include "generated/common/persist/PersistRows.h"
#include "generated/common/persist/Persistence.h"

namespace korv::persist {

namespace {

using engine::LoadAccess;
using engine::ParameterEngine;
using engine::ParamRow;
using engine::RowValue;

// A setter call of the defaults' walk, kept to be made again while it is refused.
struct PendingSet {
    const ParamRow* row;
    RowValue value;
};

using PendingSets = std::vector<PendingSet>;

// A code a setter throws despite its rethrow flag refuses a default.
bool takesDefault(ParameterEngine& engine, const PendingSet& set) {
    try {
        return LoadAccess::setterTakes(engine, *set.row, set.value.view());
    } catch (int) {
        return false;
    }
}

bool inTableOrder(const PendingSet& a, const PendingSet& b) {
    return a.row < b.row;
}

bool isIn(const PendingSets& sets, const PendingSet& set) {
    return std::binary_search(sets.begin(), sets.end(), set, inTableOrder);
}

// The defaults' walk of setters in table order, which keeps, once a setter has refused, the rest of the
// walk, which settling may run again.
class DefaultsWalk {
public:
    void run(ParameterEngine& engine, PendingSet set) {
        if (!takesDefault(engine, set)) refused.push_back(set);
        if (!refused.empty()) fromFirstRefusal.push_back(std::move(set));
    }
    void settle(ParameterEngine& engine);

private:
    void retake(ParameterEngine& engine, const PendingSet& set, PendingSets& refusedNow);

    PendingSets refused;
    PendingSets fromFirstRefusal;
};

// A setter checked against values that come later in the table, or against the design's former
// setting of one of them, refuses until those are in force: the refused setters run again, in table
// order, while any of them newly takes its value. When some took late, they wrote after setters that
// follow them in the table, which may share their registers: the setters from the first of them on run
// once more in table order, so that the design ends as a walk in table order leaves it. A default
// refused even then is skipped.
void DefaultsWalk::settle(ParameterEngine& engine) {
    PendingSets stillRefused = refused;
    while (!stillRefused.empty()) {
        const size_t count = stillRefused.size();
        for (const PendingSet& set : PendingSets(stillRefused)) retake(engine, set, stillRefused);
        if (stillRefused.size() == count) break;
    }
    // Both lists keep table order, and the one now holds the other's rows that still refuse.
    size_t same = 0;
    while (same < stillRefused.size() && stillRefused[same].row == refused[same].row) ++same;
    if (same == refused.size()) return;
    const ParamRow* firstLate = refused[same].row;
    for (const PendingSet& set : fromFirstRefusal) {
        if (set.row < firstLate) continue;
        if (isIn(stillRefused, set)) {
            retake(engine, set, stillRefused);
        } else if (!takesDefault(engine, set)) {
            stillRefused.insert(std::upper_bound(stillRefused.begin(), stillRefused.end(), set, inTableOrder),
                                set);
        }
    }
}

// One more try of a refused setter, which leaves `refusedNow` when it takes its value.
void DefaultsWalk::retake(ParameterEngine& engine, const PendingSet& set, PendingSets& refusedNow) {
    if (!takesDefault(engine, set)) return;
    std::erase_if(refusedNow, [&set](const PendingSet& other) { return other.row == set.row; });
}

}  // namespace

void applyDefaults(ParameterEngine& engine) {
    DefaultsWalk walk;
    for (const ParamRow& row : rowsOf(engine)) {
        if (!(row.persist & engine::kPersistDefault)) continue;
        walk.run(engine, {.row = &row, .value = RowValue::of(row.start)});
    }
    walk.settle(engine);
    updateLimits(engine);
}

}  // namespace korv::persist
