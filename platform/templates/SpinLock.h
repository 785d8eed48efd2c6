#pragma once

// A spin lock over a process-wide word, for sections of a few instructions that run often.

#include <atomic>
#include <cstdint>

namespace korv::templates::platform {

using SpinLockWord = std::atomic<std::int32_t>;    // 0 free, 1 taken
using SpinOwnerWord = std::atomic<std::uint32_t>;  // thread id of the holder, 0 when none

// With an owner word the holder passes through a nested guard, which takes and gives back
// nothing; without one the lock is not re-entrant.
struct SpinLockVariableGuard {
    SpinLockVariableGuard(SpinLockWord* lockWord, SpinOwnerWord* ownerWord);
    SpinLockVariableGuard(const SpinLockVariableGuard&) = delete;
    SpinLockVariableGuard& operator=(const SpinLockVariableGuard&) = delete;
    virtual ~SpinLockVariableGuard();

    SpinLockWord* lockWord;
    SpinOwnerWord* ownerWord;
    bool acquired = false;
};

// Waiting on a contended word: a few processor pauses first, then yields, so a waiter never
// keeps a core to itself while the holder is descheduled.
class SpinBackoff {
public:
    void wait();

private:
    std::uint32_t rounds_ = 0;
};

}  // namespace korv::templates::platform
