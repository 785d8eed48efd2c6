/*
 * Guard constructors take their lock at once and destructors give it back. The read-write guard
 * releases through one unlock whichever mode it took. A generic-lock guard with ownsLock also
 * deletes its lock, even when leave throws.
 */
#include "platform/templates/Guards.h"

#include <exception>

namespace korv::templates::patterns {

GenericLockGuard::GenericLockGuard(GenericLock* lock, bool ownsLock) : Guard(lock), ownsLock_(ownsLock) {
    lock->enter();
}

GenericLockGuard::~GenericLockGuard() noexcept(false) {
    GenericLock* held = lock();
    // Worked out before leave is tried, so both the normal and the throwing path free the same
    // owned lock.
    GenericLock* owned = ownsLock_ ? held : nullptr;
    if (isHeld() && held != nullptr) {
        try {
            held->leave();
        } catch (const std::exception&) {
            // The owned lock is freed however leave ends; the failure travels on only when no
            // other exception is on its way.
            delete owned;
            // A destructor that throws during unwinding would end the process, so the failure is
            // dropped then.
            if (std::uncaught_exceptions() == 0) {
                throw;
            }
            return;
        }
    }
    delete owned;
}

}  // namespace korv::templates::patterns

namespace korv::templates::platform {

RecursiveMutexGuard::RecursiveMutexGuard(RecursiveMutex* mutex) : Guard(mutex) {
    mutex->lock();
}

RecursiveMutexGuard::~RecursiveMutexGuard() noexcept(false) {
    if (isHeld()) {
        lock()->unlock();
    }
}

ReadWriteLockGuard::ReadWriteLockGuard(ReadWriteLock* lock, std::int32_t mode) : Guard(lock), mode_(mode) {
    // Any mode other than kModeWrite takes the read side.
    if (mode == kModeWrite) {
        lock->lockWrite();
    } else {
        lock->lockRead();
    }
}

ReadWriteLockGuard::~ReadWriteLockGuard() noexcept(false) {
    if (isHeld()) {
        lock()->unlock();
    }
}

}  // namespace korv::templates::platform
