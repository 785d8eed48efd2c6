#pragma once

// Scoped guards: a guard takes its lock when made and gives it back when it ends; there is no
// early release.

#include <cstdint>

#include "platform/templates/Locks.h"

namespace korv::templates::patterns {

template <typename T>
class Guard {
public:
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    // Derived guards may throw from their destructors (never during unwinding).
    virtual ~Guard() noexcept(false) {}

    T* lock() const { return lock_; }
    bool isHeld() const { return held_; }

protected:
    explicit Guard(T* lock) : lock_(lock) {}

private:
    T* lock_;
    bool held_ = true;
};

// Takes a GenericLock through enter; with ownsLock it also destroys the lock when it ends.
class GenericLockGuard : public Guard<GenericLock> {
public:
    GenericLockGuard(GenericLock* lock, bool ownsLock);
    ~GenericLockGuard() noexcept(false) override;

private:
    bool ownsLock_;
};

}  // namespace korv::templates::patterns

namespace korv::templates::platform {

class RecursiveMutexGuard : public patterns::Guard<RecursiveMutex> {
public:
    explicit RecursiveMutexGuard(RecursiveMutex* mutex);
    explicit RecursiveMutexGuard(RecursiveMutex& mutex) : RecursiveMutexGuard(&mutex) {}
    ~RecursiveMutexGuard() noexcept(false) override;
};

class CriticalSectionGuard : public patterns::GenericLockGuard {
public:
    explicit CriticalSectionGuard(CriticalSection* section) : GenericLockGuard(section, false) {}
    explicit CriticalSectionGuard(CriticalSection& section) : CriticalSectionGuard(&section) {}
};

class ReadWriteLockGuard : public patterns::Guard<ReadWriteLock> {
public:
    static constexpr std::int32_t kModeRead = 1;
    static constexpr std::int32_t kModeWrite = 2;

    ReadWriteLockGuard(ReadWriteLock* lock, std::int32_t mode);
    ~ReadWriteLockGuard() noexcept(false) override;

    std::int32_t mode() const { return mode_; }

private:
    std::int32_t mode_;
};

}  // namespace korv::templates::platform
