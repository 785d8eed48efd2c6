#include "generated/common/persist/Persistence.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "generated/common/ErrorCodes.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/persist/PersistProfile.h"
#include "paraminfo/ConfigFileParser.h"

namespace korv::persist {

namespace {

using engine::ParameterEngine;
using engine::ParamRow;
using engine::SetValue;
using engine::ValueKind;

constexpr int32_t kPort = 0;
constexpr uint8_t kLoaded = engine::kPersistLoadPhase1 | engine::kPersistLoadPhase2;

// Rows in catalogue order: the order of the port section.
std::span<const ParamRow> rowsOf(ParameterEngine& engine) {
    return engine.profile().params;
}

// One value as the file holds it, in the row's type, or the row's default.
struct FileValue {
    int32_t i = 0;
    double d = 0.0;
    uint64_t u = 0;
    std::string text;

    SetValue setValue() const { return SetValue{.i = i, .d = d, .u = u, .text = text.c_str()}; }
};

// A setter call of a walker, kept to be made again while it is refused.
struct PendingSet {
    const ParamRow* row;
    FileValue value;
};

using PendingSets = std::vector<PendingSet>;

// The shadows that phase 1 replaces, by row index: what the design runs while a setter refuses.
class FormerShadows {
public:
    explicit FormerShadows(ParameterEngine& engine) : rows(rowsOf(engine)), shadows(rows.size()) {}

    void keep(const ParamRow& row, const engine::ShadowValue& shadow) { shadows[indexOf(row)] = shadow; }
    const std::optional<engine::ShadowValue>& of(const ParamRow& row) const { return shadows[indexOf(row)]; }

private:
    size_t indexOf(const ParamRow& row) const { return static_cast<size_t>(&row - rows.data()); }

