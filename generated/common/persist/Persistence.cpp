#include "generated/common/persist/Persistence.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "generated/common/ErrorCodes.h"
#include "generated/common/ParameterEngine.h"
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

// The shadows of the rows one run of a load reads, by row index: the values it loads and the settings
// that they replace until a setter takes them. A refused setter's shadow and those of the loaded rows it
// applies go back to the setting before the run, so that nothing after it in the run works from a value
// that is not in force; the loaded values come back for its next try. A value refused at the end of the
// run is its row's answer.
class LoadedShadows {
public:
    explicit LoadedShadows(ParameterEngine& engine)
        : engine(engine), rows(rowsOf(engine)), keptAt(rows.size(), kNotKept) {
        kept.reserve(rowPlan(engine).phase1.size());
    }

    // The loaded value becomes the row's shadow.
    void load(const ParamRow& row, const FileValue& value);
    bool holds(const ParamRow& row) const { return keptAt[indexOf(row)] != kNotKept; }

    // The row's shadow and those of the loaded rows its setter applies show the setting before the run,
    // and their loaded values are their answers.
    void putBack(const ParamRow& row);
    // The loaded rows that the row's setter applies show the loaded values again, for its next try.
    void bringBack(const ParamRow& row);
    // The row and the loaded rows it applies show the loaded values, for the check of another's try.
    void showFile(const ParamRow& row);
    // The row's setter took the loaded value: the row and the loaded rows it applies are in force.
    void taken(const ParamRow& row);

private:
    // The loaded shadow is the former one with the loaded value stored, so only the value is kept.
    struct Kept {
        const ParamRow* row;
        engine::ShadowValue former;
        FileValue file;
        bool putBack = false;
    };

    static constexpr uint32_t kNotKept = UINT32_MAX;

