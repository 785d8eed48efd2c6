#pragma once

// The seeds of the load's random tests. Each test has fixed seeds of its own, which CI runs; with
// KORV_TEST_SEED set (a decimal number) each runs that one seed instead, so a failure's seed runs again
// alone and a loop over values runs the tests on seeds they never drew.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace korv::loadtest {

inline const char* const kSeedVariable = "KORV_TEST_SEED";

// The seed KORV_TEST_SEED names; none when it is not set. A value that is not a number fails the test.
inline std::optional<uint64_t> chosenSeed() {
    const char* text = std::getenv(kSeedVariable);
    if (text == nullptr) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const unsigned long long seed = std::strtoull(text, &end, 10);
    if (*text == '\0' || *end != '\0' || errno != 0 || *text == '-') {
        ADD_FAILURE() << kSeedVariable << "='" << text << "' is not a seed (a decimal number)";
        return std::nullopt;
    }
    return uint64_t{seed};
}

// `count` seeds from `first` on, or the chosen seed alone.
inline std::vector<uint64_t> testSeeds(uint64_t first, int count) {
    if (const std::optional<uint64_t> chosen = chosenSeed()) return {*chosen};
    std::vector<uint64_t> seeds;
    for (int n = 0; n < count; ++n) seeds.push_back(first + uint64_t(n));
    return seeds;
}

// The given seeds, or the chosen seed alone.
inline std::vector<uint64_t> testSeeds(std::vector<uint64_t> seeds) {
    if (const std::optional<uint64_t> chosen = chosenSeed()) return {*chosen};
    return seeds;
}

}  // namespace korv::loadtest