    std::span<const ParamRow> rows;
    std::vector<std::optional<engine::ShadowValue>> shadows;
};

// Writes one row as its getter answers; 0, or the getter's or the writer's code.
int32_t saveRow(ParameterEngine& engine, Fg_ConfigFileParser& parser, const ParamRow& row) {
    try {
        switch (row.kind) {
            case ValueKind::Int32: {
                int32_t value = 0;
                engine.callGetter(row, &value);
                return parser.writeConfigFileIntKey(row.name, value);
            }
            case ValueKind::Double: {
                double value = 0.0;
                engine.callGetter(row, &value);
                // The reader takes no infinity or NaN: such a line would make the file unloadable.
                if (!std::isfinite(value)) return engine::kErrOutOfRange;
                return parser.wrtiteConfigFileDoubleKey(row.name, value);
            }
            case ValueKind::Text:
                return parser.writeConfigFile(row.name, engine.textAnswer(row).c_str());
            case ValueKind::UInt64: {
                // Written for the reader only, as the signed 64-bit number the getter answers.
                int64_t value = 0;
                engine.callGetter(row, &value);
                return parser.writeConfigFileUInt64Key(row.name, value);
            }
            default:
                break;
        }
    } catch (int code) {
        return code;
    }
    return engine::kErrUnsupported;
}

// Reads one row's key from the port section; false when it is missing or does not convert.
bool readRow(Fg_ConfigFileParser& parser, const ParamRow& row, FileValue& out) {
    switch (row.kind) {
        case ValueKind::Int32:
            return parser.parsePortIntKey(kPort, row.name, out.i) == 0;
        case ValueKind::Double:
            // No parameter holds an infinity or NaN: every getter and rate computation expects numbers,
            // and the writer cannot save them again.
            return parser.parsePortDoubleKey(kPort, row.name, out.d) == 0 && std::isfinite(out.d);
        case ValueKind::Text:
            // A text the writer could not carry back (a hand-edited quote, semicolon or line break)
            // would make every later save fail.
            out.text.clear();
            return parser.parsePortKey(kPort, row.name, out.text) == 0 &&
                   Fg_ConfigFileParser::textLineReadsBack(row.name, out.text.c_str());
        default:
            return false;
    }
}

void storeShadow(ParameterEngine& engine, const ParamRow& row, const FileValue& value) {
    engine::ShadowValue& shadow = engine.shadow(row.id);
    switch (row.kind) {
        case ValueKind::Int32:
            shadow.i = value.i;
            return;
        case ValueKind::Double:
            shadow.d = value.d;
            return;
        case ValueKind::Text:
            shadow.text = value.text;
            return;
        default:
            return;
    }
}

// Every key that either phase reads, so that the parser finds them all in one pass over the file.
void announceLoadedKeys(ParameterEngine& engine, Fg_ConfigFileParser& parser) {
    for (const ParamRow& row : rowsOf(engine)) {
        if (row.persist & kLoaded) parser.expectPortKey(kPort, row.name);
    }
}

// Whether the value passes its row's own check, which every setter runs first, whatever the state.
bool passesRowCheck(ParameterEngine& engine, const ParamRow& row, const FileValue& value) {
    try {
        engine.checkValue(row, value.setValue());
        return true;
    } catch (int) {
        return false;
    }
}

bool passesLoadCheck(ParameterEngine& engine, const ParamRow& row, const FileValue& value) {
    return !(row.persist & engine::kPersistCheckedAtLoad) || passesRowCheck(engine, row, value);
}

// Stores every phase-1 row's value as its shadow, keeping the shadows it replaces in `former`; false
// at the first key that cannot be read or that a row checked at load refuses.
bool loadPhase1(ParameterEngine& engine, Fg_ConfigFileParser& parser, FormerShadows& former) {
    for (const ParamRow& row : rowsOf(engine)) {
        if (!(row.persist & engine::kPersistLoadPhase1)) continue;
        FileValue value;
        if (!readRow(parser, row, value) || !passesLoadCheck(engine, row, value)) return false;
        former.keep(row, engine.shadow(row.id));
        storeShadow(engine, row, value);
    }
    return true;
}

// What a code thrown by a setter despite its rethrow flag does: it ends a load, while the defaults
// take it as a refusal and go on.
enum class ThrownCode { EndsTheWalk, Refuses };

bool takes(ParameterEngine& engine, const PendingSet& set, ThrownCode thrown) {
    if (thrown == ThrownCode::EndsTheWalk) return engine.setterTakes(*set.row, set.value.setValue());
    try {
        return engine.setterTakes(*set.row, set.value.setValue());
    } catch (int) {
        return false;
    }
}

// Calls the setters in order; answers those that refused their value, in the same order.
PendingSets runSetters(ParameterEngine& engine, const PendingSets& sets, ThrownCode thrown) {
    PendingSets refused;
    for (const PendingSet& set : sets) {
        if (!takes(engine, set, thrown)) refused.push_back(set);
    }
    return refused;
}

// A setter checked against values that come later in the table, or against the design's former
// setting of one of them, refuses until those are in force: the refused setters of a walk over
// `sets` run again, in table order, while any of them newly takes its value. When some did, they
// wrote after setters that follow them in the table, which may share their registers: the setters
// from the first of them on run once more in table order, so that the design ends as a walk in table
// order leaves it. `sets` holds the walk from its first refused setter on at least. Answers the
// setters that still refuse, in table order.
PendingSets settle(ParameterEngine& engine, const PendingSets& sets, PendingSets refused, ThrownCode thrown) {
    std::vector<const ParamRow*> refusedFirst;
    for (const PendingSet& set : refused) refusedFirst.push_back(set.row);
    while (!refused.empty()) {
        const size_t count = refused.size();
        refused = runSetters(engine, refused, thrown);
        if (refused.size() == count) break;
    }
    // Both lists keep table order, and the one now holds the other's rows that still refuse.
    size_t same = 0;
    while (same < refused.size() && refused[same].row == refusedFirst[same]) ++same;
    if (same == refusedFirst.size()) return refused;
    const ParamRow* firstLate = refusedFirst[same];
    refused.resize(same);
    PendingSets again;
    for (const PendingSet& set : sets) {
        if (set.row >= firstLate) again.push_back(set);
    }
    for (PendingSet& set : runSetters(engine, again, thrown)) refused.push_back(std::move(set));
    return refused;
}

// A walk of setters in table order that keeps, once a setter has refused, the rest of the walk, which
// settling may run again.
class SetterWalk {
public:
    explicit SetterWalk(ThrownCode thrown) : thrown(thrown) {}

