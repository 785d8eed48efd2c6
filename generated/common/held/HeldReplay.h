#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "generated/common/EngineHost.h"
#include "generated/common/held/HeldLog.h"

namespace korv::engine {

// What sending a held log came to.
struct ReplayOutcome {
    int code = 0;                     // the board's code for the first write it refused, or 0
    int32_t row = 0;                  // the row whose setter made that write
    int32_t registerId = 0;           // the register of that write
    std::vector<int32_t> notPutBack;  // registers whose former value the board refused too
};

// Sends a held log to the board, all or nothing: what each register held before is read and kept, so
// that the registers go back when the board refuses a write. The room for the former values is kept
// from one load to the next.
class HeldReplay {
public:
    explicit HeldReplay(EngineHost& host) : host(host) {}

    // Forgets the former values.
    void clear();

    // Sends every held write to the board in order, each register read once, just before its first
    // write, for what it held. At the first write the board refuses (or the read before it), no later
    // write is sent: the registers written go back to what they held, in the reverse order of their
    // first writes, and the tree keeps its nodes. Else every held change goes to the tree.
    ReplayOutcome send(HeldLog& log);

private:
    using Write = HeldLog::Write;
    static constexpr uint32_t kNoFormer = UINT32_MAX;
    // What a register held before a replay's first write to it, read as that write reads it back: the
    // same value type, index, element or slice. Its value cell, and a slice's elements, lie in
    // `formerBytes`.
    struct Former {
        int32_t id;
        uint32_t index;
        int32_t type;
        size_t value;
        size_t valueSize;
        size_t elements;
        size_t elementsSize;
        bool sent = false;          // a write to it reached the board
        uint32_t next = kNoFormer;  // another former of the same register
    };

    int sendValue(int32_t id, const unsigned char* value, uint32_t index, int32_t type,
                  const unsigned char* elements);
    bool sameSpot(const HeldLog& log, const Former& former, const Write& held) const;
    // The former of what the held write changes, read from the board before the first write to it;
    // 0, or the code of the refused read.
    int formerOf(const HeldLog& log, const Write& held, uint32_t& at);
    int readFormer(const HeldLog& log, const Write& held);
    size_t formerRoom(size_t size);  // offset of room for so many bytes in `formerBytes`
    void putBack(std::vector<int32_t>& notPutBack);

    EngineHost& host;
    std::vector<Former> formers;
    std::vector<unsigned char> formerBytes;  // kept whole from one load to the next
    size_t formerUsed = 0;
    // The first former of each fold of register ids, chained through `next`: the chains need no
    // room of their own at each load.
    static constexpr size_t kIdFold = 4096;
    std::vector<uint32_t> formerChains;
};

}  // namespace korv::engine
