#pragma once

// FNV-1a over a sequence of code units, each taken as the unsigned number `Unit` gives it: the same
// input gives the same hash in every process and build, so names and digests made from it stay put.

#include <cstdint>

namespace korv::platform {

template <typename Unit, typename Units>
constexpr std::uint64_t stableHash(const Units& units) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const auto unit : units) {
        hash ^= static_cast<std::uint64_t>(static_cast<Unit>(unit));
        hash *= 1099511628211ULL;
    }
    return hash;
}

}  // namespace korv::platform
