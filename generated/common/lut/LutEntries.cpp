/*
 * Set and get handlers for single entries and slices of one lookup table. Each setter checks the
 * caller's record against the profile's entry count and maximum and changes the applet's copy of
 * the table. It then writes the same record to the channel's register. If that write throws an int
 * code, the changed entries are restored and the code goes on, so the copy and the board stay
 * alike. Setters drop their error codes unless rethrow is set. Getters read only the applet's copy
 * and never the board.
 */
#include <cstring>
#include <vector>

#include "base/TypedAccess.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/lut/LutHandlers.h"

// Entries and slices of one table. The applet's copy changes only together with the design: a failed
// write puts back what the setter changed.
namespace korv::lut {

namespace {

using engine::IndexedValue;
using engine::kErrNotExisting;
using engine::kErrOutOfRange;
using engine::ValueArray;

// Two 32-bit element type codes are both read as plain words, one table entry each.
bool isWordElement(uint32_t elementType) {
    return elementType == static_cast<uint32_t>(engine::kTypeInt32Alt) ||
           elementType == static_cast<uint32_t>(engine::kTypeInt32);
}

bool isIndexedElement(uint32_t elementType) {
    return elementType == static_cast<uint32_t>(engine::kTypeIndexedValue);
}

// A slice lies inside a table of `entries`; compared in 64 bits so that no sum wraps.
bool sliceFits(const ValueArray& slice, uint32_t entries) {
    // For example, with 256 entries, firstIndex 250 and count 10 give 260 and are refused. An
    // empty slice at firstIndex 256 is refused as well, because firstIndex must name an existing
    // entry.
    return slice.firstIndex < entries && slice.count <= entries &&
           uint64_t{slice.firstIndex} + slice.count <= entries;
}

template <class Record>
Record copyRecord(const void* source) {
    // memcpy reads the bytes whatever the source's alignment, and no access goes through a pointer
    // of the wrong type.
    Record record;
    std::memcpy(&record, source, sizeof record);
    return record;
}

// A table entry changed by a slice, with what it held before.
struct SavedEntry {
    uint32_t index;
    uint32_t value;
};

// Checks a slice's data and stores it into the table; answers the entries it replaced.
std::vector<SavedEntry> storeSlice(std::span<uint32_t> table, const ValueArray& slice, uint32_t maximum) {
    std::vector<SavedEntry> saved;
    saved.reserve(slice.count);
    if (isWordElement(slice.elementType)) {
        std::vector<uint32_t> values(slice.count);
        // The values are copied into an aligned vector before they are checked or stored.
        if (slice.count) std::memcpy(values.data(), slice.data, values.size() * sizeof(uint32_t));
        for (const uint32_t v : values) {
            // Every value is checked before any entry changes, so a refused slice leaves the table
            // as it was.
            if (v > maximum) throw kErrOutOfRange;
        }
        // Every index stays inside the table, because sliceFits has already held firstIndex +
        // count to the entry count.
        for (uint32_t i = 0; i < slice.count; ++i) {
            const uint32_t index = slice.firstIndex + i;
            saved.push_back({.index = index, .value = table[index]});
            table[index] = values[i];
        }
        return saved;
    }
    // Indexed elements land at their own index, as the design places them.
    std::vector<IndexedValue> items(slice.count);
    if (slice.count) std::memcpy(items.data(), slice.data, items.size() * sizeof(IndexedValue));
    for (const IndexedValue& item : items) {
        // Each item's own index is checked against the table's size. firstIndex only passed
        // sliceFits and does not place the items.
        if (item.index >= table.size() || item.value > maximum) throw kErrOutOfRange;
    }
    for (const IndexedValue& item : items) {
        // An index given twice is saved twice, first with the original value and then with the
        // value the earlier item wrote.
        saved.push_back({.index = item.index, .value = table[item.index]});
        table[item.index] = item.value;
    }
    return saved;
}

// For example, items (5, 7) then (5, 9) on an entry holding 3 save (5, 3) and (5, 7). Going
// backwards writes 7 and then 3.
void restore(std::span<uint32_t> table, const std::vector<SavedEntry>& saved) {
    // Backwards, so that an index given twice ends with its first old value.
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) table[it->index] = it->value;
}

}  // namespace

