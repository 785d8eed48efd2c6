// The program's operators new and delete, which count the bytes in use. They stand in a file of their
// own so that no caller sees their bodies: inlined beside a call of operator new, the read of a
// block's header in front of the pointer handed out looks to the compiler like a read outside the
// allocation, and free() like the wrong function for it.
#include "tests/paraminfo/CountingAllocator.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// Counted blocks carry their size in front, at the alignment that operator new guarantees.
constexpr std::size_t kBlockHeader = alignof(std::max_align_t);

korv::testing::AllocationCount counted;

}  // namespace

korv::testing::AllocationCount& korv::testing::countedAllocations() {
    return counted;
}

void* operator new(std::size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size + kBlockHeader));
    if (block == nullptr) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    counted.inUse += size;
    counted.peak = std::max(counted.peak, counted.inUse);
    ++counted.calls;
    return block + kBlockHeader;
}

void operator delete(void* pointer) noexcept {
    if (pointer == nullptr) return;
    auto* block = static_cast<unsigned char*>(pointer) - kBlockHeader;
    counted.inUse -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept {
    operator delete(pointer);
}
