#pragma once

// Lock classes built on the system's kernel objects (through the OS layer).

#include <cstdint>

#include "platform/os/Os.h"

namespace korv::templates::patterns {

// A lock with a held mark. Users take it only through enter and leave, which keep the mark and
// so refuse a second enter by the holder: the lock is not re-entrant even where the system
// object underneath would admit its holder again.
class GenericLock {
public:
    GenericLock() = default;
    GenericLock(const GenericLock&) = delete;
    GenericLock& operator=(const GenericLock&) = delete;
    // Throws std::logic_error when destroyed while held (never during unwinding).
    virtual ~GenericLock() noexcept(false);

    virtual void lock() = 0;
    virtual bool tryLock() = 0;
    virtual void unlock() = 0;

    // Throws std::logic_error when the caller already holds the lock; the first hold stays.
    void enter();
    // Throws std::logic_error when the lock is not held.
    void leave();

    bool isHeld() const { return held_; }

protected:
    // Derived destructors call this after releasing their own objects.
    void checkNotHeldOnDestroy();

private:
    bool held_ = false;
};

}  // namespace korv::templates::patterns

namespace korv::templates::platform {

// A recursive mutex: its holder may lock it again; every lock needs its unlock.
class RecursiveMutex {
public:
    RecursiveMutex();
    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;
    virtual ~RecursiveMutex();

    void lock();
    void unlock();
    std::int32_t holdCount() const { return holdCount_; }

private:
    os::NativeMutex* mutex_;
    std::int32_t holdCount_ = 0;
};

// The instance lock: a critical section taken through GenericLock::enter / leave.
class CriticalSection : public patterns::GenericLock {
public:
    CriticalSection();
    ~CriticalSection() noexcept(false) override;

    void lock() override;
    bool tryLock() override;
    void unlock() override;

private:
    bool external_ = false;  // a borrowed section is not deleted; we only create our own
    os::NativeCriticalSection* ownSection_;
    os::NativeCriticalSection* sectionInUse_;
};

// Many readers or one writer. A waiting writer bars new readers; neither mode is re-entrant.
class ReadWriteLock {
public:
    ReadWriteLock();
    ReadWriteLock(const ReadWriteLock&) = delete;
    ReadWriteLock& operator=(const ReadWriteLock&) = delete;
    virtual ~ReadWriteLock();

    void lockRead();
    void lockWrite();
    // Ends either mode.
    void unlock();
    // Writers that have asked for the lock and not yet got it.
    std::int32_t waitingWriters();

private:
    std::int32_t readers_ = 0;
    std::int32_t waitingWriters_ = 0;
    bool writerActive_ = false;
    os::NativeEvent* noReaders_;
    os::NativeEvent* noWriter_;
    os::NativeCriticalSection* stateSection_;
};

}  // namespace korv::templates::platform
