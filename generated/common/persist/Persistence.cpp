// The configuration load (its rule: Persistence.h): the values a file gives, the runs that take
// them, and where each run takes a refused row.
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
#include "generated/common/LoadAccess.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/persist/PersistRows.h"
#include "paraminfo/ConfigFileParser.h"
#include "paraminfo/TextNumbers.h"

namespace korv::persist {

namespace {

using engine::LoadAccess;
using engine::ParameterEngine;
using engine::ParamRow;
using engine::RowValue;
using engine::ValueKind;

// The shadows of the rows one run of a load reads, by row index: the values it loads and the settings
// that they replace until a setter takes them. A refused setter's shadow and those of the loaded rows it
// applies go back to the setting before the run, so that nothing after it in the run works from a value
// that is not in force, and its loaded values are their answers.
class LoadedShadows {
public:
    explicit LoadedShadows(ParameterEngine& engine)
        : engine(engine), rows(rowsOf(engine)), keptAt(rows.size(), kNotKept) {
        kept.reserve(rowPlan(engine).phase1.size());
    }

    // The loaded value becomes the row's shadow.
    void load(const ParamRow& row, const RowValue& value);
    bool holds(const ParamRow& row) const { return keptAt[indexOf(row)] != kNotKept; }
    // The row's shadow and those of the loaded rows its setter applies show the setting before the run,
    // and their loaded values are their answers.
    void putBack(const ParamRow& row);

private:
    // The loaded shadow is the former one with the loaded value stored, so only the value is kept.
    struct Kept {
        const ParamRow* row;
        RowValue former;
        RowValue file;
    };

    static constexpr uint32_t kNotKept = UINT32_MAX;

    size_t indexOf(const ParamRow& row) const { return static_cast<size_t>(&row - rows.data()); }
    void putBackOne(const ParamRow& row);

