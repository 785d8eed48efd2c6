/*
 * Implements a spin lock over a shared atomic word. The guard's constructor retries a
 * compare-exchange from 0 to 1 until it wins, and records the caller in the owner word when there
 * is one. The destructor releases only if this guard did the taking. A thread that already owns
 * the word returns early, so its destructor finds `acquired` false and gives nothing back.
 */
#include "platform/templates/SpinLock.h"

#include "platform/os/Os.h"

namespace korv::templates::platform {

namespace {

// Pauses before the first yield: enough to cover a holder that runs a few instructions.
constexpr std::uint32_t kPauseRounds = 64;

}  // namespace

void SpinBackoff::wait() {
    // The first 64 waits pause the processor; every later wait yields the thread. The count never
    // resets, so one backoff object serves exactly one acquisition.
    if (rounds_ < kPauseRounds) {
        ++rounds_;
        os::cpuPause();
    } else {
        os::yieldThread();
    }
}

SpinLockVariableGuard::SpinLockVariableGuard(SpinLockWord* lockWord, SpinOwnerWord* ownerWord)
    : lockWord(lockWord), ownerWord(ownerWord) {
    std::uint32_t self = os::currentThreadId();
    if (ownerWord != nullptr && ownerWord->load(std::memory_order_acquire) == self) {
        return;  // the holder passes through
    }
    SpinBackoff backoff;
    for (;;) {
        // `expected` is reset on each pass because a failed compare-exchange overwrites it with
        // the value it found. The weak form may also fail spuriously, which the loop simply
        // retries.
        std::int32_t expected = 0;
        if (lockWord->compare_exchange_weak(expected, 1, std::memory_order_acquire,
                                            std::memory_order_relaxed)) {
            break;
        }
        backoff.wait();
    }
    if (ownerWord != nullptr) {
        ownerWord->store(self, std::memory_order_release);
    }
    acquired = true;
}

SpinLockVariableGuard::~SpinLockVariableGuard() {
    if (acquired) {
        if (ownerWord != nullptr) {
            // The owner is cleared before the lock word is released. In the other order, another
            // thread could take the lock and store its id, and this store of 0 would then erase
            // it.
            ownerWord->store(0, std::memory_order_release);
        }
        lockWord->exchange(0, std::memory_order_release);
    }
}

}  // namespace korv::templates::platform