    size_t indexOf(const ParamRow& row) const { return static_cast<size_t>(&row - rows.data()); }
    Kept& keptOf(const ParamRow& row) { return kept[keptAt[indexOf(row)]]; }
    // Calls `visit` for the row and each loaded row its setter applies, with what the run kept of it.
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

// What the row's getter answers, as a save writes it (the cell starts at zero); a getter's code is
// thrown, and a kind a file cannot hold is kErrUnsupported.
FileValue getterAnswer(ParameterEngine& engine, const ParamRow& row) {
    FileValue value;
    switch (row.kind) {
        case ValueKind::Int32:
            engine.callGetter(row, &value.i);
            return value;
        case ValueKind::Double:
            engine.callGetter(row, &value.d);
            return value;
        case ValueKind::Text:
            value.text = engine.textAnswer(row);
            return value;
        case ValueKind::UInt64:
            engine.callGetter(row, &value.u);
            return value;
        default:
            throw engine::kErrUnsupported;
    }
}

// Writes one row as its getter answers; 0, or the writer's code. A getter's code is thrown.
int32_t saveAnswer(ParameterEngine& engine, Fg_ConfigFileParser& parser, const ParamRow& row) {
    const FileValue value = getterAnswer(engine, row);
    switch (row.kind) {
        case ValueKind::Int32:
            return parser.writeConfigFileIntKey(row.name, value.i);
        case ValueKind::Double:
            // The reader takes no infinity or NaN: such a line would make the file unloadable.
            if (!std::isfinite(value.d)) return engine::kErrOutOfRange;
            return parser.wrtiteConfigFileDoubleKey(row.name, value.d);
        case ValueKind::Text:
            return parser.writeConfigFile(row.name, value.text.c_str());
        default:
            // Written for the reader only, as the signed 64-bit number the getter answers.
            return parser.writeConfigFileUInt64Key(row.name, static_cast<int64_t>(value.u));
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

void LoadedShadows::load(const ParamRow& row, const FileValue& value) {
    engine::ShadowValue& shadow = engine.shadow(row.id);
    engine.dropRefusedAnswer(row);
    // Built whole from its parts: an entry cleared first would cost each row a clearing of its bytes.
    Kept entry{.row = &row, .former = shadow, .file = value};
    storeShadow(shadow, row, entry.file);
    uint32_t& at = keptAt[indexOf(row)];
    if (at != kNotKept) {
        kept[at] = std::move(entry);
        return;
    }
    at = static_cast<uint32_t>(kept.size());
    kept.push_back(std::move(entry));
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

template <class Visit>
void LoadedShadows::forRowAndApplied(const ParamRow& row, bool withRow, Visit&& visit) {
    if (withRow && holds(row)) visit(row, keptOf(row));
    for (const int32_t id : row.appliesLoaded) {
        const ParamRow* applied = engine.findRow(id);
        if (applied && holds(*applied)) visit(*applied, keptOf(*applied));
    }
}

void LoadedShadows::putBack(const ParamRow& row) {
    forRowAndApplied(row, true, [this](const ParamRow& each, Kept& entry) {
        engine.shadow(each.id) = entry.former;
        entry.putBack = true;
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
        entry.putBack = false;
        engine.dropRefusedAnswer(each);
    });
}

// Every key that either phase reads, so that the parser finds them all in one pass over the file.
void announceLoadedKeys(ParameterEngine& engine, Fg_ConfigFileParser& parser) {
    const RowPlan& plan = rowPlan(engine);
    parser.expectKeyCount(plan.read.size(), plan.readKeyBytes);
    for (const ParamRow* row : plan.read) parser.expectPortKey(kPort, row->name);
}

bool passesLoadCheck(ParameterEngine& engine, const ParamRow& row, const FileValue& value) {
    return !(row.persist & engine::kPersistCheckedAtLoad) ||
           passes([&] { engine.checkValue(row, value.setValue()); });
}

// The values a load gives the rows it reads, in the order it read them: the file's, and where the
// load refused the file's value, what a save just before the load wrote for the row in its place.
class LoadValues {
public:
    explicit LoadValues(ParameterEngine& engine) : engine(engine), at(rowsOf(engine).size(), kNone) {
        values.reserve(rowPlan(engine).read.size());
    }

    // Reads every key of both phases, each once; false at the first key that is missing or does not
    // read, or a value that a row checked at load refuses. The rows read before it stay read.
    bool readFile(Fg_ConfigFileParser& parser);
    const FileValue& of(const ParamRow& row) const;
    bool replaced(const ParamRow& row) const { return entryOf(row).saved.has_value(); }
    // The row's value becomes what a save now writes for it (the instance as it was before the load).
    void replace(const ParamRow& row);
    // A row the load reads whose setter made a write the board refused: its value is replaced, and
    // where it was already, the row stays out of the next runs as a row whose value fails alone.
    // False when it was out already.
    bool refuseAtBoard(const ParamRow& row);
    bool reads(const ParamRow& row) const { return at[indexOf(row)] != kNone; }
    bool keptOut(const ParamRow& row) const { return reads(row) && entryOf(row).keptOut; }
    const std::vector<const ParamRow*>& keptOutRows() const { return keptOutOrder; }
    // The rows answer their file values: every row read, or each whose file value was refused and
    // that still holds the value put in its place.
    enum class AnsweredRows { Read, Refused };
    void answerFileValues(AnsweredRows rows);
    const std::vector<const ParamRow*>& readRows() const { return order; }

private:
    struct Entry {
        FileValue file;
        std::optional<FileValue> saved;
        bool keptOut = false;
    };
    static constexpr uint32_t kNone = UINT32_MAX;

    size_t indexOf(const ParamRow& row) const { return static_cast<size_t>(&row - rowsOf(engine).data()); }
    const Entry& entryOf(const ParamRow& row) const { return values[at[indexOf(row)]]; }
    bool read(Fg_ConfigFileParser& parser, const ParamRow& row);

    ParameterEngine& engine;
    std::vector<uint32_t> at;
    std::vector<Entry> values;
    std::vector<const ParamRow*> order;
    std::vector<const ParamRow*> keptOutOrder;
};

// Names, in the applet's log, the key that fails the load, with its line and why: a load that fails
// says nothing else, and a user who edited the file or added a parameter needs the key.
void logFailingKey(ParameterEngine& engine, Fg_ConfigFileParser& parser, const ParamRow& row,
                   const char* why) {
    const Fg_ConfigFileParser::KeyPlace place = parser.portKeyPlace(kPort, row.name);
    const std::string section = Fg_ConfigFileParser::portSectionName(kPort);
    if (place.lineNumber == 0) {
        engine.log(4, std::string("configuration file rejected: ") + row.name + " missing in " + section);
        return;
    }
    engine.log(4, "configuration file rejected: line " + std::to_string(place.lineNumber) + ", " + row.name +
                      " " + why + ": " + place.line);
}

bool LoadValues::read(Fg_ConfigFileParser& parser, const ParamRow& row) {
    if (at[indexOf(row)] != kNone) return true;
    FileValue value;
    if (!readRow(parser, row, value)) {
        logFailingKey(engine, parser, row, "does not read");
        return false;
    }
    if (!passesLoadCheck(engine, row, value)) {
        logFailingKey(
            engine, parser, row,
            row.check.kind == engine::CheckKind::Table ? "is outside its table" : "is out of range");
        return false;
    }
    at[indexOf(row)] = static_cast<uint32_t>(values.size());
    values.push_back(Entry{.file = std::move(value), .saved = std::nullopt, .keptOut = false});
    order.push_back(&row);
    return true;
}

bool LoadValues::readFile(Fg_ConfigFileParser& parser) {
    const RowPlan& plan = rowPlan(engine);
    for (const ParamRow* row : plan.phase1) {
        if (!read(parser, *row)) return false;
    }
    for (const ParamRow* row : plan.phase2) {
        if (!read(parser, *row)) return false;
    }
    return true;
}

const FileValue& LoadValues::of(const ParamRow& row) const {
    const Entry& entry = entryOf(row);
    return entry.saved ? *entry.saved : entry.file;
}

// What a save writes for the row: its getter's answer, with a value a load left refused standing. A
// getter that fails, or a number that a file cannot hold, leaves the load nothing to put in its place.
FileValue savedValueOf(ParameterEngine& engine, const ParamRow& row) {
    FileValue value;
    engine.answerWithRefusedValue(row, [&] { value = getterAnswer(engine, row); });
    if (row.kind == ValueKind::Double && !std::isfinite(value.d)) throw engine::kErrConfigRejected;
    return value;
}

void LoadValues::replace(const ParamRow& row) {
    values[at[indexOf(row)]].saved = savedValueOf(engine, row);
}

bool LoadValues::refuseAtBoard(const ParamRow& row) {
    Entry& entry = values[at[indexOf(row)]];
    if (entry.keptOut) return false;
    if (!entry.saved) {
        entry.saved = savedValueOf(engine, row);
        return true;
    }
    entry.keptOut = true;
    keptOutOrder.push_back(&row);
    return true;
}

bool sameValue(const ParamRow& row, const engine::ShadowValue& shadow, const FileValue& value) {
    switch (row.kind) {
        case ValueKind::Int32:
            return shadow.i == value.i;
        case ValueKind::Double:
            return shadow.d == value.d;
        case ValueKind::Text:
            return shadow.text == value.text;
        default:
            return false;
    }
}

void LoadValues::answerFileValues(AnsweredRows rows) {
    for (const ParamRow* row : order) {
        const Entry& entry = entryOf(*row);
        // A row that another setter of the load changed past the value put in its place answers that.
        if (rows == AnsweredRows::Refused &&
            (!entry.saved ||
             (!engine.refusedAnswer(*row) && !sameValue(*row, engine.shadow(row->id), *entry.saved))))
            continue;
        engine::ShadowValue answer = engine.shadow(row->id);
        storeShadow(answer, *row, entry.file);
        engine.keepRefusedAnswer(*row, std::move(answer));
    }
}

// Whether the value passes everything a SET of its row checks of the value alone.
bool passesCheckAlone(ParameterEngine& engine, const ParamRow& row, const FileValue& value) {
    return passes([&] { engine.checkValueAlone(row, value.setValue()); });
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
// settling may run again. In a load run, a refused setter's shadows go back to their settings before the run.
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

// Phase 1: every phase-1 row's value becomes its shadow, in table order, each where it passes what a
// SET checks of the value alone (which may look at the rows stored before it). Answers the rows whose
// values fail: they never stand as shadows, and no setter runs for them.
std::vector<const ParamRow*> loadPhase1(ParameterEngine& engine, const LoadValues& values,
                                        LoadedShadows& loaded) {
    std::vector<const ParamRow*> refused;
    for (const ParamRow* row : rowPlan(engine).phase1) {
        const FileValue& value = values.of(*row);
        if (!values.keptOut(*row) && passesCheckAlone(engine, *row, value)) {
            loaded.load(*row, value);
            continue;
        }
        refused.push_back(row);
        engine::ShadowValue answer = engine.shadow(row->id);
        storeShadow(answer, *row, value);
        engine.keepRefusedAnswer(*row, std::move(answer));
    }
    return refused;
}

// Phase 2: every phase-2 row's setter in table order but those refused at once, then the refused ones
// again while any newly takes its value. A code a setter throws regardless ends the run.
void loadPhase2(ParameterEngine& engine, const LoadValues& values, LoadedShadows& loaded,
                const std::vector<const ParamRow*>& refusedAtOnce) {
    SetterWalk walk(ThrownCode::EndsTheWalk, &loaded);
    for (const ParamRow* row : rowPlan(engine).phase2) {
        if (std::find(refusedAtOnce.begin(), refusedAtOnce.end(), row) != refusedAtOnce.end()) continue;
        if (!loaded.holds(*row)) engine.dropRefusedAnswer(*row);  // read in this phase only
        walk.run(engine, PendingSet{.row = row, .value = values.of(*row)});
    }
    walk.settled(engine);
}

// One run of a load with the values as they stand; answers the rows it refused. A file value that
// fails alone ends the run at once, before any setter: the next run has it replaced. A replaced value
// that fails alone too stays out, as it would in a load of a file that holds it.
std::vector<const ParamRow*> runLoad(ParameterEngine& engine, const LoadValues& values) {
    LoadedShadows loaded(engine);
    std::vector<const ParamRow*> refusedAtOnce = loadPhase1(engine, values, loaded);
    for (const ParamRow* row : values.keptOutRows()) {
        if (!(row->persist & engine::kPersistLoadPhase1)) refusedAtOnce.push_back(row);
    }
    if (std::any_of(refusedAtOnce.begin(), refusedAtOnce.end(),
                    [&](const ParamRow* row) { return !values.replaced(*row); }))
        return refusedAtOnce;
    loadPhase2(engine, values, loaded, refusedAtOnce);
    std::vector<const ParamRow*> refused;
    for (const ParamRow* row : values.readRows()) {
        if (engine.refusedAnswer(*row)) refused.push_back(row);
    }
    return refused;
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

namespace {

// A value as a log line shows it.
std::string shown(const ParamRow& row, const FileValue& value) {
    switch (row.kind) {
        case ValueKind::Int32:
            return std::to_string(value.i);
        case ValueKind::Double: {
            char text[32];
            std::snprintf(text, sizeof text, "%.17g", value.d);
            return text;
        }
        case ValueKind::Text:
            return "'" + value.text + "'";
        default:
            return "?";
    }
}

void logRefusedRow(ParameterEngine& engine, const ParamRow& row, const LoadValues& values,
                   const std::string& why = {}) {
    const std::string stands = values.keptOut(row) ? "the row is left out, as it was before the load"
                                                   : shown(row, values.of(row)) + " stands in its place";
    engine.log(4, std::string("configuration file: ") + row.name + " refused" + why + "; " + stands);
}

// Runs the load until a run refuses no row whose value is not yet replaced; that run's writes stay
// held. Every run starts from the instance's saved state.
void runUntilSettled(ParameterEngine& engine, LoadValues& values) {
    for (;;) {
        engine.holdBoardWrites();
        const std::vector<const ParamRow*> refused = runLoad(engine, values);
        if (std::all_of(refused.begin(), refused.end(),
                        [&](const ParamRow* row) { return values.replaced(*row); }))
            return;
        engine.dropHeldWrites();
        engine.restoreState();
        for (const ParamRow* row : refused) {
            if (values.replaced(*row)) continue;
            values.replace(*row);
            logRefusedRow(engine, *row, values);
        }
        engine.saveState();  // a getter may have set up state of its own
    }
}

// A write the board refused while the held writes were sent, after which the board got back what it
// held: the row whose setter made it is refused, as a row its setter refuses. False when no row the
// load reads made it, or its row was left out already, and when the board kept any of the load's
// values: then the load fails.
bool refusedAtBoard(ParameterEngine& engine, LoadValues& values, const ParameterEngine::Release& release) {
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
    logRefusedRow(engine, *row, values, " (" + write + ")");
    return true;
}

}  // namespace

// A load is one transaction. Its runs hold every write to the board and every change of the tree back,
// and start from the instance as it was. A run that refuses rows is dropped, and the next run loads,
// in each refused row's place, what a save just before the load wrote for it, until a run refuses no
// further row: only that run's writes reach the board, in their order, so the load acts as a clean
// load of the file with those values would. A write that the board refuses refuses the row whose
// setter made it: what the run sent goes back, and the load runs again. A load that fails leaves the
// instance and the board as they were, but for the answers of the rows it read.
bool loadParameters(ParameterEngine& engine, Fg_ConfigFileParser& parser) {
    announceLoadedKeys(engine, parser);
    const ParameterEngine::FileLoad fileLoad(engine);
    LoadValues values(engine);
    if (!values.readFile(parser)) {
        values.answerFileValues(LoadValues::AnsweredRows::Read);
        return false;
    }
    engine.saveState();
    const auto abandon = [&] {
        engine.dropHeldWrites();
        engine.restoreState();
    };
    for (;;) {
        try {
            runUntilSettled(engine, values);
        } catch (int) {
            abandon();
            values.answerFileValues(LoadValues::AnsweredRows::Read);
            return false;
        } catch (...) {
            abandon();
            throw;
        }
        values.answerFileValues(LoadValues::AnsweredRows::Refused);
        const ParameterEngine::Release release = engine.releaseHeldWrites();
        if (release.code == 0) return true;
        engine.restoreState();
        if (!refusedAtBoard(engine, values, release)) {
            values.answerFileValues(LoadValues::AnsweredRows::Read);
            return false;
        }
        engine.saveState();  // a getter may have set up state of its own
    }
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
