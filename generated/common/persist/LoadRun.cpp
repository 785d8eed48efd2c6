// One run of a configuration load (see LoadRun.h).
#include "generated/common/persist/LoadRun.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "generated/common/LoadAccess.h"
#include "generated/common/persist/PersistRows.h"

namespace korv::persist {

namespace {

using engine::LoadAccess;
using engine::ParameterEngine;
using engine::ParamRow;
using engine::RowValue;

// Phase 1: each phase-1 row's value becomes its shadow, in table order, where it passes what a SET checks
// of the value alone (which may look at the rows stored before it). A file value that fails is refused
// and noted, and the run ends before any setter; a saved value that fails too stays out, as it would in
// a load of a file that holds it.
bool storeValues(ParameterEngine& engine, FileValues& values, RunOutcome& outcome) {
    for (const ParamRow* row : rowPlan(engine).phase1) {
        const RowValue& value = values.of(*row);
        if (!values.leftOut(*row)) {
            std::string fault =
                faultOfCheck(engine, *row, [&] { LoadAccess::checkValueAlone(engine, *row, value.view()); });
            if (fault.empty()) {
                LoadAccess::dropRefusedAnswer(engine, *row);
                engine.shadow(row->id).store(row->kind, value);
                continue;
            }
            if (!values.replaced(*row)) values.noteFault(*row, std::move(fault));
        }
        outcome.refused.push_back(row);
        outcome.alone = outcome.alone || !values.replaced(*row);
        answerRefused(engine, *row, engine.shadow(row->id), value);
    }
    return !outcome.alone;
}

// Phase 2: every setter once, in table order, but for the rows refused already.
void runSetters(ParameterEngine& engine, FileValues& values, RunOutcome& outcome) {
    for (const ParamRow* row : values.leftOutRows()) {
        if (!(row->persist & engine::kPersistLoadPhase1)) outcome.refused.push_back(row);
    }
    // The rows refused so far are skipped; those the setters refuse join them behind.
    const auto before = static_cast<ptrdiff_t>(outcome.refused.size());
    for (const ParamRow* row : rowPlan(engine).phase2) {
        const auto refusedEnd = outcome.refused.begin() + before;
        if (std::find(outcome.refused.begin(), refusedEnd, row) != refusedEnd) continue;
        if (!(row->persist & engine::kPersistLoadPhase1)) LoadAccess::dropRefusedAnswer(engine, *row);
        if (!LoadAccess::setterTakes(engine, *row, values.of(*row).view())) outcome.refused.push_back(row);
    }
}

}  // namespace

RunOutcome runLoad(ParameterEngine& engine, FileValues& values, GroupChecks& groups) {
    RunOutcome outcome;
    if (storeValues(engine, values, outcome)) {
        switch (groups.check()) {
            case GroupChecks::Verdict::Hold:
                runSetters(engine, values, outcome);
                break;
            case GroupChecks::Verdict::Replaced:
            case GroupChecks::Verdict::WantSaved:
                outcome.regroup = true;
                break;
        }
    }
    std::sort(outcome.refused.begin(), outcome.refused.end());
    return outcome;
}

}  // namespace korv::persist