    ParameterEngine& engine;
    std::span<const ParamRow> rows;
    // Only the rows the load reads are kept, found through their row index: a table of every row's
    // kept values would cost each load the clearing of all of them.
    std::vector<uint32_t> keptAt;
    std::vector<Kept> kept;
};

// Reads one row's key from the port section; false when it is missing or does not convert.
bool readRow(Fg_ConfigFileParser& parser, const ParamRow& row, RowValue& out) {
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

// The row answers `value`, the other parts of `shadow` beside it, until a setter changes the row.
void answerRefused(ParameterEngine& engine, const ParamRow& row, RowValue shadow, const RowValue& value) {
    shadow.store(row.kind, value);
    LoadAccess::keepRefusedAnswer(engine, row, std::move(shadow));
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

void LoadedShadows::load(const ParamRow& row, const RowValue& value) {
    RowValue& shadow = engine.shadow(row.id);
    LoadAccess::dropRefusedAnswer(engine, row);
    // Built whole from its parts: an entry cleared first would cost each row a clearing of its bytes.
    Kept entry{.row = &row, .former = shadow, .file = value};
    shadow.store(row.kind, entry.file);
    uint32_t& at = keptAt[indexOf(row)];
    if (at != kNotKept) {
        kept[at] = std::move(entry);
        return;
    }
    at = static_cast<uint32_t>(kept.size());
    kept.push_back(std::move(entry));
}

void LoadedShadows::putBackOne(const ParamRow& row) {
    if (!holds(row)) return;
    const Kept& entry = kept[keptAt[indexOf(row)]];
    engine.shadow(row.id) = entry.former;
    answerRefused(engine, row, entry.former, entry.file);
}

void LoadedShadows::putBack(const ParamRow& row) {
    putBackOne(row);
    for (const int32_t id : row.appliesLoaded) {
        if (const ParamRow* applied = engine.findRow(id)) putBackOne(*applied);
    }
}

// Every key that either phase reads, so that the parser finds them all in one pass over the file.
void announceLoadedKeys(ParameterEngine& engine, Fg_ConfigFileParser& parser) {
    const RowPlan& plan = rowPlan(engine);
    parser.expectKeyCount(plan.read.size(), plan.readKeyBytes);
    for (const ParamRow* row : plan.read) parser.expectPortKey(kPort, row->name);
}

// Where a run of a load takes a row's value. In table order a setter meets the file's values of the
// rows it is checked against. A value refused there is tried first, before any other row takes its file
// value, as a SET before those rows' SETs would take it; only then does what a save just before the load
// wrote for the row take the file value's place, in table order.
enum class Place : uint8_t { TableOrder, First, Replaced };

// The values a load gives the rows it reads, in the order it read them, and where each run takes them:
// the file's, and where the load refused the file's value, what a save just before the load wrote for
// the row in its place.
class LoadValues {
public:
    LoadValues(ParameterEngine& engine, Fg_ConfigFileParser& parser)
        : engine(engine), parser(parser), at(rowsOf(engine).size(), kNone) {
        values.reserve(rowPlan(engine).read.size());
    }

    // Reads every key of both phases, each once; false at the first key that is missing or does not
    // read, or a value that a row checked at load refuses. The rows read before it stay read.
    bool readFile(Fg_ConfigFileParser& parser);
    const RowValue& of(const ParamRow& row) const;
    Place place(const ParamRow& row) const { return entryOf(row).place; }
    bool replaced(const ParamRow& row) const { return place(row) == Place::Replaced; }
    // The row's value is taken at `place`. The first time a row is replaced, its value becomes what a save
    // now writes for it (the instance as it was before the load).
    void move(const ParamRow& row, Place place);
    // A file value that no other place takes: it fails what its row checks of the value alone, or the
    // board refused a write its setter made of it. It is replaced, and stays so.
    void replaceForGood(const ParamRow& row);
    bool replacedForGood(const ParamRow& row) const { return entryOf(row).forGood; }
    // A row the load reads whose setter made a write the board refused: its value is replaced for good,
    // and where it was already, the row stays out of the next runs as a row whose value fails alone.
    // False when it was out already.
    bool refuseAtBoard(const ParamRow& row);
    bool reads(const ParamRow& row) const { return at[indexOf(row)] != kNone; }
    bool keptOut(const ParamRow& row) const { return reads(row) && entryOf(row).keptOut; }
    const std::vector<const ParamRow*>& keptOutRows() const { return keptOutOrder; }
    // True the first time it is asked of a row: the log names each refused row once.
    bool firstNamed(const ParamRow& row);
    // The rows answer their file values: every row read, or each whose file value was refused and
    // that still holds the value put in its place.
    enum class AnsweredRows { Read, Refused };
    void answerFileValues(AnsweredRows rows);
    const std::vector<const ParamRow*>& readRows() const { return order; }
    // Why the row's file value fails what its row checks of the value alone; kept the first time.
    void noteFault(const ParamRow& row, std::string fault);
    // The refused row's line in the log: where its file value stands, why it was refused (`why`, else
    // the fault noted, else its setter's refusal) and what stands in its place.
    std::string refusedLine(const ParamRow& row, const std::string& why) const;

private:
    struct Entry {
        RowValue file;
        std::optional<RowValue> saved;
        Place place = Place::TableOrder;
        bool forGood = false;
        bool keptOut = false;
        bool named = false;
        std::string fault{};  // why the file value fails its check alone
    };
    static constexpr uint32_t kNone = UINT32_MAX;

    size_t indexOf(const ParamRow& row) const { return static_cast<size_t>(&row - rowsOf(engine).data()); }
    const Entry& entryOf(const ParamRow& row) const { return values[at[indexOf(row)]]; }
    Entry& entryOf(const ParamRow& row) { return values[at[indexOf(row)]]; }
    bool read(Fg_ConfigFileParser& parser, const ParamRow& row);

    ParameterEngine& engine;
    Fg_ConfigFileParser& parser;
    std::vector<uint32_t> at;
    std::vector<Entry> values;
    std::vector<const ParamRow*> order;
    std::vector<const ParamRow*> keptOutOrder;
};

// A value as a log line shows it: a number as a save writes it.
std::string shownNumber(const ParamRow& row, double number) {
    return row.kind == ValueKind::Double ? paraminfo::formatDoubleExact(number)
                                         : paraminfo::formatInt(static_cast<int64_t>(number));
}

std::string shown(const ParamRow& row, const RowValue& value) {
    switch (row.kind) {
        case ValueKind::Int32:
            return paraminfo::formatInt(value.i);
        case ValueKind::Double:
            return paraminfo::formatDoubleExact(value.d);
        case ValueKind::Text:
            return "'" + value.text + "'";
        default:
            return "?";
    }
}

// Why a check refused a value, as the check said it, else by its code. Every check here runs the
// row's own check first, which says when a value is not in its table.
std::string faultOf(const ParameterEngine& engine, const ParamRow& row, int code) {
    const engine::ValueFault& fault = engine.valueFault();
    switch (fault.kind) {
        case engine::ValueFault::Kind::AboveMaximum:
            return "is above its maximum " + shownNumber(row, fault.limit);
        case engine::ValueFault::Kind::BelowMinimum:
            return "is below its minimum " + shownNumber(row, fault.limit);
        case engine::ValueFault::Kind::NotInTable:
            return "is not in its table";
        case engine::ValueFault::Kind::OffStep:
            return "is not a multiple of its step " + shownNumber(row, fault.limit);
        case engine::ValueFault::Kind::Unsaid:
            break;
    }
    return "fails its parameter's check (" + std::to_string(code) + ")";
}

// Runs a check of a value; the empty text when it passes, else why it refused.
template <class Check>
std::string faultOfCheck(const ParameterEngine& engine, const ParamRow& row, Check&& check) {
    engine.forgetValueFault();
    try {
        check();
        return {};
    } catch (int code) {
        return faultOf(engine, row, code);
    }
}

// "line 17, FG_WIDTH=100000": where a loaded value stands and what it is.
std::string valueAtLine(Fg_ConfigFileParser& parser, const ParamRow& row, const RowValue& value) {
    return "line " + std::to_string(parser.portKeyPlace(kPort, row.name).lineNumber) + ", " + row.name + "=" +
           shown(row, value);
}

// Names, in the applet's log, the key that fails the load, with its line and why: a load that fails
// says nothing else, and a user who edited the file or added a parameter needs the key.
void logFailingKey(ParameterEngine& engine, Fg_ConfigFileParser& parser, const ParamRow& row,
                   const char* why) {
    const Fg_ConfigFileParser::KeyPlace place = parser.portKeyPlace(kPort, row.name);
    const std::string section = Fg_ConfigFileParser::portSectionName(kPort);
    if (place.lineNumber == 0) {
        // A line that holds the key where the load does not read it is what its writer meant.
        const Fg_ConfigFileParser::KeyPlace lookalike = parser.portKeyLookalike(kPort, row.name);
        const std::string unread = lookalike.lineNumber == 0
                                       ? std::string()
                                       : "; line " + std::to_string(lookalike.lineNumber) + " holds \"" +
                                             lookalike.line + "\": " + lookalike.rule;
        engine.log(
            4, std::string("configuration file rejected: ") + row.name + " missing in " + section + unread);
        return;
    }
    engine.log(4, "configuration file rejected: line " + std::to_string(place.lineNumber) + ", " + row.name +
                      " " + why + ": " + place.line);
}

bool LoadValues::read(Fg_ConfigFileParser& parser, const ParamRow& row) {
    if (at[indexOf(row)] != kNone) return true;
    RowValue value;
    if (!readRow(parser, row, value)) {
        logFailingKey(engine, parser, row, "does not read");
        return false;
    }
    if (row.persist & engine::kPersistCheckedAtLoad) {
        const std::string fault = faultOfCheck(engine, row, [&] { engine.checkValue(row, value.view()); });
        if (!fault.empty()) {
            engine.log(4, "configuration file rejected: " + valueAtLine(parser, row, value) + " " + fault);
            return false;
        }
    }
    at[indexOf(row)] = static_cast<uint32_t>(values.size());
    values.push_back(Entry{.file = std::move(value), .saved = std::nullopt});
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

const RowValue& LoadValues::of(const ParamRow& row) const {
    const Entry& entry = entryOf(row);
    return entry.place == Place::Replaced ? *entry.saved : entry.file;
}

// What a save writes for the row: its getter's answer, with a value a load left refused standing. A
// getter that fails, or a number that a file cannot hold, leaves the load nothing to put in its place.
RowValue savedValueOf(ParameterEngine& engine, const ParamRow& row) {
    RowValue value;
    LoadAccess::answerWithRefusedValue(engine, row, [&] { value = getterAnswer(engine, row); });
    if (row.kind == ValueKind::Double && !std::isfinite(value.d)) throw engine::kErrConfigRejected;
    return value;
}

void LoadValues::move(const ParamRow& row, Place place) {
    Entry& entry = entryOf(row);
    if (place == Place::Replaced && !entry.saved) entry.saved = savedValueOf(engine, row);
    entry.place = place;
}

void LoadValues::replaceForGood(const ParamRow& row) {
    move(row, Place::Replaced);
    entryOf(row).forGood = true;
}

bool LoadValues::refuseAtBoard(const ParamRow& row) {
    Entry& entry = entryOf(row);
    if (entry.keptOut) return false;
    if (entry.place != Place::Replaced) {
        replaceForGood(row);
        return true;
    }
    entry.forGood = true;
    entry.keptOut = true;
    keptOutOrder.push_back(&row);
    return true;
}

bool LoadValues::firstNamed(const ParamRow& row) {
    Entry& entry = entryOf(row);
    const bool first = !entry.named;
    entry.named = true;
    return first;
}

void LoadValues::noteFault(const ParamRow& row, std::string fault) {
    Entry& entry = entryOf(row);
    if (entry.fault.empty()) entry.fault = std::move(fault);
}

std::string LoadValues::refusedLine(const ParamRow& row, const std::string& why) const {
    const Entry& entry = entryOf(row);
    std::string line = valueAtLine(parser, row, entry.file) + " ";
    if (!why.empty()) {
        line += why;
    } else if (!entry.fault.empty()) {
        line += entry.fault;
    } else if (row.persist & engine::kPersistLoadPhase2) {
        line += "is refused by its setter beside the file's other values, in table order and first";
    } else {
        line += "is refused with the value of the parameter whose setter applies it";
    }
    return line + "; " +
           (entry.keptOut ? "the row is left out, as it was before the load"
                          : shown(row, of(row)) + " stands in its place");
}

void LoadValues::answerFileValues(AnsweredRows rows) {
    for (const ParamRow* row : order) {
        const Entry& entry = entryOf(*row);
        // A row that another setter of the load changed past the value put in its place answers that.
        if (rows == AnsweredRows::Refused &&
            (entry.place != Place::Replaced || (!LoadAccess::refusedAnswer(engine, *row) &&
                                                !engine.shadow(row->id).same(row->kind, *entry.saved))))
            continue;
        answerRefused(engine, *row, engine.shadow(row->id), entry.file);
    }
}

// Whether the value passes everything a SET of its row checks of the value alone.
bool passesCheckAlone(ParameterEngine& engine, const ParamRow& row, const RowValue& value) {
    return passes([&] { LoadAccess::checkValueAlone(engine, row, value.view()); });
}

// Why the value fails what a SET of its row checks of the value alone; empty when it passes.
std::string faultAlone(ParameterEngine& engine, const ParamRow& row, const RowValue& value) {
    return faultOfCheck(engine, row, [&] { LoadAccess::checkValueAlone(engine, row, value.view()); });
}

// The rows one run of a load refused, in table order; `alone` when a file value failed what its row
// checks of the value alone, which ends the run before any setter runs.
struct Refusals {
    std::vector<const ParamRow*> rows;
    bool alone = false;
};

// One run of a load: the rows placed first, each with the loaded rows its setter applies, then phase 1
// and phase 2 in table order. Each row is taken once. A code a setter throws regardless ends the run,
// and the load.
class LoadRun {
public:
    LoadRun(ParameterEngine& engine, LoadValues& values) : engine(engine), values(values), loaded(engine) {}
    ~LoadRun() {
        for (const int32_t id : awaiting) LoadAccess::setAwaitsSetter(engine, id, false);
    }
    LoadRun(const LoadRun&) = delete;
    LoadRun& operator=(const LoadRun&) = delete;
    Refusals run();

private:
    void takeOutOfOrder(const ParamRow& row);
    void load(const ParamRow& row, const RowValue& value);
    void setterRuns(const ParamRow& row);
    bool loadPhase1();
    void take(const ParamRow& row);
    Refusals refusals() const;

    ParameterEngine& engine;
    LoadValues& values;
    LoadedShadows loaded;
    std::vector<const ParamRow*> refused;
    std::vector<int32_t> awaiting;  // ids ever marked as awaiting their setters
};

// The loaded value becomes the row's shadow, which waits for its setter.
void LoadRun::load(const ParamRow& row, const RowValue& value) {
    loaded.load(row, value);
    LoadAccess::setAwaitsSetter(engine, row.id, true);
    awaiting.push_back(row.id);
}

// The row's setter decides now on its value and those of the loaded rows it applies.
void LoadRun::setterRuns(const ParamRow& row) {
    LoadAccess::setAwaitsSetter(engine, row.id, false);
    for (const int32_t id : row.appliesLoaded) LoadAccess::setAwaitsSetter(engine, id, false);
}

// Calls `visit` for the row, where phase 1 loads it, and each loaded row its setter applies.
template <class Visit>
void forLoadedRows(ParameterEngine& engine, const ParamRow& row, Visit&& visit) {
    for (const int32_t id : row.appliesLoaded) {
        const ParamRow* applied = engine.findRow(id);
        if (applied && (applied->persist & engine::kPersistLoadPhase1)) visit(*applied);
    }
    if (row.persist & engine::kPersistLoadPhase1) visit(row);
}

// A row placed first takes its value with every other row as before the load, but for the loaded rows
// its setter applies, which are part of its value, as a SET before the others would.
void LoadRun::takeOutOfOrder(const ParamRow& row) {
    forLoadedRows(engine, row, [&](const ParamRow& each) {
        if (loaded.holds(each) || values.keptOut(each)) return;
        const RowValue& value = values.of(each);
        if (passesCheckAlone(engine, each, value)) load(each, value);
    });
    take(row);
}

// Phase 1: every phase-1 row's value not yet loaded becomes its shadow, in table order, each where it passes
// what a SET checks of the value alone (which may look at the rows stored before it). False when a value that
// is not yet replaced fails: the run ends there. A replaced value that fails alone too stays out, as it would
// in a load of a file that holds it.
bool LoadRun::loadPhase1() {
    bool ends = false;
    for (const ParamRow* row : rowPlan(engine).phase1) {
        if (loaded.holds(*row)) continue;
        const RowValue& value = values.of(*row);
        if (!values.keptOut(*row)) {
            std::string fault = faultAlone(engine, *row, value);
            if (fault.empty()) {
                load(*row, value);
                continue;
            }
            if (!values.replaced(*row)) values.noteFault(*row, std::move(fault));
        }
        refused.push_back(row);
        ends = ends || !values.replaced(*row);
        answerRefused(engine, *row, engine.shadow(row->id), value);
    }
    return !ends;
}

void LoadRun::take(const ParamRow& row) {
    if (!loaded.holds(row)) LoadAccess::dropRefusedAnswer(engine, row);  // read in phase 2 only
    setterRuns(row);
    if (LoadAccess::setterTakes(engine, row, values.of(row).view())) return;
    refused.push_back(&row);
    loaded.putBack(row);
}

// The rows refused: those whose setters or checks refused, and the loaded rows a refused setter applies.
Refusals LoadRun::refusals() const {
    Refusals found;
    for (const ParamRow* row : values.readRows()) {
        if (LoadAccess::refusedAnswer(engine, *row) ||
            std::find(refused.begin(), refused.end(), row) != refused.end())
            found.rows.push_back(row);
    }
    std::sort(found.rows.begin(), found.rows.end());
    return found;
}

Refusals LoadRun::run() {
    const std::vector<const ParamRow*>& phase2 = rowPlan(engine).phase2;
    for (const ParamRow* row : phase2) {
        if (values.place(*row) == Place::First) takeOutOfOrder(*row);
    }
    if (!loadPhase1()) {
        Refusals atOnce{.rows = refused, .alone = true};
        std::sort(atOnce.rows.begin(), atOnce.rows.end());
        return atOnce;
    }
    for (const ParamRow* row : values.keptOutRows()) {
        if (!(row->persist & engine::kPersistLoadPhase1)) refused.push_back(row);
    }
    const size_t refusedAtOnce = refused.size();
    for (const ParamRow* row : phase2) {
        if (values.place(*row) == Place::First) continue;
        if (std::find(refused.begin(), refused.begin() + static_cast<ptrdiff_t>(refusedAtOnce), row) !=
            refused.begin() + static_cast<ptrdiff_t>(refusedAtOnce))
            continue;
        take(*row);
    }
    return refusals();
}

// The places of a row's value, in the order a run refused at one moves it on: a row that no setter
// takes in the load has no place but its own.
std::span<const Place> placesOf(const ParamRow& row) {
    static constexpr Place withSetter[] = {Place::TableOrder, Place::First, Place::Replaced};
    static constexpr Place withoutSetter[] = {Place::TableOrder, Place::Replaced};
    if (row.persist & engine::kPersistLoadPhase2) return withSetter;
    return withoutSetter;
}

// Decides, run by run, where the next run takes each row's value. A run that refuses a row is dropped.
// The first is run once more as it was (a fault of the board may pass), unless a value failed alone; then
// each refused row not yet replaced moves a place on, a row without a setter only once no setter moves, until
// a run refuses none but replaced rows. Then each moved row is tried back at the places before its own, one
// row at a time in table order, the others where the last clean run had them: a row refused only beside
// another refused row takes its file value again. The load ends with a clean run with the places found.
class PlaceSearch {
public:
    explicit PlaceSearch(LoadValues& values) : values(values) {}

    // Whether the run that refused `refused` ends the load.
    bool settled(const Refusals& refused);
    // The next run's places, set with the instance as before the load: a replaced row takes what a
    // save of that instance writes.
    void placeNextRun();

private:
    struct Moved {
        const ParamRow* row;
        Place accepted;
    };

    bool clean(const Refusals& refused) const;
    void moveOn(const Refusals& refused);
    bool startTryingBack();
    bool tryBack(bool runWasClean);
    bool nextTryOfCandidate();
    std::vector<Place> places() const;
    bool seen(const std::vector<Place>& configuration) const {
        return std::find(refusedRuns.begin(), refusedRuns.end(), configuration) != refusedRuns.end();
    }

    enum class Stage { Moving, TryingBack, Final };

    LoadValues& values;
    Stage stage = Stage::Moving;
    int runs = 0;
    bool triedBack = false;
    std::vector<std::vector<Place>> refusedRuns;
    std::vector<Moved> moved;
    size_t candidate = 0;
    bool acceptedStands = true;  // the last run's places are those accepted
    std::optional<Refusals> toMoveOn;
};

void PlaceSearch::placeNextRun() {
    if (toMoveOn) moveOn(*toMoveOn);
    toMoveOn.reset();
}

std::vector<Place> PlaceSearch::places() const {
    std::vector<Place> configuration;
    configuration.reserve(values.readRows().size());
    for (const ParamRow* row : values.readRows()) configuration.push_back(values.place(*row));
    return configuration;
}

bool PlaceSearch::clean(const Refusals& refused) const {
    return !refused.alone && std::all_of(refused.rows.begin(), refused.rows.end(),
                                         [this](const ParamRow* row) { return values.replaced(*row); });
}

void PlaceSearch::moveOn(const Refusals& refused) {
    if (refused.alone) {
        for (const ParamRow* row : refused.rows) {
            if (!values.replaced(*row)) values.replaceForGood(*row);
        }
        return;
    }
    bool setterMoved = false;
    for (const ParamRow* row : refused.rows) {
        if (values.replaced(*row) || !(row->persist & engine::kPersistLoadPhase2)) continue;
        const std::span<const Place> steps = placesOf(*row);
        const auto at = std::find(steps.begin(), steps.end(), values.place(*row));
        values.move(*row, *(at + 1));
        setterMoved = true;
    }
    if (setterMoved) return;
    for (const ParamRow* row : refused.rows) {
        if (!values.replaced(*row)) values.move(*row, Place::Replaced);
    }
}

bool PlaceSearch::settled(const Refusals& refused) {
    ++runs;
    const bool runWasClean = clean(refused);
    if (!runWasClean) refusedRuns.push_back(places());
    switch (stage) {
        case Stage::Moving:
            if (runWasClean) return triedBack || startTryingBack();
            // A first run refused by a check of a value alone would refuse again.
            if (runs > 1 || refused.alone) toMoveOn = refused;
            return false;
        case Stage::TryingBack:
            return tryBack(runWasClean);
        case Stage::Final:
            if (runWasClean) return true;
            stage = Stage::Moving;
            toMoveOn = refused;
            return false;
    }
    return true;
}

bool PlaceSearch::startTryingBack() {
    triedBack = true;
    for (const ParamRow* row : values.readRows()) {
        // A row without a setter is part of the value of the row that applies it, and stays with it.
        if (values.place(*row) != Place::TableOrder && !values.replacedForGood(*row) &&
            (row->persist & engine::kPersistLoadPhase2))
            moved.push_back({.row = row, .accepted = values.place(*row)});
    }
    std::sort(moved.begin(), moved.end(), [](const Moved& a, const Moved& b) { return a.row < b.row; });
    stage = Stage::TryingBack;
    candidate = 0;
    acceptedStands = true;
    return tryBack(true);
}

// Sets the candidate's next place before its accepted one whose run was not yet refused; false when
// none is left, with the candidate back at its accepted place.
bool PlaceSearch::nextTryOfCandidate() {
    const Moved& each = moved[candidate];
    const std::span<const Place> steps = placesOf(*each.row);
    const Place now = values.place(*each.row);
    auto at = now == each.accepted ? steps.begin() : std::find(steps.begin(), steps.end(), now) + 1;
    for (; *at != each.accepted; ++at) {
        values.move(*each.row, *at);
        if (!seen(places())) return true;
    }
    values.move(*each.row, each.accepted);
    return false;
}

bool PlaceSearch::tryBack(bool runWasClean) {
    if (candidate < moved.size() && values.place(*moved[candidate].row) != moved[candidate].accepted) {
        // The run tried the candidate at another place.
        if (runWasClean) {
            moved[candidate].accepted = values.place(*moved[candidate].row);
            acceptedStands = true;
            ++candidate;
        } else {
            acceptedStands = false;
            if (nextTryOfCandidate()) return false;
            ++candidate;
        }
    }
    for (; candidate < moved.size(); ++candidate) {
        if (nextTryOfCandidate()) return false;
    }
    if (acceptedStands) return true;
    stage = Stage::Final;
    return false;
}

void logRefusedRow(ParameterEngine& engine, const ParamRow& row, const LoadValues& values,
                   const std::string& why = {}) {
    engine.log(4, "configuration file: " + values.refusedLine(row, why));
}

// Logs each row the settled runs left replaced that no line named yet.
void nameReplacedRows(ParameterEngine& engine, LoadValues& values) {
    for (const ParamRow* row : values.readRows()) {
        if (values.replaced(*row) && values.firstNamed(*row)) logRefusedRow(engine, *row, values);
    }
}

// Runs the load until a run refuses no row but replaced ones; that run's writes, and the limits its
// state leaves, stay held. Every run starts from the instance's saved state.
void runUntilSettled(ParameterEngine& engine, LoadValues& values) {
    PlaceSearch search(values);
    for (;;) {
        LoadAccess::holdBoardWrites(engine);
        const Refusals refused = LoadRun(engine, values).run();
        if (search.settled(refused)) {
            nameReplacedRows(engine, values);
            // Held with the run's writes: a load that fails changes no limit.
            updateLimits(engine);
            return;
        }
        LoadAccess::dropHeldWrites(engine);
        LoadAccess::restoreState(engine);
        search.placeNextRun();
        LoadAccess::saveState(engine);  // a getter may have set up state of its own
    }
}

// A write the board refused while the held writes were sent, after which the board got back what it
// held: the row whose setter made it is refused, as a row its setter refuses. False when no row the
// load reads made it, or its row was left out already, and when the board kept any of the load's
// values: then the load fails.
bool refusedAtBoard(ParameterEngine& engine, LoadValues& values, const LoadAccess::Release& release) {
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
    values.firstNamed(*row);
    logRefusedRow(engine, *row, values, "is refused: " + write);
    return true;
}

}  // namespace

// The load's rule is stated in Persistence.h.
bool loadParameters(ParameterEngine& engine, Fg_ConfigFileParser& parser) {
    announceLoadedKeys(engine, parser);
    const LoadAccess::FileLoad fileLoad(engine);
    LoadValues values(engine, parser);
    if (!values.readFile(parser)) {
        values.answerFileValues(LoadValues::AnsweredRows::Read);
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
            values.answerFileValues(LoadValues::AnsweredRows::Read);
            return false;
        } catch (...) {
            abandon();
            throw;
        }
        values.answerFileValues(LoadValues::AnsweredRows::Refused);
        const LoadAccess::Release release = LoadAccess::releaseHeldWrites(engine);
        if (release.code == 0) return true;
        LoadAccess::restoreState(engine);
        if (!refusedAtBoard(engine, values, release)) {
            values.answerFileValues(LoadValues::AnsweredRows::Read);
            return false;
        }
        LoadAccess::saveState(engine);  // a getter may have set up state of its own
    }
}

}  // namespace korv::persist
