#include "generated/common/held/HeldReads.h"

#include <cstring>
#include <utility>

#include "base/TypedAccess.h"
#include "generated/common/ErrorCodes.h"
#include "interfaces/grabkit5/TypedValues.h"

namespace korv::engine {

using typedvalues::loadAs;

// The last write that a read of this type sees. The board answered the read, which shows the
// register's form: one answered with a number takes numbers, one answered with a text takes texts.
const HeldLog::Write* HeldReads::lastWriteReadAs(int32_t id, uint32_t index, int32_t type) const {
    const bool number = typedvalues::isNumberType(type);
    for (auto it = log.writes().rbegin(); it != log.writes().rend(); ++it) {
        if (it->id != id || it->index != index) continue;
        if (number ? typedvalues::isNumberType(it->type) : it->type == type) return &*it;
    }
    return nullptr;
}

void HeldReads::readScalar(const Write& written, void* value, int32_t type) {
    if (type == kTypeText) {
        std::memcpy(value, log.valueOf(written), written.valueSize);
        return;
    }
    typedvalues::Number number;
    typedvalues::loadNumber(log.valueOf(written), written.type, number);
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
void HeldReads::overlayElements(int32_t id, uint32_t index, void* value, int32_t type) {
    auto single = loadAs<IndexedValue>(value);
    Elements read{
        .elementType = kTypeIndexedValue, .count = 1, .data = reinterpret_cast<unsigned char*>(&single)};
    if (type == kTypeValueArray) {
        const auto slice = loadAs<ValueArray>(value);
        read = sliceElements(slice, static_cast<const unsigned char*>(slice.data));
    }
    const uint64_t mask = typedvalues::widthMask(bitWidthOf(id));
    for (const Write& held : log.writes()) {
        if (held.id != id || held.index != index) continue;
        if (held.type == kTypeIndexedValue) {
            overlaySlice(read,
                         Elements{.elementType = kTypeIndexedValue, .count = 1, .data = log.valueOf(held)},
                         mask);
        } else if (held.type == kTypeValueArray) {
            overlaySlice(read, sliceElements(loadAs<ValueArray>(log.valueOf(held)), log.elementsOf(held)),
                         mask);
        }
    }
    if (type == kTypeIndexedValue) typedvalues::storeAs(value, single);
}

int32_t HeldReads::bitWidthOf(int32_t id) {
    const auto known = bitWidths.find(id);
    if (known != bitWidths.end()) return known->second;
    return bitWidths.emplace(id, host.designRegisterBitWidth(id)).first->second;
}

// The host's answer, else what the design's bit width tells: a double register is 64 bits wide, so
// a narrower one keeps integers; at 64 bits, and for ids that are no register, the write's own type.
NumberForm HeldReads::numberFormOf(int32_t id, bool writtenAsDouble) {
    auto known = numberForms.find(id);
    if (known == numberForms.end()) known = numberForms.emplace(id, host.designRegisterNumberForm(id)).first;
    if (known->second != NumberForm::Unknown) return known->second;
    const int32_t width = bitWidthOf(id);
    if (width >= 1 && width < 64) return NumberForm::Integer;
    return writtenAsDouble ? NumberForm::Double : NumberForm::Integer;
}

// The board answers first: a read it refuses is refused whatever this load wrote.
int HeldReads::read(int32_t id, void* value, uint32_t index, int32_t type) {
    if (value == nullptr) return kErrNotExisting;
    const int result = host.runtimeGet(id, value, index, type);
    if (result != 0 || !log.mayHaveWritten(id)) return result;
    if (type == kTypeIndexedValue || type == kTypeValueArray) {
        overlayElements(id, index, value, type);
    } else if (const Write* written = lastWriteReadAs(id, index, type)) {
        readScalar(*written, value, type);
    }
    return 0;
}

void HeldReads::nodeEdited(int32_t id, const std::function<void(ParameterNode&)>& edit) {
    if (const auto copy = editedNodes.find(id); copy != editedNodes.end()) edit(*copy->second);
}

ParameterNode* HeldReads::node(int32_t id) {
    if (const auto copy = editedNodes.find(id); copy != editedNodes.end()) return copy->second.get();
    ParameterNode* own = host.parameterNode(id);
    bool edited = false;
    for (const HeldLog::NodeEdit& held : log.nodeEdits()) edited = edited || held.id == id;
    if (own == nullptr || !edited) return own;
    auto copy = std::make_unique<ParameterNode>(*own);
    for (const HeldLog::NodeEdit& held : log.nodeEdits()) {
        if (held.id == id) held.edit(*copy);
    }
    return editedNodes.emplace(id, std::move(copy)).first->second.get();
}

}  // namespace korv::engine
