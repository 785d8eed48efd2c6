#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "generated/common/ParamRow.h"
#include "generated/linescan/LineScanTables.h"
#include "generated/linescan/LineTrigger.h"

// The row shapes that several parameters of the line-scan trigger and I/O block share; each row
// brings its own words and whatever else is its own.
namespace korv::linescan {

using namespace engine;

// What one row says of itself: its id and name, its help text and its label in the tree.
struct RowText {
    sdk::Parameter param;
    const char* help;
    const char* label;
};

// The rows that `build` makes of each entry of a family, one entry after the other.
template <typename Entry, std::size_t N, typename Build>
constexpr auto rowsOfEach(const Entry (&entries)[N], Build build) {
    constexpr std::size_t perEntry = std::tuple_size_v<decltype(build(entries[0]))>;
    std::array<ParamRow, N * perEntry> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        std::ranges::copy(build(entries[i]), rows.begin() + static_cast<std::ptrdiff_t>(i * perEntry));
    }
    return rows;
}

// Times in microseconds, in steps of the design's 8 ns clock.
constexpr TreeAttributes microsecondsTree(const char* label, double min, double max, int32_t mode = 1) {
    return {.label = label,
            .kind = ParameterKind::Float,
            .mode = mode,
            .unit = kMicrosecondsUnit,
            .floatMin = min,
            .floatMax = max,
            .floatStep = 0.008};
}

// The same for a row whose range check gives the limits (see nodeShowsCheck).
constexpr TreeAttributes microsecondsTree(const char* label, int32_t mode = 1) {
    return microsecondsTree(label, 0.0, 0.0, mode);
}

// An entry of `table`, `start` until set.
constexpr ParamRow choiceRow(const RowText& text, const EnumTable& table, int32_t start) {
    return {.id = text.param.id,
            .name = text.param.name,
            .help = text.help,
            .start = {.i = start},
            .check = {.kind = CheckKind::Table, .table = &table},
            .persist = kPersistAll,
            .tree = {.label = text.label, .kind = ParameterKind::Enumeration}};
}

// An entry that the generic setter writes to `reg` as it is.
constexpr ParamRow choiceRow(const RowText& text, const EnumTable& table, Reg reg, int32_t start = 0) {
    ParamRow row = choiceRow(text, table, start);
    row.reg = reg;
    return row;
}

// An entry whose own setter writes what it stands for; `treeAccess` 0 leaves the node's access to
// the row.
constexpr ParamRow handledChoiceRow(const RowText& text, const EnumTable& table, SetFn set, int32_t start,
                                    int32_t treeAccess = 0) {
    ParamRow row = choiceRow(text, table, start);
    row.set = set;
    row.tree.access = treeAccess;
    return row;
}

// A switch that starts on.
constexpr ParamRow switchRow(const RowText& text, Reg reg) {
    return choiceRow(text, onOffTable, reg, 1);
}

// An output polarity that starts high; its register takes the inverse of the level.
constexpr ParamRow invertedLevelRow(const RowText& text, Reg reg) {
    ParamRow row = choiceRow(text, signalLevelTable, reg, 1);
    row.apply = applyInvertedLevel;
    return row;
}

// A time from `min` to `max` that its own setter checks and writes.
constexpr ParamRow timeRow(const RowText& text, double start, SetFn set, double min, double max,
                           int32_t mode = 1) {
    return nodeShowsCheck({.id = text.param.id,
                           .name = text.param.name,
                           .help = text.help,
                           .kind = ValueKind::Double,
                           .start = {.d = start},
                           .check = {.kind = CheckKind::DoubleRange, .dmin = min, .dmax = max},
                           .set = set,
                           .persist = kPersistAll,
                           .tree = microsecondsTree(text.label, mode)});
}

// A count of `unit` from `min`, where it starts, to `max` that the design takes as it is.
constexpr ParamRow countRow(const RowText& text, Reg reg, uint32_t min, uint32_t max, const char* unit) {
    return nodeShowsCheck(
        {.id = text.param.id,
         .name = text.param.name,
         .help = text.help,
         .start = {.i = static_cast<int32_t>(min)},
         .check = {.kind = CheckKind::SignedRange, .min = min, .max = max},
         .reg = reg,
         .persist = kPersistAll,
         .tree = {
             .label = text.label, .kind = ParameterKind::Integer, .access = 3, .unit = unit, .intStep = 1}});
}

}  // namespace korv::linescan
