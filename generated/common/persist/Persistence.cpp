#include "generated/common/persist/Persistence.h"

#include <algorithm>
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

// The rows a save writes and a load reads, by phase, in table order: found once per instance, so that
// saves and loads walk these short lists instead of every row of the table.
struct RowPlan {
    bool made = false;
    std::vector<const ParamRow*> saved;
    std::vector<const ParamRow*> read;  // either phase
    size_t readKeyBytes = 0;            // the length of their keys in all
    std::vector<const ParamRow*> phase1;
    std::vector<const ParamRow*> phase2;
};

const RowPlan& rowPlan(ParameterEngine& engine) {
    RowPlan& plan = engine.state<RowPlan>();
    if (plan.made) return plan;
    for (const ParamRow& row : rowsOf(engine)) {
        if (row.persist & engine::kPersistSaved) plan.saved.push_back(&row);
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

// The shadows of the rows a load reads, by row index: the file's values and the design's settings
// that they replace until a setter takes them. A value that fails its row's own check never becomes a
// shadow. A refused setter's shadow and those of the loaded rows it applies go back to the design's
// setting, so that nothing after it works from a value the design does not run; the file's values
// come back for its next try. Each refused value is its row's answer from the refusal on, until a
// setter changes the row with success.
class LoadedShadows {
public:
    explicit LoadedShadows(ParameterEngine& engine)
        : engine(engine), rows(rowsOf(engine)), keptAt(rows.size(), kNotKept) {
        kept.reserve(rowPlan(engine).phase1.size());
    }

    // Phase 1: the file's value becomes the row's shadow where it passes the row's own check, else it
    // is refused at once. The load decides the row's answer either way.
    void load(const ParamRow& row, FileValue value);
    bool holds(const ParamRow& row) const { return keptAt[indexOf(row)] != kNotKept; }
    bool refusedAtOnce(const ParamRow& row) const { return holds(row) && keptOf(row).refusedAtOnce; }
    // The loaded rows that a row refused at once applies keep the design's settings.
    void refuseApplied();

    // The row's shadow and those of the loaded rows its setter applies show the design's setting, and
    // their file values are their answers.
    void putBack(const ParamRow& row);
    // The loaded rows that the row's setter applies show the file's values again, for its next try.
    void bringBack(const ParamRow& row);
    // The row and the loaded rows it applies show the file's values, for the check of another's try.
    void showFile(const ParamRow& row);
    // The row's setter took the file's value: the row and the loaded rows it applies are in force.
    void taken(const ParamRow& row);
    // A load that fails: every value no setter took goes back to the design's setting and is answered.
    void abandon();

private:
    // The file's shadow is the former one with the file's value stored, so only the value is kept.
    struct Kept {
        const ParamRow* row;
        engine::ShadowValue former;
        FileValue file;
        bool refusedAtOnce = false;
        bool putBack = false;
        bool taken = false;
    };

    static constexpr uint32_t kNotKept = UINT32_MAX;

    size_t indexOf(const ParamRow& row) const { return static_cast<size_t>(&row - rows.data()); }
    Kept& keptOf(const ParamRow& row) { return kept[keptAt[indexOf(row)]]; }
    const Kept& keptOf(const ParamRow& row) const { return kept[keptAt[indexOf(row)]]; }
    // Calls `visit` for the row and each loaded row its setter applies, with what the load kept of it.
    template <class Visit>
    void forRowAndApplied(const ParamRow& row, bool withRow, Visit&& visit);
    void restoreFile(const ParamRow& row, const Kept& entry);
    void answerFile(const Kept& entry);

    ParameterEngine& engine;
    std::span<const ParamRow> rows;
    // Only the rows the load reads are kept, found through their row index: a table of every row's
    // kept values would cost each load the clearing of all of them.
    std::vector<uint32_t> keptAt;
    std::vector<Kept> kept;
};

// Writes one row as its getter answers; 0, or the writer's code. A getter's code is thrown.
int32_t saveAnswer(ParameterEngine& engine, Fg_ConfigFileParser& parser, const ParamRow& row) {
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
            return engine::kErrUnsupported;
    }
}

// Writes one row as its getter answers, with a value that a load left refused standing as its shadow;
// 0, or the getter's or the writer's code.
int32_t saveRow(ParameterEngine& engine, Fg_ConfigFileParser& parser, const ParamRow& row) {
    int32_t result = engine::kErrUnsupported;
    try {
        engine.answerWithRefusedValue(row, [&] { result = saveAnswer(engine, parser, row); });
    } catch (int code) {
        return code;
    }
    return result;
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

void storeShadow(engine::ShadowValue& shadow, const ParamRow& row, const FileValue& value) {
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

// Whether a check passes: a code it throws refuses.
template <class Check>
bool passes(Check&& check) {
    try {
        check();
        return true;
    } catch (int) {
        return false;
    }
}

// Whether the value passes everything a SET of its row checks of the value alone.
bool passesCheckAlone(ParameterEngine& engine, const ParamRow& row, const FileValue& value) {
    return passes([&] { engine.checkValueAlone(row, value.setValue()); });
}

void LoadedShadows::load(const ParamRow& row, FileValue value) {
    engine::ShadowValue& shadow = engine.shadow(row.id);
    engine.dropRefusedAnswer(row);
    const bool refused = !passesCheckAlone(engine, row, value);
    // Built whole from its parts: an entry cleared first would cost each row a clearing of its bytes.
    Kept entry{.row = &row, .former = shadow, .file = std::move(value), .refusedAtOnce = refused};
    if (refused) {
        answerFile(entry);
    } else {
        storeShadow(shadow, row, entry.file);
    }
    uint32_t& at = keptAt[indexOf(row)];
    if (at != kNotKept) {
        kept[at] = std::move(entry);
        return;
    }
    at = static_cast<uint32_t>(kept.size());
    kept.push_back(std::move(entry));
}

void LoadedShadows::refuseApplied() {
    for (size_t i = 0; i < kept.size(); ++i) {
        if (kept[i].refusedAtOnce) putBack(*kept[i].row);
    }
}

void LoadedShadows::restoreFile(const ParamRow& row, const Kept& entry) {
    engine::ShadowValue& shadow = engine.shadow(row.id);
    shadow = entry.former;
    storeShadow(shadow, row, entry.file);
}

void LoadedShadows::answerFile(const Kept& entry) {
    engine::ShadowValue answer = entry.former;
    storeShadow(answer, *entry.row, entry.file);
    engine.keepRefusedAnswer(*entry.row, std::move(answer));
}

// A value refused at once never stands as a shadow, so the walk's moves pass it by.
template <class Visit>
void LoadedShadows::forRowAndApplied(const ParamRow& row, bool withRow, Visit&& visit) {
    if (withRow && holds(row) && !keptOf(row).refusedAtOnce) visit(row, keptOf(row));
    for (const int32_t id : row.appliesLoaded) {
        const ParamRow* applied = engine.findRow(id);
        if (applied && holds(*applied) && !keptOf(*applied).refusedAtOnce) visit(*applied, keptOf(*applied));
    }
}

void LoadedShadows::putBack(const ParamRow& row) {
    forRowAndApplied(row, true, [this](const ParamRow& each, Kept& entry) {
        engine.shadow(each.id) = entry.former;
        entry.putBack = true;
        entry.taken = false;
        answerFile(entry);
    });
}

void LoadedShadows::bringBack(const ParamRow& row) {
    forRowAndApplied(row, false, [this](const ParamRow& each, Kept& entry) {
        if (!entry.putBack) return;
        restoreFile(each, entry);
        entry.putBack = false;
    });
}

void LoadedShadows::showFile(const ParamRow& row) {
    forRowAndApplied(row, true, [this](const ParamRow& each, Kept& entry) { restoreFile(each, entry); });
}

void LoadedShadows::taken(const ParamRow& row) {
    forRowAndApplied(row, true, [this](const ParamRow& each, Kept& entry) {
        entry.taken = true;
        entry.putBack = false;
        engine.dropRefusedAnswer(each);
    });
}

void LoadedShadows::abandon() {
    for (Kept& entry : kept) {
        if (entry.refusedAtOnce || entry.taken || entry.putBack) continue;
        engine.shadow(entry.row->id) = entry.former;
        entry.putBack = true;
        answerFile(entry);
    }
}

// Every key that either phase reads, so that the parser finds them all in one pass over the file.
void announceLoadedKeys(ParameterEngine& engine, Fg_ConfigFileParser& parser) {
    const RowPlan& plan = rowPlan(engine);
    parser.expectKeyCount(plan.read.size(), plan.readKeyBytes);
    for (const ParamRow* row : plan.read) parser.expectPortKey(kPort, row->name);
}

// Whether the value passes its row's own check, which every setter runs first, whatever the state.
bool passesRowCheck(ParameterEngine& engine, const ParamRow& row, const FileValue& value) {
    return passes([&] { engine.checkValue(row, value.setValue()); });
}

bool passesLoadCheck(ParameterEngine& engine, const ParamRow& row, const FileValue& value) {
    return !(row.persist & engine::kPersistCheckedAtLoad) || passesRowCheck(engine, row, value);
}

// Stores every phase-1 row's value that passes its row's own check as its shadow, keeping the shadows
// it replaces; false at the first key that cannot be read or that a row checked at load refuses.
bool loadPhase1(ParameterEngine& engine, Fg_ConfigFileParser& parser, LoadedShadows& loaded) {
    for (const ParamRow* row : rowPlan(engine).phase1) {
        FileValue value;
        if (!readRow(parser, *row, value) || !passesLoadCheck(engine, *row, value)) return false;
        loaded.load(*row, std::move(value));
    }
    loaded.refuseApplied();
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

bool inTableOrder(const PendingSet& a, const PendingSet& b) {
    return a.row < b.row;
}

bool isIn(const PendingSets& sets, const PendingSet& set) {
    return std::binary_search(sets.begin(), sets.end(), set, inTableOrder);
}

// A walk of setters in table order that keeps, once a setter has refused, the rest of the walk, which
// settling may run again. In a load, a refused setter's shadows go back to the design's settings.
class SetterWalk {
public:
    SetterWalk(ThrownCode thrown, LoadedShadows* loaded) : thrown(thrown), loaded(loaded) {}

    // Answers whether the setter took its value.
    bool run(ParameterEngine& engine, PendingSet set) {
        const bool taken = attempt(engine, set);
        if (!taken) refused.push_back(set);
        if (!refused.empty()) fromFirstRefusal.push_back(std::move(set));
        return taken;
    }
    PendingSets settled(ParameterEngine& engine);

private:
    bool attempt(ParameterEngine& engine, const PendingSet& set) {
        if (!loaded) return takes(engine, set, thrown);
        loaded->bringBack(*set.row);
        const bool taken = takes(engine, set, thrown);
        if (taken) {
            loaded->taken(*set.row);
        } else {
            loaded->putBack(*set.row);
        }
        return taken;
    }
    void retake(ParameterEngine& engine, const PendingSet& set, PendingSets& refusedNow);

    ThrownCode thrown;
    LoadedShadows* loaded;
    PendingSets refused;
    PendingSets fromFirstRefusal;
};

// A setter checked against values that come later in the table, or against the design's former
// setting of one of them, refuses until those are in force: the refused setters run again, in table
// order, while any of them newly takes its value. When some took late, they wrote after setters that
// follow them in the table, which may share their registers: the setters from the first of them on run
// once more in table order, so that the design ends as a walk in table order leaves it. Answers the
// setters that still refuse, in table order.
PendingSets SetterWalk::settled(ParameterEngine& engine) {
    PendingSets stillRefused = refused;
    while (!stillRefused.empty()) {
        const size_t count = stillRefused.size();
        for (const PendingSet& set : PendingSets(stillRefused)) retake(engine, set, stillRefused);
        if (stillRefused.size() == count) break;
    }
    // Both lists keep table order, and the one now holds the other's rows that still refuse.
    size_t same = 0;
    while (same < stillRefused.size() && stillRefused[same].row == refused[same].row) ++same;
    if (same == refused.size()) return stillRefused;
    const ParamRow* firstLate = refused[same].row;
    for (const PendingSet& set : fromFirstRefusal) {
        if (set.row < firstLate) continue;
        if (isIn(stillRefused, set)) {
            retake(engine, set, stillRefused);
        } else if (!attempt(engine, set)) {
            stillRefused.insert(std::upper_bound(stillRefused.begin(), stillRefused.end(), set, inTableOrder),
                                set);
        }
    }
    return stillRefused;
}

// One more try of a refused setter, which leaves `refusedNow` when it takes its value. A try is made
// only where the setter's first step also passes against the file's values of the other setters still
// refused, so that two values that refuse each other both stay refused.
void SetterWalk::retake(ParameterEngine& engine, const PendingSet& set, PendingSets& refusedNow) {
    if (loaded && refusedNow.size() > 1) {
        for (const PendingSet& other : refusedNow) {
            if (other.row != set.row) loaded->showFile(*other.row);
        }
        bool fits = false;
        try {
            fits = engine.setterAccepts(*set.row, set.value.setValue());
        } catch (int) {
            fits = false;
        }
        for (const PendingSet& other : refusedNow) {
            if (other.row != set.row) loaded->putBack(*other.row);
        }
        if (!fits) return;
    }
    if (!attempt(engine, set)) return;
    std::erase_if(refusedNow, [&set](const PendingSet& other) { return other.row == set.row; });
}

// Reads every phase-2 row and calls its setter, but for the values refused at once; false at the first
// key that cannot be read. The setters that refuse in every order leave their values as answers.
bool loadPhase2(ParameterEngine& engine, Fg_ConfigFileParser& parser, LoadedShadows& loaded) {
    SetterWalk walk(ThrownCode::EndsTheWalk, &loaded);
    for (const ParamRow* row : rowPlan(engine).phase2) {
        PendingSet set{.row = row, .value = {}};
        if (!readRow(parser, *row, set.value)) return false;
        if (loaded.refusedAtOnce(*row)) continue;
        if (!loaded.holds(*row)) engine.dropRefusedAnswer(*row);  // read in this phase only
        walk.run(engine, std::move(set));
    }
    walk.settled(engine);
    return true;
}

}  // namespace

void saveParameters(ParameterEngine& engine, Fg_ConfigFileParser& parser) {
    std::string missing;
    if (parser.writePortSection(kPort) != 0) missing = "the port section";
    for (const ParamRow* row : rowPlan(engine).saved) {
        if (saveRow(engine, parser, *row) != 0 && (row->persist & kLoaded)) {
            missing += missing.empty() ? "" : ", ";
            missing += row->name;
        }
    }
    if (missing.empty()) return;
    engine.log(4, "configuration file written without " + missing + ": it cannot be loaded");
    throw engine::kErrFileNotWritable;
}

bool loadParameters(ParameterEngine& engine, Fg_ConfigFileParser& parser) {
    announceLoadedKeys(engine, parser);
    const ParameterEngine::FileLoad fileLoad(engine);
    LoadedShadows loaded(engine);
    try {
        if (loadPhase1(engine, parser, loaded)) {
            const engine::PersistProfile* profile = engine.profile().persist;
            if (loadPhase2(engine, parser, loaded)) {
                // Registers that a refused row's setter owns and other setters wrote on the way.
                for (const ParamRow* row : rowPlan(engine).read) {
                    if (engine.refusedAnswer(*row)) engine::runAfterRefusedRow(profile, engine, *row);
                }
                return true;
            }
        }
    } catch (int) {
    }
    // Nothing that the failed load only read stays in force: the values that no setter took answer,
    // while their shadows keep the setting the design runs.
    loaded.abandon();
    return false;
}

void applyDefaults(ParameterEngine& engine) {
    SetterWalk walk(ThrownCode::Refuses, nullptr);
    for (const ParamRow& row : rowsOf(engine)) {
        if (!(row.persist & engine::kPersistDefault)) continue;
        const char* text = row.start.text ? row.start.text : "";
        walk.run(engine, {.row = &row,
                          .value = {.i = row.start.i, .d = row.start.d, .u = row.start.u, .text = text}});
    }
    walk.settled(engine);
}

}  // namespace korv::persist
