/*
 * Checks GuardedSingleton under concurrent first calls. Sixteen threads must get one object that
 * is constructed once and initialised once, and initialize() on the creating thread sees that same
 * object through instance(). A second class throws from its first construction; the next call must
 * then create a working instance, which shows that the failure left neither an object nor a held
 * lock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/templates/GuardedSingleton.h"

namespace {

// These are atomics because the counters are touched from whichever thread wins the creation.
std::atomic<int> constructions{0};
std::atomic<int> initializations{0};

class Counted : public GuardedSingleton<Counted> {
public:
    Counted() {
        ++constructions;
        // Gives other threads time to arrive while the first one creates.
        std::this_thread::yield();
    }
    void initialize() override {
        ++initializations;
        // The pointer is kept so the test can compare it with what other threads received.
        seenFromInitialize = instance();
    }
    Counted* seenFromInitialize = nullptr;
};

TEST(GuardedSingletonTest, ManyThreadsGetOneInstanceInitialisedOnce) {
    std::vector<std::thread> threads;
    std::vector<Counted*> seen(16, nullptr);
    for (std::size_t t = 0; t < seen.size(); ++t) {
        threads.emplace_back([&seen, t] { seen[t] = Counted::instance(); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(std::set<Counted*>(seen.begin(), seen.end()).size(), 1u);
    EXPECT_NE(seen[0], nullptr);
    EXPECT_EQ(constructions, 1);
    EXPECT_EQ(initializations, 1);
    // instance() called from initialize on the creating thread returns the object being set up.
    EXPECT_EQ(seen[0]->seenFromInitialize, seen[0]);
}

std::atomic<bool> failNextConstruction{true};

class FailsOnce : public GuardedSingleton<FailsOnce> {
public:
    FailsOnce() {
        // exchange clears the flag as it reads it, so only the very first construction throws.
        if (failNextConstruction.exchange(false)) {
            throw std::runtime_error("construction failed");
        }
    }
};

TEST(GuardedSingletonTest, FailedConstructionLeavesNoInstanceAndFreesTheLock) {
    EXPECT_THROW(FailsOnce::instance(), std::runtime_error);
    // This call succeeding shows that the failed attempt left no half-made instance and released
    // the guard.
    FailsOnce* created = FailsOnce::instance();
    EXPECT_NE(created, nullptr);
    EXPECT_EQ(FailsOnce::instance(), created);
}

}  // namespace
