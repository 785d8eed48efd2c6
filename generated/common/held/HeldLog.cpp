/*
 * Keeps a copy of each write a load makes. Each value cell, and a slice's elements, is appended to
 * one byte buffer, and each Write records offsets into that buffer, so the buffer can grow without
 * breaking earlier records. Whole tables are shared with the log instead of copied. A folded
 * bitset of ids lets readers skip registers no write reached. writeFor should come before the
 * writes so that each record names its row; clear empties everything.
 */
#include "generated/common/held/HeldLog.h"

#include <cstring>
#include <utility>

#include "base/TypedAccess.h"
#include "generated/common/ErrorCodes.h"
#include "interfaces/grabkit5/TypedValues.h"

namespace korv::engine {

namespace {

bool isWordType(int32_t type) {
    return type == kTypeInt32Alt || type == kTypeInt32;
}

bool isScalarType(int32_t type) {
    return isWordType(type) || type == kTypeInt64 || type == kTypeUInt64 || type == kTypeDouble;
}

// Bytes of one element of a slice, as the runtime reads them.
size_t elementStride(uint32_t elementType) {
    // Word types take 4 bytes and every other element type takes 8, so a slice of 3 int32 elements
    // keeps 12 bytes.
    return isWordType(static_cast<int32_t>(elementType)) ? 4 : 8;
}

// Bytes of a value cell of the type; 0 for a type the runtime does not take.
size_t cellSize(const void* value, int32_t type) {
    if (isWordType(type)) return 4;
    if (isScalarType(type)) return 8;
    // The text's terminating zero is kept, so "abc" takes 4 bytes.
    if (type == kTypeText) return std::strlen(static_cast<const char*>(value)) + 1;
    if (type == kTypeIndexedValue) return sizeof(IndexedValue);
    if (type == kTypeValueArray) return sizeof(ValueArray);
    return 0;
}

}  // namespace

void HeldLog::clear() {
    writer = 0;
    held.clear();
    tables.clear();
    writtenIds.reset();
    bytes.clear();
    edits.clear();
}

size_t HeldLog::keep(const void* from, size_t size) {
    // Returns an offset rather than a pointer because insert may reallocate the buffer.
    const size_t at = bytes.size();
    const auto* first = static_cast<const unsigned char*>(from);
    bytes.insert(bytes.end(), first, first + size);
    return at;
}

int HeldLog::write(int32_t id, const void* value, uint32_t index, int32_t type) {
    if (value == nullptr) return kErrNotExisting;
    const size_t size = cellSize(value, type);
    if (size == 0) return kErrNotExisting;
    const void* elements = nullptr;
    size_t elementsSize = 0;
    if (type == kTypeValueArray) {
        const auto slice = typedvalues::loadAs<ValueArray>(value);
        // A non-empty slice without data is refused, while an empty slice with null data is kept
        // with no elements.
        if (slice.count != 0 && slice.data == nullptr) return kErrNotExisting;
        elements = slice.data;
        elementsSize = size_t{slice.count} * elementStride(slice.elementType);
    }
    // Ids are folded modulo 4096, so ids 5 and 4101 share a bit.
    writtenIds.set(static_cast<uint32_t>(id) % kIdFold);
    const size_t at = keep(value, size);
    // With no elements, the offset is the buffer's end, and it is never read because elementsSize
    // is 0.
    const size_t elementsAt = elementsSize != 0 ? keep(elements, elementsSize) : bytes.size();
    held.push_back(Write{.id = id,
                         .index = index,
                         .type = type,
                         .value = at,
                         .valueSize = size,
                         .elements = elementsAt,
                         .elementsSize = elementsSize,
                         .row = writer});
    return 0;
}

int HeldLog::writeTable(int32_t id, std::shared_ptr<const std::vector<uint32_t>> entries) {
    if (!entries) return kErrNotExisting;
    // Data stays null in the kept cell; elementsOf serves the table's own storage through the
    // table pointer.
    const ValueArray slice{.elementType = kTypeInt32,
                           .firstIndex = 0,
                           .count = static_cast<uint32_t>(entries->size()),
                           .reserved = 0,
                           .data = nullptr};
    writtenIds.set(static_cast<uint32_t>(id) % kIdFold);
    const size_t at = keep(&slice, sizeof slice);
    held.push_back(Write{.id = id,
                         .index = 0,
                         .type = kTypeValueArray,
                         .value = at,
                         .valueSize = sizeof slice,
                         .elements = 0,
                         .elementsSize = entries->size() * sizeof(uint32_t),
                         .table = entries.get(),
                         .row = writer});
    // The log keeps a share of the table so that the raw pointer stored in the Write stays valid
    // until clear.
    tables.push_back(std::move(entries));
    return 0;
}

void HeldLog::editNode(int32_t id, std::function<void(ParameterNode&)> edit) {
    edits.push_back(NodeEdit{.id = id, .edit = std::move(edit)});
}

const unsigned char* HeldLog::elementsOf(const Write& write) const {
    if (write.table != nullptr) return reinterpret_cast<const unsigned char*>(write.table->data());
    return bytes.data() + write.elements;
}

}  // namespace korv::engine
