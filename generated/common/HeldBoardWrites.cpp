#include "generated/common/HeldBoardWrites.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "applet/TypedAccess.h"
#include "generated/common/ErrorCodes.h"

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
    return isWordType(static_cast<int32_t>(elementType)) ? 4 : 8;
}

// Bytes of a value cell of the type; 0 for a type the runtime does not take.
size_t cellSize(const void* value, int32_t type) {
    if (isWordType(type)) return 4;
    if (isScalarType(type)) return 8;
    if (type == kTypeText) return std::strlen(static_cast<const char*>(value)) + 1;
    if (type == kTypeIndexedValue) return sizeof(IndexedValue);
    if (type == kTypeValueArray) return sizeof(ValueArray);
    return 0;
}

template <class T>
T loadAs(const void* from) {
    T value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

// One number as a register holds it: an integer, or a double for a register written as one.
struct HeldNumber {
    uint64_t integer = 0;
    double real = 0.0;
    bool isReal = false;
};

HeldNumber numberOf(const void* value, int32_t type) {
    switch (type) {
        case kTypeInt32Alt:
            return {.integer = static_cast<uint64_t>(int64_t{loadAs<int32_t>(value)})};
        case kTypeInt32:
            return {.integer = loadAs<uint32_t>(value)};
        case kTypeDouble:
            return {.real = loadAs<double>(value), .isReal = true};
        default:
            return {.integer = loadAs<uint64_t>(value)};
    }
}

// Doubles become integers with saturation, as the runtime converts them.
int64_t saturatedSigned(double real) {
    if (std::isnan(real)) return 0;
    if (real <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    if (real >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(real);
}

uint64_t saturatedUnsigned(double real) {
    if (!(real > 0.0)) return 0;
    if (real >= 18446744073709551615.0) return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(real);
}

template <class T>
void storeAs(void* to, T value) {
    std::memcpy(to, &value, sizeof value);
}

void storeNumber(void* value, int32_t type, const HeldNumber& number) {
    if (isWordType(type)) {
        storeAs(value,
                static_cast<uint32_t>(number.isReal ? static_cast<uint64_t>(saturatedSigned(number.real))
                                                    : number.integer));
    } else if (type == kTypeInt64) {
        storeAs(value, number.isReal ? saturatedSigned(number.real) : static_cast<int64_t>(number.integer));
    } else if (type == kTypeUInt64) {
        storeAs(value, number.isReal ? saturatedUnsigned(number.real) : number.integer);
    } else {
        storeAs(value, number.isReal ? number.real : static_cast<double>(number.integer));
    }
}

uint64_t maskOfWidth(int32_t bitWidth) {
    return bitWidth <= 0 || bitWidth >= 64 ? ~uint64_t{0} : (uint64_t{1} << bitWidth) - 1;
}

}  // namespace

void HeldBoardWrites::clear() {
    writes.clear();
    tables.clear();
    writtenIds.reset();
    bytes.clear();
    nodeEdits.clear();
    editedNodes.clear();
}

size_t HeldBoardWrites::keep(const void* from, size_t size) {
    const size_t at = bytes.size();
    const auto* first = static_cast<const unsigned char*>(from);
    bytes.insert(bytes.end(), first, first + size);
    return at;
}

int HeldBoardWrites::write(int32_t id, const void* value, uint32_t index, int32_t type) {
    if (value == nullptr) return kErrNotExisting;
    const size_t size = cellSize(value, type);
    if (size == 0) return kErrNotExisting;
    const void* elements = nullptr;
    size_t elementsSize = 0;
    if (type == kTypeValueArray) {
        const auto slice = loadAs<ValueArray>(value);
        if (slice.count != 0 && slice.data == nullptr) return kErrNotExisting;
        elements = slice.data;
        elementsSize = size_t{slice.count} * elementStride(slice.elementType);
    }
    writtenIds.set(static_cast<uint32_t>(id) % kIdFold);
    const size_t at = keep(value, size);
    const size_t elementsAt = elementsSize != 0 ? keep(elements, elementsSize) : bytes.size();
    writes.push_back(Write{.id = id,
                           .index = index,
                           .type = type,
                           .value = at,
                           .valueSize = size,
                           .elements = elementsAt,
                           .elementsSize = elementsSize});
    return 0;
}

int HeldBoardWrites::writeTable(int32_t id, std::shared_ptr<const std::vector<uint32_t>> entries) {
    if (!entries) return kErrNotExisting;
    const ValueArray slice{.elementType = kTypeInt32,
                           .firstIndex = 0,
                           .count = static_cast<uint32_t>(entries->size()),
                           .reserved = 0,
                           .data = nullptr};
    writtenIds.set(static_cast<uint32_t>(id) % kIdFold);
    const size_t at = keep(&slice, sizeof slice);
    writes.push_back(Write{.id = id,
                           .index = 0,
                           .type = kTypeValueArray,
                           .value = at,
                           .valueSize = sizeof slice,
                           .elements = 0,
                           .elementsSize = entries->size() * sizeof(uint32_t),
                           .table = entries.get()});
    tables.push_back(std::move(entries));
    return 0;
}

const unsigned char* HeldBoardWrites::elementsOf(const Write& held) const {
    if (held.table != nullptr) return reinterpret_cast<const unsigned char*>(held.table->data());
    return bytes.data() + held.elements;
}

const HeldBoardWrites::Write* HeldBoardWrites::lastScalarWrite(int32_t id, uint32_t index) const {
    for (auto it = writes.rbegin(); it != writes.rend(); ++it) {
        if (it->id == id && it->index == index && it->type != kTypeValueArray &&
            it->type != kTypeIndexedValue)
            return &*it;
    }
    return nullptr;
}

int HeldBoardWrites::readScalar(const Write& written, void* value, int32_t type) {
    if (written.type == kTypeText || type == kTypeText) {
        if (written.type != type) return kErrNotExisting;
        std::memcpy(value, valueOf(written), written.valueSize);
        return 0;
    }
    if (!isScalarType(type)) return host.runtimeGet(written.id, value, written.index, type);
    HeldNumber number = numberOf(valueOf(written), written.type);
    if (!number.isReal) number.integer &= maskOfWidth(bitWidthOf(written.id));
    storeNumber(value, type, number);
    return 0;
}

// Elements of a table that this load wrote, laid over what the board answered.
void HeldBoardWrites::overlayElements(int32_t id, void* value, int32_t type) const {
    for (const Write& held : writes) {
        if (held.id != id) continue;
        if (held.type == kTypeIndexedValue && type == kTypeIndexedValue) {
            auto item = loadAs<IndexedValue>(value);
            const auto written = loadAs<IndexedValue>(valueOf(held));
            if (written.index == item.index) item.value = written.value;
            storeAs(value, item);
        } else if (held.type == kTypeValueArray && type == kTypeValueArray) {
            const auto read = loadAs<ValueArray>(value);
            const auto written = loadAs<ValueArray>(valueOf(held));
            if (!isWordType(static_cast<int32_t>(read.elementType)) ||
                !isWordType(static_cast<int32_t>(written.elementType)) || read.data == nullptr)
                continue;
            auto* out = static_cast<unsigned char*>(read.data);
            for (uint32_t i = 0; i < written.count; ++i) {
                const uint64_t at = uint64_t{written.firstIndex} + i;
                if (at < read.firstIndex || at >= uint64_t{read.firstIndex} + read.count) continue;
                std::memcpy(out + (at - read.firstIndex) * 4, elementsOf(held) + size_t{i} * 4, 4);
            }
        }
    }
}

int32_t HeldBoardWrites::bitWidthOf(int32_t id) {
    const auto known = bitWidths.find(id);
    if (known != bitWidths.end()) return known->second;
    return bitWidths.emplace(id, host.designRegisterBitWidth(id)).first->second;
}

int HeldBoardWrites::read(int32_t id, void* value, uint32_t index, int32_t type) {
    if (value == nullptr) return kErrNotExisting;
    if (!writtenIds.test(static_cast<uint32_t>(id) % kIdFold)) return host.runtimeGet(id, value, index, type);
    if (type == kTypeIndexedValue || type == kTypeValueArray) {
        const int result = host.runtimeGet(id, value, index, type);
        if (result == 0) overlayElements(id, value, type);
        return result;
    }
    if (const Write* written = lastScalarWrite(id, index)) return readScalar(*written, value, type);
    return host.runtimeGet(id, value, index, type);
}

void HeldBoardWrites::editNode(int32_t id, std::function<void(ParameterNode&)> edit) {
    if (const auto copy = editedNodes.find(id); copy != editedNodes.end()) edit(*copy->second);
    nodeEdits.push_back(NodeEdit{.id = id, .edit = std::move(edit)});
}

ParameterNode* HeldBoardWrites::node(int32_t id) {
    if (const auto copy = editedNodes.find(id); copy != editedNodes.end()) return copy->second.get();
    ParameterNode* own = host.parameterNode(id);
    bool edited = false;
    for (const NodeEdit& held : nodeEdits) edited = edited || held.id == id;
    if (own == nullptr || !edited) return own;
    auto copy = std::make_unique<ParameterNode>(*own);
    for (const NodeEdit& held : nodeEdits) {
        if (held.id == id) held.edit(*copy);
    }
    return editedNodes.emplace(id, std::move(copy)).first->second.get();
}

int HeldBoardWrites::send(const Write& held) {
    if (held.type != kTypeValueArray) return host.runtimeSet(held.id, valueOf(held), held.index, held.type);
    auto slice = loadAs<ValueArray>(valueOf(held));
    slice.data = slice.count != 0 ? const_cast<unsigned char*>(elementsOf(held)) : nullptr;
    return host.runtimeSet(held.id, &slice, held.index, held.type);
}

int HeldBoardWrites::replay() {
    int first = 0;
    for (const Write& held : writes) {
        const int result = send(held);
        if (result != 0 && first == 0) first = result;
    }
    for (NodeEdit& held : nodeEdits) host.editParameterNode(held.id, std::move(held.edit));
    clear();
    return first;
}

}  // namespace korv::engine
