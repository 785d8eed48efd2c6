#pragma once

// The bytes a program holds through operator new, counted by the operators new and delete that
// CountingAllocator.cpp defines for the whole program: a program that links it counts every
// allocation of its own and of the libraries it uses.

#include <cstddef>

namespace korv::testing {

struct AllocationCount {
    std::size_t inUse = 0;
    std::size_t peak = 0;
    std::size_t calls = 0;
};

// The program's counts; a test may move `peak` down to `inUse` to measure from there.
AllocationCount& countedAllocations();

}  // namespace korv::testing
