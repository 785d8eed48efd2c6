#include "generated/common/HeldBoardWrites.h"

#include <algorithm>
#include <cstring>

#include "applet/TypedAccess.h"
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

// Room for a text register's former value: the runtime fills a text buffer without being told its
// size, and the designs' texts are far shorter.
constexpr size_t kFormerTextRoom = 4096;

bool isRecordType(int32_t type) {
    return type == kTypeIndexedValue || type == kTypeValueArray;
}

}  // namespace

void HeldBoardWrites::clear() {
    for (const Former& former : formers) formerChains[static_cast<uint32_t>(former.id) % kIdFold] = kNoFormer;
    formers.clear();
    formerUsed = 0;
    writer = 0;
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
                           .elementsSize = elementsSize,
                           .row = writer});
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
                           .table = entries.get(),
                           .row = writer});
    tables.push_back(std::move(entries));
    return 0;
}

const unsigned char* HeldBoardWrites::elementsOf(const Write& held) const {
    if (held.table != nullptr) return reinterpret_cast<const unsigned char*>(held.table->data());
    return bytes.data() + held.elements;
}

// The last write that a read of this type sees. The board answered the read, which shows the
// register's form: one answered with a number takes numbers, one answered with a text takes texts.
const HeldBoardWrites::Write* HeldBoardWrites::lastWriteReadAs(int32_t id, uint32_t index,
                                                               int32_t type) const {
    const bool number = typedvalues::isNumberType(type);
    for (auto it = writes.rbegin(); it != writes.rend(); ++it) {
        if (it->id != id || it->index != index) continue;
        if (number ? typedvalues::isNumberType(it->type) : it->type == type) return &*it;
    }
    return nullptr;
}

void HeldBoardWrites::readScalar(const Write& written, void* value, int32_t type) {
    if (type == kTypeText) {
        std::memcpy(value, valueOf(written), written.valueSize);
        return;
    }
    typedvalues::Number number;
    typedvalues::loadNumber(valueOf(written), written.type, number);
    if (numberFormOf(written.id, number.isReal) == NumberForm::Double) {
        typedvalues::storeNumber(value, type,
                                 {.real = typedvalues::doubleRegisterValue(number), .isReal = true});
    } else {
        const uint64_t kept = typedvalues::integerRegisterValue(number, bitWidthOf(written.id));
        typedvalues::storeNumber(value, type, {.integer = kept});
    }
}

namespace {

// Elements of an indexed register in a slice: numbers of the element type from `first` on, or
// records that each name their index. A single record is a slice of one.
struct Elements {
    int32_t elementType = 0;
    uint64_t first = 0;
    uint32_t count = 0;
    const unsigned char* data = nullptr;

    bool records() const { return elementType == kTypeIndexedValue; }
    size_t stride() const { return records() ? sizeof(IndexedValue) : typedvalues::numberSize(elementType); }
    const unsigned char* at(uint32_t k) const { return data + size_t{k} * stride(); }
    uint64_t indexAt(uint32_t k) const { return records() ? loadAs<IndexedValue>(at(k)).index : first + k; }
};

Elements sliceElements(const ValueArray& slice, const unsigned char* data) {
    return Elements{.elementType = static_cast<int32_t>(slice.elementType),
                    .first = slice.firstIndex,
                    .count = slice.count,
                    .data = data};
}

// What a read answers for the k-th element it asked for, when the register keeps `kept` there.
void answerElement(const Elements& read, uint32_t k, uint64_t kept) {
    auto* out = const_cast<unsigned char*>(read.at(k));
    if (read.records()) {
        auto item = loadAs<IndexedValue>(out);
        item.value = static_cast<uint32_t>(kept);
        typedvalues::storeAs(out, item);
    } else {
        typedvalues::storeNumber(out, read.elementType, {.integer = kept});
    }
}

// Lays what a written slice leaves in the register over the read's answer.
void overlaySlice(const Elements& read, const Elements& written, uint64_t mask) {
    if (written.records()) {
        for (uint32_t j = 0; j < written.count; ++j) {
            const auto item = loadAs<IndexedValue>(written.at(j));
            if (!read.records()) {
                // A numeric slice finds the element by its index alone: a whole table stays one pass.
                if (item.index >= read.first && item.index - read.first < read.count)
                    answerElement(read, static_cast<uint32_t>(item.index - read.first), item.value & mask);
                continue;
            }
            for (uint32_t k = 0; k < read.count; ++k) {
                if (read.indexAt(k) == item.index) answerElement(read, k, item.value & mask);
            }
        }
    } else if (typedvalues::isNumberType(written.elementType)) {
        for (uint32_t k = 0; k < read.count; ++k) {
            const uint64_t index = read.indexAt(k);
            if (index < written.first || index - written.first >= written.count) continue;
            const auto j = static_cast<uint32_t>(index - written.first);
            answerElement(read, k, typedvalues::sliceElement(written.at(j), written.elementType) & mask);
        }
    }
}

}  // namespace

