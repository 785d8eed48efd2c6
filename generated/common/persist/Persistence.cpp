// The configuration load (its rule: Persistence.h): the runs until one settles, what replaces the values
// a run refused, and the release of the settled run's writes to the board.
#include "generated/common/persist/Persistence.h"

#include <algorithm>
#include <string>

#include "generated/common/LoadAccess.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/persist/FileValues.h"
#include "generated/common/persist/LoadRun.h"
#include "generated/common/persist/PersistRows.h"
#include "paraminfo/ConfigFileParser.h"

namespace korv::persist {

namespace {

using engine::LoadAccess;
using engine::ParameterEngine;
using engine::ParamRow;

// Every key that either phase reads, so that the parser finds them all in one pass over the file.
void announceLoadedKeys(ParameterEngine& engine, Fg_ConfigFileParser& parser) {
    const RowPlan& plan = rowPlan(engine);
    parser.expectKeyCount(plan.read.size(), plan.readKeyBytes);
    for (const ParamRow* row : plan.read) parser.expectPortKey(kPort, row->name);
}

// Decides, run by run, what the next run takes. A run that refuses a row is dropped. The first is run
// once more as it was (a fault of the board may pass), unless a value failed alone or a group did not
// hold. Else each refused file value is replaced by what a save just before the load wrote: a value that
// failed alone, each row whose setter refused, and only when no setter refused, the rows loaded without a
// setter. A group that did not hold has its rows' saved values read, and replaces its own rows in the next
// run. The load ends with a run that refuses none but replaced rows.
class Replacements {
public:
    Replacements(ParameterEngine& engine, FileValues& values) : values(values), groups(engine, values) {}

    GroupChecks& groupChecks() { return groups; }
    bool clean(const RunOutcome& outcome) const {
        return !outcome.alone && !outcome.regroup &&
               std::all_of(outcome.refused.begin(), outcome.refused.end(),
                           [this](const ParamRow* row) { return values.replaced(*row); });
    }
    // Sets what the run after the one that came to `outcome` takes, with the instance as before the load.
    void prepareNextRun(const RunOutcome& outcome);

private:
    void replaceRefused(const RunOutcome& outcome);

    FileValues& values;
    GroupChecks groups;
    int runs = 0;
};

void Replacements::prepareNextRun(const RunOutcome& outcome) {
    ++runs;
    if (outcome.regroup) {
        groups.readSavedValues();
    } else if (outcome.alone || runs > 1) {
        replaceRefused(outcome);
    }
}

void Replacements::replaceRefused(const RunOutcome& outcome) {
    bool setterRefused = false;
    if (!outcome.alone) {
        for (const ParamRow* row : outcome.refused) {
            if (values.replaced(*row) || !(row->persist & engine::kPersistLoadPhase2)) continue;
            values.replace(*row);
            setterRefused = true;
        }
    }
    if (setterRefused) return;
    for (const ParamRow* row : outcome.refused) {
        if (!values.replaced(*row)) values.replace(*row);
    }
}

// Runs the load until a run refuses no row but replaced ones; that run's writes, and the limits its
// state leaves, stay held. Every run starts from the instance's saved state.
void runUntilSettled(ParameterEngine& engine, FileValues& values) {
    Replacements replacements(engine, values);
    for (;;) {
        LoadAccess::holdBoardWrites(engine);
        const RunOutcome outcome = runLoad(engine, values, replacements.groupChecks());
        if (replacements.clean(outcome)) {
            for (const ParamRow* row : values.readRows()) {
                if (values.replaced(*row)) values.logReplaced(*row);
            }
            // Held with the run's writes: a load that fails changes no limit.
            updateLimits(engine);
            return;
        }
        LoadAccess::dropHeldWrites(engine);
        LoadAccess::restoreState(engine);
        replacements.prepareNextRun(outcome);
        LoadAccess::saveState(engine);  // a getter may have set up state of its own
    }
}

// A write the board refused while the held writes were sent, after which the board got back what it
// held: the row whose setter made it is refused, as a row its setter refuses. False when no row the
// load reads made it, or its row was left out already, and when the board kept any of the load's
// values: then the load fails.
bool refusedAtBoard(ParameterEngine& engine, FileValues& values, const LoadAccess::Release& release) {
    const std::string write = "the board refused a write of " + release.refusedRegister + " (" +
                              std::to_string(release.code) + ") of the configuration file's values";
    const ParamRow* row = release.refusedRow;
    if (!release.notPutBack.empty()) {
        engine.log(4, write + ", and would not take back what it held before the load in " +
                          release.notPutBack + ": these hold the load's values, every other register what " +
                          "it held before the load");
        return false;
    }
    bool refused = row && values.reads(*row);
    try {
        refused = refused && values.refuseAtBoard(*row);
    } catch (int) {
        refused = false;  // nothing to put in its place
    }
    if (!refused) {
        engine.log(4, write + ": the load fails, and the board holds what it held before the load");
        return false;
    }
    values.logReplaced(*row, "is refused: " + write);
    return true;
}

}  // namespace

// The load's rule is stated in Persistence.h.
bool loadParameters(ParameterEngine& engine, Fg_ConfigFileParser& parser) {
    announceLoadedKeys(engine, parser);
    const LoadAccess::FileLoad fileLoad(engine);
    FileValues values(engine, parser);
    if (!values.readFile()) {
        values.answerFileValues(FileValues::AnsweredRows::Read);
        return false;
    }
    LoadAccess::saveState(engine);
    const auto abandon = [&] {
        LoadAccess::dropHeldWrites(engine);
        LoadAccess::restoreState(engine);
    };
    for (;;) {
        try {
            runUntilSettled(engine, values);
        } catch (int) {
            abandon();
            values.answerFileValues(FileValues::AnsweredRows::Read);
            return false;
        } catch (...) {
            abandon();
            throw;
        }
        values.answerFileValues(FileValues::AnsweredRows::Replaced);
        const LoadAccess::Release release = LoadAccess::releaseHeldWrites(engine);
        if (release.code == 0) return true;
        LoadAccess::restoreState(engine);
        if (!refusedAtBoard(engine, values, release)) {
            values.answerFileValues(FileValues::AnsweredRows::Read);
            return false;
        }
        LoadAccess::saveState(engine);  // a getter may have set up state of its own
    }
}

}  // namespace korv::persist
