// The file's values of a configuration load (see FileValues.h), and how its log names them.
#include "generated/common/persist/FileValues.h"

#include <cmath>
#include <string>
#include <utility>

#include "generated/common/ErrorCodes.h"
#include "generated/common/LoadAccess.h"
#include "generated/common/persist/PersistRows.h"
#include "paraminfo/ConfigFileParser.h"
#include "paraminfo/TextNumbers.h"

namespace korv::persist {

using engine::LoadAccess;
using engine::ParameterEngine;
using engine::ParamRow;
using engine::RowValue;
using engine::ValueKind;

namespace {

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

}  // namespace

// Every check here runs the row's own check first, which says when a value is not in its table.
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

void answerRefused(ParameterEngine& engine, const ParamRow& row, RowValue shadow, const RowValue& value) {
    shadow.store(row.kind, value);
    LoadAccess::keepRefusedAnswer(engine, row, std::move(shadow));
}

FileValues::FileValues(ParameterEngine& engine, Fg_ConfigFileParser& parser)
    : engine(engine), parser(parser), at(rowsOf(engine).size(), kNone) {
    values.reserve(rowPlan(engine).read.size());
}

size_t FileValues::indexOf(const ParamRow& row) const {
    return static_cast<size_t>(&row - rowsOf(engine).data());
}

bool FileValues::read(const ParamRow& row) {
    if (at[indexOf(row)] != kNone) return true;
    RowValue value;
    if (!readRow(parser, row, value)) {
        logFailingKey(engine, parser, row, "does not read");
        return false;
    }
    if (row.persist & engine::kPersistRefusalFailsLoad) {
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

bool FileValues::readFile() {
    const RowPlan& plan = rowPlan(engine);
    for (const ParamRow* row : plan.phase1) {
        if (!read(*row)) return false;
    }
    for (const ParamRow* row : plan.phase2) {
        if (!read(*row)) return false;
    }
    return true;
}

const RowValue& FileValues::of(const ParamRow& row) const {
    const Entry& entry = entryOf(row);
    return entry.replaced ? *entry.saved : entry.file;
}

// What a save writes for the row: its getter's answer, with a value a load left refused standing. A
// getter that fails, or a number that a file cannot hold, leaves the load nothing to put in its place.
const RowValue& FileValues::savedValue(const ParamRow& row) {
    Entry& entry = entryOf(row);
    if (!entry.saved) {
        RowValue value;
        LoadAccess::answerWithRefusedValue(engine, row, [&] { value = getterAnswer(engine, row); });
        if (row.kind == ValueKind::Double && !std::isfinite(value.d)) throw engine::kErrConfigRejected;
        entry.saved = std::move(value);
    }
    return *entry.saved;
}

void FileValues::replace(const ParamRow& row) {
    savedValue(row);
    entryOf(row).replaced = true;
}

bool FileValues::refuseAtBoard(const ParamRow& row) {
    Entry& entry = entryOf(row);
    if (entry.leftOut) return false;
    if (!entry.replaced) {
        replace(row);
        return true;
    }
    entry.leftOut = true;
    leftOutOrder.push_back(&row);
    return true;
}

void FileValues::noteFault(const ParamRow& row, std::string fault) {
    Entry& entry = entryOf(row);
    if (entry.fault.empty()) entry.fault = std::move(fault);
}

void FileValues::logReplaced(const ParamRow& row, const std::string& why) {
    Entry& entry = entryOf(row);
    if (entry.logged && why.empty()) return;
    entry.logged = true;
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
    line += "; " + (entry.leftOut ? std::string("the row is left out, as it was before the load")
                                  : shown(row, of(row)) + " stands in its place");
    engine.log(4, "configuration file: " + line);
}

void FileValues::answerFileValues(AnsweredRows rows) {
    for (const ParamRow* row : order) {
        const Entry& entry = entryOf(*row);
        // A row that another setter of the load changed past the value put in its place answers that.
        if (rows == AnsweredRows::Replaced &&
            (!entry.replaced || (!LoadAccess::refusedAnswer(engine, *row) &&
                                 !engine.shadow(row->id).same(row->kind, *entry.saved))))
            continue;
        answerRefused(engine, *row, engine.shadow(row->id), entry.file);
    }
}

}  // namespace korv::persist