// Elements of a table that this load wrote, laid over what the board answered, in the order written.
void HeldBoardWrites::overlayElements(int32_t id, uint32_t index, void* value, int32_t type) {
    auto single = loadAs<IndexedValue>(value);
    Elements read{
        .elementType = kTypeIndexedValue, .count = 1, .data = reinterpret_cast<unsigned char*>(&single)};
    if (type == kTypeValueArray) {
        const auto slice = loadAs<ValueArray>(value);
        read = sliceElements(slice, static_cast<const unsigned char*>(slice.data));
    }
    const uint64_t mask = typedvalues::widthMask(bitWidthOf(id));
    for (const Write& held : writes) {
        if (held.id != id || held.index != index) continue;
        if (held.type == kTypeIndexedValue) {
            overlaySlice(read, Elements{.elementType = kTypeIndexedValue, .count = 1, .data = valueOf(held)},
                         mask);
        } else if (held.type == kTypeValueArray) {
            overlaySlice(read, sliceElements(loadAs<ValueArray>(valueOf(held)), elementsOf(held)), mask);
        }
    }
    if (type == kTypeIndexedValue) typedvalues::storeAs(value, single);
}

int32_t HeldBoardWrites::bitWidthOf(int32_t id) {
    const auto known = bitWidths.find(id);
    if (known != bitWidths.end()) return known->second;
    return bitWidths.emplace(id, host.designRegisterBitWidth(id)).first->second;
}

// The host's answer, else what the design's bit width tells: a double register is 64 bits wide, so
// a narrower one keeps integers; at 64 bits, and for ids that are no register, the write's own type.
NumberForm HeldBoardWrites::numberFormOf(int32_t id, bool writtenAsDouble) {
    auto known = numberForms.find(id);
    if (known == numberForms.end()) known = numberForms.emplace(id, host.designRegisterNumberForm(id)).first;
    if (known->second != NumberForm::Unknown) return known->second;
    const int32_t width = bitWidthOf(id);
    if (width >= 1 && width < 64) return NumberForm::Integer;
    return writtenAsDouble ? NumberForm::Double : NumberForm::Integer;
}

