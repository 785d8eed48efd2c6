/*
 * Tests the lock templates. It covers CriticalSection misuse reported as std::logic_error, and a
 * GenericLockGuard that can own its lock. It also covers recursion counting in RecursiveMutex,
 * shared readers and writer preference in ReadWriteLock, and the spin lock word with an optional
 * owner word. Cross-thread exclusion is checked with helper threads and the bounded wait
 * eventually. Counters are incremented without atomics, so their totals are exact only if the
 * locks exclude.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/templates/Guards.h"
#include "platform/templates/SpinLock.h"

namespace {

using korv::templates::patterns::GenericLockGuard;
using korv::templates::platform::CriticalSection;
using korv::templates::platform::CriticalSectionGuard;
using korv::templates::platform::ReadWriteLock;
using korv::templates::platform::ReadWriteLockGuard;
using korv::templates::platform::RecursiveMutex;
using korv::templates::platform::RecursiveMutexGuard;
using korv::templates::platform::SpinLockVariableGuard;
using korv::templates::platform::SpinLockWord;
using korv::templates::platform::SpinOwnerWord;
using namespace std::chrono_literals;

// tryLock runs on a fresh thread, so the result shows exclusion between threads and not re-entry
// by the holder. The thread releases any lock it took, and join completes before taken is read.
bool tryLockFromOtherThread(CriticalSection& section) {
    bool taken = false;
    std::thread([&] {
        taken = section.tryLock();
        if (taken) {
            section.unlock();
        }
    }).join();
    return taken;
}

// Returns the message of the logic_error that the action throws, or "no exception" if it throws
// none.
std::string logicErrorText(void (*action)(CriticalSection&), CriticalSection& section) {
    try {
        action(section);
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "no exception";
}

// Waits until the condition holds or a limit passes that only a hung thread reaches.
template <typename Condition>
bool eventually(Condition condition) {
    // Polls every millisecond for up to about 60 seconds, then checks the condition once more so a
    // late success still counts.
    for (int i = 0; i < 60000 && !condition(); ++i) {
        std::this_thread::sleep_for(1ms);
    }
    return condition();
}

TEST(CriticalSectionTest, SecondEnterByHolderThrowsAndKeepsTheFirstHold) {
    CriticalSection section;
    {
        CriticalSectionGuard first(section);
        // A second guard on the holding thread must throw, and the throw must not release the
        // first hold; the two checks below confirm the hold survives.
        EXPECT_EQ(logicErrorText([](CriticalSection& s) { CriticalSectionGuard second(s); }, section),
                  "GenericLock object got lock but is already marked as locked");
        EXPECT_TRUE(section.isHeld());
        EXPECT_FALSE(tryLockFromOtherThread(section));
    }
    EXPECT_FALSE(section.isHeld());
    EXPECT_TRUE(tryLockFromOtherThread(section));
}

TEST(CriticalSectionTest, LeaveWithoutHoldThrows) {
    CriticalSection section;
    EXPECT_EQ(logicErrorText([](CriticalSection& s) { s.leave(); }, section),
              "GenericLock::leave() called with lock not held");
}

// delete can throw here only because the destructor is noexcept(false). Otherwise the process
// would terminate.
TEST(CriticalSectionTest, DestroyedWhileHeldThrowsButNotDuringUnwinding) {
    auto* held = new CriticalSection;
    held->enter();
    try {
        delete held;
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "GenericLock object destroyed with lock still held");
    }

    // A guard whose leave fails reports it, by a throw from its destructor.
    CriticalSection section;
    // With false as the second argument, the guard does not own the section. The manual leave
    // releases the lock, so the guard's destructor calls leave on a lock not held and throws.
    EXPECT_THROW(
        {
            GenericLockGuard guard(&section, false);
            section.leave();
        },
        std::logic_error);

    // The same failures while another exception unwinds must not end the process.
    EXPECT_THROW(
        {
            CriticalSection heldSection;
            heldSection.enter();
            GenericLockGuard guard(&section, false);
            section.leave();
            throw std::runtime_error("unwinding");
        },
        std::runtime_error);
}

TEST(CriticalSectionTest, OwningGuardFreesItsLock) {
    static int destroyed = 0;
    // The overriding destructor repeats noexcept(false) to match the base. The counter is static
    // because a local class cannot capture locals.
    struct CountedSection : CriticalSection {
        ~CountedSection() noexcept(false) override { ++destroyed; }
    };
    { GenericLockGuard guard(new CountedSection, true); }
    EXPECT_EQ(destroyed, 1);
}

TEST(RecursiveMutexTest, NestedGuardsOnOneThreadDoNotBlockAndExcludeOthers) {
    RecursiveMutex mutex;
    std::atomic<bool> otherIn{false};
    std::thread other;
    {
        RecursiveMutexGuard outer(mutex);
        {
            RecursiveMutexGuard inner(mutex);
            EXPECT_EQ(mutex.holdCount(), 2);
        }
        // The thread starts while the outer guard still holds the mutex, so its guard must block
        // until the outer block ends.
        other = std::thread([&] {
            RecursiveMutexGuard guard(mutex);
            otherIn = true;
        });
        // Gives the other thread time to reach its guard; otherIn must still be false while the
        // hold lasts.
        std::this_thread::sleep_for(30ms);
        EXPECT_FALSE(otherIn);
    }
    other.join();
    EXPECT_TRUE(otherIn);
    EXPECT_EQ(mutex.holdCount(), 0);
}

TEST(ReadWriteLockTest, ReadersShareTheLock) {
    ReadWriteLock lock;
    std::atomic<int> inside{0};
    std::atomic<bool> sawBoth{true};
    // Each reader holds its read guard while waiting for the other. If readers excluded each
    // other, the first would wait out the whole limit and clear sawBoth.
    auto reader = [&] {
        ReadWriteLockGuard guard(&lock, ReadWriteLockGuard::kModeRead);
        ++inside;
        sawBoth = sawBoth && eventually([&] { return inside == 2; });
    };
    std::thread a(reader);
    std::thread b(reader);
    a.join();
    b.join();
    EXPECT_TRUE(sawBoth);
}

TEST(ReadWriteLockTest, WaitingWriterBarsNewReadersUntilItHasUnlocked) {
    ReadWriteLock lock;
    std::atomic<bool> writerIn{false};
    std::atomic<bool> writerDone{false};
    std::atomic<bool> lateReaderIn{false};
    std::atomic<bool> lateReaderAfterWriter{false};

    // The main thread's read hold keeps the writer waiting. The late reader must then also wait,
    // because a writer is queued, even though only readers hold the lock.
    lock.lockRead();
    std::thread writer([&] {
        ReadWriteLockGuard guard(&lock, ReadWriteLockGuard::kModeWrite);
        writerIn = true;
        std::this_thread::sleep_for(30ms);
        writerDone = true;
    });
    // The writer must be waiting before the late reader asks, however long its thread takes to start.
    EXPECT_TRUE(eventually([&] { return lock.waitingWriters() == 1; }));
    std::thread lateReader([&] {
        ReadWriteLockGuard guard(&lock, ReadWriteLockGuard::kModeRead);
        lateReaderAfterWriter = writerDone.load();
        lateReaderIn = true;
    });
    std::this_thread::sleep_for(30ms);
    EXPECT_FALSE(writerIn);
    EXPECT_FALSE(lateReaderIn);

    // Releases the main thread's read hold. The writer must get the lock before the late reader,
    // which lateReaderAfterWriter records.
    lock.unlock();
    writer.join();
    lateReader.join();
    EXPECT_TRUE(writerIn);
    EXPECT_TRUE(lateReaderAfterWriter);
}

TEST(ReadWriteLockTest, WritersExcludeEachOther) {
    ReadWriteLock lock;
    // A plain long changed by 4 threads 500 times each reaches 2000 only if no two increments
    // overlap.
    long counter = 0;
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                ReadWriteLockGuard guard(&lock, ReadWriteLockGuard::kModeWrite);
                ++counter;
            }
        });
    }
    for (auto& thread : writers) {
        thread.join();
    }
    EXPECT_EQ(counter, 2000);
}

TEST(SpinLockTest, NestedGuardWithOwnerPassesThroughAndOuterGivesBack) {
    SpinLockWord word{0};
    SpinOwnerWord owner{0};
    {
        SpinLockVariableGuard outer(&word, &owner);
        EXPECT_TRUE(outer.acquired);
        {
            SpinLockVariableGuard inner(&word, &owner);
            // The inner guard uses the same owner word, so it passes through without acquiring.
            // When it ends it leaves the word and owner set, and only the outer guard clears them.
            EXPECT_FALSE(inner.acquired);
        }
        EXPECT_EQ(word.load(), 1);
        EXPECT_NE(owner.load(), 0u);
    }
    EXPECT_EQ(word.load(), 0);
    EXPECT_EQ(owner.load(), 0u);
}

TEST(SpinLockTest, ContendedWordExcludesAndEveryWaiterGetsThrough) {
    SpinLockWord word{0};
    long counter = 0;
    // More threads than cores: a waiter that never yields would starve a descheduled holder.
    const unsigned threadCount = 2 * std::max(2u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    // At least four threads, each taking the lock 500 times with no owner word. The counter must
    // equal 500 times the thread count and the word must end at 0.
    for (unsigned t = 0; t < threadCount; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                SpinLockVariableGuard guard(&word, nullptr);
                ++counter;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(counter, 500L * threadCount);
    EXPECT_EQ(word.load(), 0);
}

}  // namespace