void setLutValue(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    try {
        // A null record is refused as out of range, like a bad index or value.
        if (!value.record) throw kErrOutOfRange;
        const engine::LutProfile& profile = lutProfile(engine);
        const auto item = copyRecord<IndexedValue>(value.record);
        // Checked before the table changes, so a refused record leaves both the copy and the
        // register untouched.
        if (item.index >= lutEntryCount(profile) || item.value > lutMaximum(profile)) throw kErrOutOfRange;
        const size_t channel = channelOfRow(engine, row);
        std::span<uint32_t> table = lutTable(engine, channel);
        const uint32_t old = table[item.index];
        table[item.index] = item.value;
        try {
            // The copy is changed before the write. A refused write puts the old entry back before
            // the code is rethrown.
            engine.writeRegister(profile.channels[channel].reg, &item, engine::kTypeIndexedValue);
        } catch (int) {
            table[item.index] = old;
            throw;
        }
    } catch (int) {
        // Without rethrow, a refused value is dropped silently, and the table keeps its former
        // content.
        if (rethrow) throw;
    }
}

void setLutValueArray(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    try {
        if (!value.record) throw kErrOutOfRange;
        const engine::LutProfile& profile = lutProfile(engine);
        const auto slice = copyRecord<ValueArray>(value.record);
        if (!sliceFits(slice, lutEntryCount(profile))) throw kErrOutOfRange;
        // An unknown element type answers kErrNotExisting rather than kErrOutOfRange.
        if (!isWordElement(slice.elementType) && !isIndexedElement(slice.elementType)) throw kErrNotExisting;
        // A count of 0 with null data passes, and an empty slice still goes to the register.
        if (slice.count && !slice.data) throw kErrOutOfRange;
        const size_t channel = channelOfRow(engine, row);
        std::span<uint32_t> table = lutTable(engine, channel);
        const std::vector<SavedEntry> saved = storeSlice(table, slice, lutMaximum(profile));
        try {
            // The whole slice record goes to the register, and its data still points at the
            // caller's elements.
            engine.writeRegister(profile.channels[channel].reg, &slice, engine::kTypeValueArray);
        } catch (int) {
            restore(table, saved);
            throw;
        }
    } catch (int) {
        if (rethrow) throw;
    }
}

void getLutValue(ParameterEngine& engine, const ParamRow& row, void* out) {
    // The caller's record carries the index to read; only its value is filled in and copied back.
    auto item = copyRecord<IndexedValue>(out);
    std::span<const uint32_t> table = lutTableView(engine, channelOfRow(engine, row));
    // Getters answer any bad argument with kErrNotExisting and always throw, because they have no
    // rethrow flag.
    if (item.index >= table.size()) throw kErrNotExisting;
    item.value = table[item.index];
    std::memcpy(out, &item, sizeof item);
}

void getLutValueArray(ParameterEngine& engine, const ParamRow& row, void* out) {
    const auto slice = copyRecord<ValueArray>(out);
    std::span<const uint32_t> table = lutTableView(engine, channelOfRow(engine, row));
    if (!sliceFits(slice, static_cast<uint32_t>(table.size()))) throw kErrNotExisting;
    if (slice.count && !slice.data) throw kErrNotExisting;
    if (isWordElement(slice.elementType)) {
        // A word slice is copied straight from the table, starting at firstIndex.
        if (slice.count) std::memcpy(slice.data, &table[slice.firstIndex], slice.count * sizeof(uint32_t));
        return;
    }
    // The tables hold 32-bit entries only: wider element types are refused.
    if (!isIndexedElement(slice.elementType)) throw kErrNotExisting;
    std::vector<IndexedValue> items(slice.count);
    if (slice.count) std::memcpy(items.data(), slice.data, items.size() * sizeof(IndexedValue));
    // Indexed reads use each item's own index, so the items may name entries in any order.
    for (IndexedValue& item : items) {
        if (item.index >= table.size()) throw kErrNotExisting;
        item.value = table[item.index];
    }
    // The items are copied back only after every item is read, so a bad index leaves the caller's
    // buffer unchanged.
    if (slice.count) std::memcpy(slice.data, items.data(), items.size() * sizeof(IndexedValue));
}

}  // namespace korv::lut
