#include "generated/common/held/HeldReplay.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/TypedAccess.h"
#include "interfaces/grabkit5/TypedValues.h"

namespace korv::engine {

namespace {

using typedvalues::loadAs;

// Room for a text register's former value: the runtime fills a text buffer without being told its
// size, and the designs' texts are far shorter.
constexpr size_t kFormerTextRoom = 4096;

bool isRecordType(int32_t type) {
    return type == kTypeIndexedValue || type == kTypeValueArray;
}

}  // namespace

void HeldReplay::clear() {
    for (const Former& former : formers) formerChains[static_cast<uint32_t>(former.id) % kIdFold] = kNoFormer;
    formers.clear();
    formerUsed = 0;
}

int HeldReplay::sendValue(int32_t id, const unsigned char* value, uint32_t index, int32_t type,
                          const unsigned char* elements) {
    if (type != kTypeValueArray) return host.runtimeSet(id, value, index, type);
    auto slice = loadAs<ValueArray>(value);
    slice.data = slice.count != 0 ? const_cast<unsigned char*>(elements) : nullptr;
    return host.runtimeSet(id, &slice, index, type);
}

// Scalars and texts of one register and index are one spot; an element or a slice is one by its
// place. A slice of indexed elements is a spot of its own at each write.
bool HeldReplay::sameSpot(const HeldLog& log, const Former& former, const Write& held) const {
    if (former.id != held.id || former.index != held.index) return false;
    if (!isRecordType(former.type) && !isRecordType(held.type)) return true;
    if (former.type != held.type) return false;
    const unsigned char* formerValue = formerBytes.data() + former.value;
    if (held.type == kTypeIndexedValue)
        return loadAs<IndexedValue>(formerValue).index == loadAs<IndexedValue>(log.valueOf(held)).index;
    const auto read = loadAs<ValueArray>(formerValue);
    const auto written = loadAs<ValueArray>(log.valueOf(held));
    return read.elementType == written.elementType && read.elementType != kTypeIndexedValue &&
           read.firstIndex == written.firstIndex && read.count == written.count;
}

size_t HeldReplay::formerRoom(size_t size) {
    const size_t at = formerUsed;
    formerUsed += size;
    if (formerBytes.size() < formerUsed) formerBytes.resize(formerUsed);
    return at;
}

// Reads the spot as the write reads it back: its own record gives the element's index or the slice's
// shape (and an indexed slice's indices); a text gets room of its own.
int HeldReplay::readFormer(const HeldLog& log, const Write& held) {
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
        std::memcpy(cell, log.valueOf(held), held.valueSize);
    }
    if (held.type == kTypeValueArray) {
        auto slice = loadAs<ValueArray>(cell);
        // An indexed slice reads the indices it names; a plain one only fills its room.
        if (slice.elementType == kTypeIndexedValue)
            std::memcpy(formerBytes.data() + former.elements, log.elementsOf(held), held.elementsSize);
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

int HeldReplay::formerOf(const HeldLog& log, const Write& held, uint32_t& at) {
    if (formerChains.empty()) formerChains.assign(kIdFold, kNoFormer);
    uint32_t* link = &formerChains[static_cast<uint32_t>(held.id) % kIdFold];
    while (*link != kNoFormer) {
        if (sameSpot(log, formers[*link], held)) {
            at = *link;
            return 0;
        }
        link = &formers[*link].next;
    }
    if (const int result = readFormer(log, held)) return result;
    at = static_cast<uint32_t>(formers.size() - 1);
    *link = at;
    return 0;
}

// Every spot a write reached goes back to its former value, the last written first. A spot the board
// refuses keeps the load's value: its register is noted, and the others still go back.
void HeldReplay::putBack(std::vector<int32_t>& notPutBack) {
    for (auto former = formers.rbegin(); former != formers.rend(); ++former) {
        if (!former->sent) continue;
        const int result = sendValue(former->id, formerBytes.data() + former->value, former->index,
                                     former->type, formerBytes.data() + former->elements);
        if (result != 0 && std::find(notPutBack.begin(), notPutBack.end(), former->id) == notPutBack.end())
            notPutBack.push_back(former->id);
    }
}

ReplayOutcome HeldReplay::send(HeldLog& log) {
    for (const Write& held : log.writes()) {
        uint32_t former = kNoFormer;
        int result = formerOf(log, held, former);
        if (result == 0)
            result = sendValue(held.id, log.valueOf(held), held.index, held.type, log.elementsOf(held));
        if (result != 0) {
            ReplayOutcome refused{.code = result, .row = held.row, .registerId = held.id, .notPutBack = {}};
            putBack(refused.notPutBack);
            return refused;
        }
        formers[former].sent = true;
    }
    for (HeldLog::NodeEdit& held : log.nodeEdits()) host.editParameterNode(held.id, std::move(held.edit));
    return {};
}

}  // namespace korv::engine
