#pragma once

// The design runtime: opens a design from a file or from an image in memory and describes it
// (register catalogue, event descriptors). On Windows the functions are exported by ordinal only;
// the import library maps these names to the ordinals.

#include <cstddef>
#include <cstdint>

extern "C" {

using AprunDesignHandle = void*;

// Owned by the design runtime; valid while the design is open.
struct AprunEventDescriptor {
    std::int32_t index;
    std::int32_t reserved4;
    const char* name;
    std::int32_t reserved16;
    std::int32_t kind;  // 1: an event the applet publishes
};

AprunDesignHandle aprunOpenDesignFile(const char* fileName, std::int32_t boardCode, std::int32_t flags);
AprunDesignHandle aprunOpenDesignImage(const void* image, std::uint64_t size, std::int32_t flags);
std::int32_t aprunReleaseDesign(AprunDesignHandle design);
std::int32_t aprunRegisterCount(AprunDesignHandle design);
// index 1 to aprunRegisterCount; null outside.
const char* aprunRegisterName(AprunDesignHandle design, std::int32_t index);
// Below 1 for an unknown name.
std::int32_t aprunRegisterIdByName(AprunDesignHandle design, const char* name);
// Below 1 for an unknown id.
std::int32_t aprunRegisterBitWidth(AprunDesignHandle design, std::int32_t registerId);
std::int32_t aprunRegisterWritable(AprunDesignHandle design, std::int32_t registerId);
// index from 0; null past the last event.
const AprunEventDescriptor* aprunEventDescriptor(AprunDesignHandle design, std::int32_t index);
}

static_assert(offsetof(AprunEventDescriptor, name) == 8);
static_assert(offsetof(AprunEventDescriptor, kind) == 20);
