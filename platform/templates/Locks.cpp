/*
 * GenericLock keeps a held mark over the lock and unlock that derived classes supply;
 * CriticalSection supplies them from an OS critical section. RecursiveMutex wraps the OS mutex and
 * counts its holds. ReadWriteLock keeps its reader count, waiting writers and writer flag under an
 * internal critical section. It signals two manual-reset events when the readers drop to zero or
 * the writer leaves, and waiters block on those events.
 */
#include "platform/templates/Locks.h"

#include <exception>
#include <stdexcept>

#include "platform/templates/SpinLock.h"

namespace korv::templates::patterns {

GenericLock::~GenericLock() noexcept(false) {
    checkNotHeldOnDestroy();
}

void GenericLock::checkNotHeldOnDestroy() {
    // A throw while another exception unwinds would end the host process.
    if (held_ && std::uncaught_exceptions() == 0) {
        // Cleared so a later check, such as the base destructor's, does not throw a second time.
        held_ = false;
        throw std::logic_error("GenericLock object destroyed with lock still held");
    }
}

void GenericLock::enter() {
    lock();
    // Another thread cannot pass lock() while the mark is set, because leave clears it before
    // unlocking. A set mark here therefore means the holder came back.
    if (held_) {
        // The system object admitted its holder again: undo that and keep the first hold.
        unlock();
        throw std::logic_error("GenericLock object got lock but is already marked as locked");
    }
    held_ = true;
}

void GenericLock::leave() {
    if (!held_) {
        throw std::logic_error("GenericLock::leave() called with lock not held");
    }
    // Cleared before unlocking, so the next holder finds it clear.
    held_ = false;
    unlock();
}

}  // namespace korv::templates::patterns

namespace korv::templates::platform {

RecursiveMutex::RecursiveMutex() : mutex_(os::createMutex()) {}

RecursiveMutex::~RecursiveMutex() {
    os::closeMutex(mutex_);
}

void RecursiveMutex::lock() {
    os::lockMutex(mutex_);
    // Raised only after the mutex is taken: locking twice gives 2, and one unlock leaves 1.
    ++holdCount_;
}

void RecursiveMutex::unlock() {
    // Lowered while still held: after the release the count belongs to the next holder.
    --holdCount_;
    os::unlockMutex(mutex_);
}

CriticalSection::CriticalSection() : ownSection_(os::createCriticalSection()), sectionInUse_(ownSection_) {}

CriticalSection::~CriticalSection() noexcept(false) {
    if (!external_) {
        os::deleteCriticalSection(sectionInUse_);
    }
    checkNotHeldOnDestroy();
}

void CriticalSection::lock() {
    os::enterCriticalSection(sectionInUse_);
}

bool CriticalSection::tryLock() {
    return os::tryEnterCriticalSection(sectionInUse_);
}

void CriticalSection::unlock() {
    os::leaveCriticalSection(sectionInUse_);
}

ReadWriteLock::ReadWriteLock()
    : noReaders_(os::createManualResetEvent(true)),
      noWriter_(os::createManualResetEvent(true)),
      stateSection_(os::createCriticalSection()) {}

ReadWriteLock::~ReadWriteLock() {
    os::deleteCriticalSection(stateSection_);
    os::closeEvent(noWriter_);
    os::closeEvent(noReaders_);
}

void ReadWriteLock::lockRead() {
    SpinBackoff backoff;
    for (;;) {
        os::waitEvent(noWriter_);
        os::enterCriticalSection(stateSection_);
        // Waiting writers count too, so a steady flow of readers cannot starve a writer.
        bool admitted = !writerActive_ && waitingWriters_ == 0;
        if (admitted) {
            ++readers_;
            // Writers wait on this event until the last reader's unlock sets it again.
            os::resetEvent(noReaders_);
        }
        os::leaveCriticalSection(stateSection_);
        if (admitted) {
            return;
        }
        // A writer waits for the readers to drain while noWriter is still signalled.
        backoff.wait();
    }
}

void ReadWriteLock::lockWrite() {
    os::enterCriticalSection(stateSection_);
    // Counted before any wait, so new readers are turned away at once.
    ++waitingWriters_;
    os::leaveCriticalSection(stateSection_);
    for (;;) {
        os::waitEvent(noReaders_);
        os::waitEvent(noWriter_);
        os::enterCriticalSection(stateSection_);
        // The events only hint; another writer may have got in between the waits and the section,
        // so the state is checked again.
        bool admitted = readers_ == 0 && !writerActive_;
        if (admitted) {
            --waitingWriters_;
            writerActive_ = true;
            // Blocks new readers and other writers at their waits on noWriter.
            os::resetEvent(noWriter_);
        }
        os::leaveCriticalSection(stateSection_);
        if (admitted) {
            return;
        }
    }
}

void ReadWriteLock::unlock() {
    os::enterCriticalSection(stateSection_);
    // A writer holds the lock alone, so a set flag means the caller is that writer. Example: with
    // two readers, the first unlock leaves 1 and noReaders stays reset; the second leaves 0 and
    // sets it.
    if (writerActive_) {
        writerActive_ = false;
        os::setEvent(noWriter_);
    } else {
        --readers_;
        if (readers_ == 0) {
            os::setEvent(noReaders_);
        }
    }
    os::leaveCriticalSection(stateSection_);
}

std::int32_t ReadWriteLock::waitingWriters() {
    os::enterCriticalSection(stateSection_);
    std::int32_t waiting = waitingWriters_;
    os::leaveCriticalSection(stateSection_);
    return waiting;
}

}  // namespace korv::templates::platform
