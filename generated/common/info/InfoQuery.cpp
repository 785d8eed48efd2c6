/*
 * Answers one Info query in three steps: a linear search of the profile's rows for the query
 * number, a check of that row's condition against index and flag, then answerRow, which writes the
 * cells the row's answer kind names and returns the row's fixed result. Every cell goes through
 * writeCell, which skips null pointers, so a caller passes null for any cell it does not want.
 * Symbol rows take their result from the sources' symbol table instead. answerInfo is noexcept, so
 * anything thrown inside ends as kErrNotExisting.
 */
#include "generated/common/info/InfoQuery.h"

#include <algorithm>

namespace korv::engine {
namespace {

// A value outside the enum falls through the switch to false, so such a row refuses every call
// with kErrNotExisting.
bool conditionHolds(InfoCondition condition, std::int32_t index, std::uint32_t flag) {
    switch (condition) {
        case InfoCondition::None:
            return true;
        case InfoCondition::IndexZero:
            return index == 0;
        case InfoCondition::IndexAndFlagZero:
            return index == 0 && flag == 0;
    }
    return false;
}

// A null cell means the caller does not want it: nothing is written, and the answer is unchanged.
template <class T>
void writeCell(void* cell, T value) {
    if (cell != nullptr) {
        *static_cast<T*>(cell) = value;
    }
}

// The size goes to the value cell as 64 bits and the pointer to the data cell; either may be null
// on its own.
void writeBytes(const EmbeddedBytes& bytes, void* value, void* data) {
    writeCell<std::uint64_t>(value, bytes.size);
    writeCell<const void*>(data, bytes.data);
}

// The symbol's value is the query's result itself: a name mapped to 5 in the table answers 5, and
// an unknown name answers kErrNotExisting.
std::int32_t answerSymbol(const InfoSources& sources, const void* value) {
    // A missing name is refused before the table is built.
    if (value == nullptr) {
        return kErrNotExisting;
    }
    const auto found = sources.symbols().find(static_cast<const char*>(value));
    return found ? *found : kErrNotExisting;
}

// Every kind but Symbol ends with the row's fixed result, so a Text row left at its default result
// answers kOk after writing its pointer.
std::int32_t answerRow(const InfoRow& row, const InfoSources& sources, const StartedHandles& started,
                       void* value, void* data) {
    switch (row.answer) {
        case InfoAnswer::Constant:
            break;
        case InfoAnswer::Text:
            writeCell<const void*>(data, row.text);
            break;
        case InfoAnswer::Icon:
            writeBytes(sources.icon(), value, data);
            break;
        case InfoAnswer::DesignImage:
            writeBytes(sources.designImage(), value, data);
            break;
        case InfoAnswer::BoardHandle:
            writeCell<void*>(value, started.board);
            break;
        case InfoAnswer::DesignHandle:
            writeCell<void*>(value, started.design);
            break;
        case InfoAnswer::ZeroWord:
            writeCell<std::uint32_t>(value, 0);
            break;
        case InfoAnswer::Symbol:
            return answerSymbol(sources, value);
    }
    return row.result;
}

}  // namespace

std::int32_t answerInfo(const InfoProfile& profile, const StartedHandles& started, std::int32_t query,
                        std::int32_t index, std::uint32_t flag, void* value, void* data) noexcept {
    try {
        // The first row with the query number wins. A number absent from the profile answers
        // kErrUnsupported, which differs from kErrNotExisting (the query is known but its
        // arguments fail).
        const auto row = std::find_if(profile.rows.begin(), profile.rows.end(),
                                      [query](const InfoRow& r) { return r.query == query; });
        if (row == profile.rows.end()) {
            return kErrUnsupported;
        }
        // For example, query 0x1260 under IndexZero with index 1 answers kErrNotExisting before
        // any cell is written.
        if (!conditionHolds(row->condition, index, flag)) {
            return kErrNotExisting;
        }
        return answerRow(*row, profile.sources, started, value, data);
    } catch (...) {
        // Only the first symbol query allocates; without memory it has no answer to give.
        return kErrNotExisting;
    }
}

}  // namespace korv::engine
