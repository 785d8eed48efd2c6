/*
 * Builds, once per instance and kept in the engine's state, the lists of rows that saves and loads
 * walk, and reads a row's getter answer as the value a save writes.
 */
#include "generated/common/persist/PersistRows.h"

#include <string>

#include "generated/common/ErrorCodes.h"

namespace korv::persist {

using engine::ParameterEngine;
using engine::ParamRow;
using engine::RowValue;
using engine::ValueKind;

const RowPlan& rowPlan(ParameterEngine& engine) {
    RowPlan& plan = engine.state<RowPlan>();
    // The lists are filled on the first call only; later calls return them as they stand.
    if (plan.made) return plan;
    for (const ParamRow& row : rowsOf(engine)) {
        if (row.persist & engine::kPersistSaved) plan.saved.push_back(&row);
        // A row in both phases joins `read` once, and its key length counts once.
        if (row.persist & kLoaded) {
            plan.read.push_back(&row);
            plan.readKeyBytes += std::char_traits<char>::length(row.name);
        }
        if (row.persist & engine::kPersistLoadPhase1) plan.phase1.push_back(&row);
        if (row.persist & engine::kPersistLoadPhase2) plan.phase2.push_back(&row);
    }
    plan.made = true;
    return plan;
}

RowValue getterAnswer(ParameterEngine& engine, const ParamRow& row) {
    RowValue value;
    if (row.kind == ValueKind::Text) {
        value.text = engine.textAnswer(row);
    } else if (void* cell = value.numberCell(row.kind)) {
        engine.callGetter(row, cell);
    } else {
        throw engine::kErrUnsupported;
    }
    return value;
}

}  // namespace korv::persist