// The board answers first: a read it refuses is refused whatever this load wrote.
int HeldBoardWrites::read(int32_t id, void* value, uint32_t index, int32_t type) {
    if (value == nullptr) return kErrNotExisting;
    const int result = host.runtimeGet(id, value, index, type);
    if (result != 0 || !writtenIds.test(static_cast<uint32_t>(id) % kIdFold)) return result;
    if (type == kTypeIndexedValue || type == kTypeValueArray) {
        overlayElements(id, index, value, type);
    } else if (const Write* written = lastWriteReadAs(id, index, type)) {
        readScalar(*written, value, type);
    }
    return 0;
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

int HeldBoardWrites::sendValue(int32_t id, const unsigned char* value, uint32_t index, int32_t type,
                               const unsigned char* elements) {
    if (type != kTypeValueArray) return host.runtimeSet(id, value, index, type);
    auto slice = loadAs<ValueArray>(value);
    slice.data = slice.count != 0 ? const_cast<unsigned char*>(elements) : nullptr;
    return host.runtimeSet(id, &slice, index, type);
}

int HeldBoardWrites::send(const Write& held) {
    return sendValue(held.id, valueOf(held), held.index, held.type, elementsOf(held));
}

// Scalars and texts of one register and index are one spot; an element or a slice is one by its
// place. A slice of indexed elements is a spot of its own at each write.
bool HeldBoardWrites::sameSpot(const Former& former, const Write& held) const {
    if (former.id != held.id || former.index != held.index) return false;
    if (!isRecordType(former.type) && !isRecordType(held.type)) return true;
    if (former.type != held.type) return false;
    const unsigned char* formerValue = formerBytes.data() + former.value;
    if (held.type == kTypeIndexedValue)
        return loadAs<IndexedValue>(formerValue).index == loadAs<IndexedValue>(valueOf(held)).index;
    const auto read = loadAs<ValueArray>(formerValue);
    const auto written = loadAs<ValueArray>(valueOf(held));
    return read.elementType == written.elementType && read.elementType != kTypeIndexedValue &&
           read.firstIndex == written.firstIndex && read.count == written.count;
}

size_t HeldBoardWrites::formerRoom(size_t size) {
    const size_t at = formerUsed;
    formerUsed += size;
    if (formerBytes.size() < formerUsed) formerBytes.resize(formerUsed);
    return at;
}

// Reads the spot as the write reads it back: its own record gives the element's index or the slice's
// shape (and an indexed slice's indices); a text gets room of its own.
int HeldBoardWrites::readFormer(const Write& held) {
    const bool text = held.type == kTypeText;
    const size_t valueSize = text ? kFormerTextRoom : held.valueSize;
    const size_t value = formerRoom(valueSize);
    Former former{.id = held.id,
                  .index = held.index,
                  .type = held.type,
                  .value = value,
                  .valueSize = valueSize,
                  .elements = formerRoom(held.elementsSize),
                  .elementsSize = held.elementsSize};
    unsigned char* cell = formerBytes.data() + former.value;
    if (text) {
        cell[0] = '\0';
    } else {
        std::memcpy(cell, valueOf(held), held.valueSize);
    }
    if (held.type == kTypeValueArray) {
        auto slice = loadAs<ValueArray>(cell);
        // An indexed slice reads the indices it names; a plain one only fills its room.
        if (slice.elementType == kTypeIndexedValue)
            std::memcpy(formerBytes.data() + former.elements, elementsOf(held), held.elementsSize);
        slice.data = formerBytes.data() + former.elements;
        typedvalues::storeAs(cell, slice);
    }
    const int result = host.runtimeGet(held.id, cell, held.index, held.type);
    if (result != 0) {
        formerUsed = former.value;
        return result;
    }
    if (text) {
        const size_t length = strnlen(reinterpret_cast<const char*>(cell), kFormerTextRoom - 1);
        cell[length] = '\0';
        former.valueSize = length + 1;
        formerUsed = former.value + former.valueSize;
    }
    formers.push_back(former);
    return 0;
}

int HeldBoardWrites::formerOf(const Write& held, uint32_t& at) {
    if (formerChains.empty()) formerChains.assign(kIdFold, kNoFormer);
    uint32_t* link = &formerChains[static_cast<uint32_t>(held.id) % kIdFold];
    while (*link != kNoFormer) {
        if (sameSpot(formers[*link], held)) {
            at = *link;
            return 0;
        }
        link = &formers[*link].next;
    }
    if (const int result = readFormer(held)) return result;
    at = static_cast<uint32_t>(formers.size() - 1);
    *link = at;
    return 0;
}

// Every spot a write reached goes back to its former value, the last written first. A spot the board
// refuses keeps the load's value: its register is noted, and the others still go back.
void HeldBoardWrites::putBack(std::vector<int32_t>& notPutBack) {
    for (auto former = formers.rbegin(); former != formers.rend(); ++former) {
        if (!former->sent) continue;
        const int result = sendValue(former->id, formerBytes.data() + former->value, former->index,
                                     former->type, formerBytes.data() + former->elements);
        if (result != 0 && std::find(notPutBack.begin(), notPutBack.end(), former->id) == notPutBack.end())
            notPutBack.push_back(former->id);
    }
}

HeldBoardWrites::Replay HeldBoardWrites::replay() {
    for (const Write& held : writes) {
        uint32_t former = kNoFormer;
        int result = formerOf(held, former);
        if (result == 0) result = send(held);
        if (result != 0) {
            Replay refused{.code = result, .row = held.row, .registerId = held.id, .notPutBack = {}};
            putBack(refused.notPutBack);
            clear();
            return refused;
        }
        formers[former].sent = true;
    }
    for (NodeEdit& held : nodeEdits) host.editParameterNode(held.id, std::move(held.edit));
    clear();
    return {};
}

}  // namespace korv::engine