    // Answers whether the setter took its value.
    bool run(ParameterEngine& engine, PendingSet set) {
        const bool taken = takes(engine, set, thrown);
        if (!taken) refused.push_back(set);
        if (!refused.empty()) fromFirstRefusal.push_back(std::move(set));
        return taken;
    }
    // The setters that refuse in every order.
    PendingSets settled(ParameterEngine& engine) {
        return settle(engine, fromFirstRefusal, std::move(refused), thrown);
    }

private:
    ThrownCode thrown;
    PendingSets refused;
    PendingSets fromFirstRefusal;
};

// A refused setter leaves the file's value as its shadow while the design runs its former setting:
// the shadow goes back to that setting, so that the setters after it, and its own next try, work
// from what the design runs.
void putBackShadow(ParameterEngine& engine, const ParamRow& row, const FormerShadows& former) {
    if (const auto& shadow = former.of(row)) engine.shadow(row.id) = *shadow;
}

// Reads every phase-2 row and calls its setter; false at the first key that cannot be read. The
// setters that refuse in every order are left in `refused`.
bool loadPhase2(ParameterEngine& engine, Fg_ConfigFileParser& parser, const FormerShadows& former,
                PendingSets& refused) {
    SetterWalk walk(ThrownCode::EndsTheWalk);
    for (const ParamRow& row : rowsOf(engine)) {
        if (!(row.persist & engine::kPersistLoadPhase2)) continue;
        PendingSet set{.row = &row, .value = {}};
        if (!readRow(parser, row, set.value)) return false;
        if (!walk.run(engine, std::move(set))) putBackShadow(engine, row, former);
    }
    refused = walk.settled(engine);
    return true;
}

}  // namespace

void saveParameters(ParameterEngine& engine, Fg_ConfigFileParser& parser) {
    std::string missing;
    if (parser.writePortSection(kPort) != 0) missing = "the port section";
    for (const ParamRow& row : rowsOf(engine)) {
        if (!(row.persist & engine::kPersistSaved)) continue;
        if (saveRow(engine, parser, row) != 0 && (row.persist & kLoaded)) {
            missing += missing.empty() ? "" : ", ";
            missing += row.name;
        }
    }
    if (missing.empty()) return;
    engine.log(4, "configuration file written without " + missing + ": it cannot be loaded");
    throw engine::kErrFileNotWritable;
}

bool loadParameters(ParameterEngine& engine, Fg_ConfigFileParser& parser) {
    announceLoadedKeys(engine, parser);
    try {
        FormerShadows former(engine);
        if (!loadPhase1(engine, parser, former)) return false;
        const engine::PersistProfile* profile = engine.profile().persist;
        if (profile && profile->afterLoadPhase1) profile->afterLoadPhase1(engine);
        PendingSets refused;
        if (!loadPhase2(engine, parser, former, refused)) return false;
        // A value refused in every order: the answer is the file's value, while the design keeps the
        // setting it ran.
        for (const PendingSet& set : refused) {
            if (former.of(*set.row)) storeShadow(engine, *set.row, set.value);
        }
        return true;
    } catch (int) {
        return false;
    }
}

void applyDefaults(ParameterEngine& engine) {
    SetterWalk walk(ThrownCode::Refuses);
    for (const ParamRow& row : rowsOf(engine)) {
        if (!(row.persist & engine::kPersistDefault)) continue;
        const char* text = row.start.text ? row.start.text : "";
        walk.run(engine, {.row = &row,
                          .value = {.i = row.start.i, .d = row.start.d, .u = row.start.u, .text = text}});
    }
    walk.settled(engine);
}

}  // namespace korv::persist
