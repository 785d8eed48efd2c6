// The design runtime stand-in: every call is answered by the simulation core.

#include "interfaces/aprun/Aprun.h"

#include "sim/core/CoreApi.h"

extern "C" {

// The file name, board code and flags go through untouched. Whatever handle or failure value the
// core gives back is returned as is.
AprunDesignHandle aprunOpenDesignFile(const char* fileName, std::int32_t boardCode, std::int32_t flags) {
    return korvSimDesignOpenFile(fileName, boardCode, flags);
}

AprunDesignHandle aprunOpenDesignImage(const void* image, std::uint64_t size, std::int32_t flags) {
    return korvSimDesignOpenImage(image, size, flags);
}

// Handle checking is left to the core. The same holds for every query below, so an unknown or
// released design gets whatever answer the core gives for it.
std::int32_t aprunReleaseDesign(AprunDesignHandle design) {
    return korvSimDesignRelease(design);
}

std::int32_t aprunRegisterCount(AprunDesignHandle design) {
    return korvSimDesignRegisterCount(design);
}

// The name pointer comes from the core. How long it stays valid, and what an out-of-range index
// yields, are the core's to decide.
const char* aprunRegisterName(AprunDesignHandle design, std::int32_t index) {
    return korvSimDesignRegisterName(design, index);
}

std::int32_t aprunRegisterIdByName(AprunDesignHandle design, const char* name) {
    return korvSimDesignRegisterIdByName(design, name);
}

std::int32_t aprunRegisterBitWidth(AprunDesignHandle design, std::int32_t registerId) {
    return korvSimDesignRegisterBitWidth(design, registerId);
}

std::int32_t aprunRegisterWritable(AprunDesignHandle design, std::int32_t registerId) {
    return korvSimDesignRegisterWritable(design, registerId);
}

// Only the pointer's type changes here; the record it addresses belongs to the core.
const AprunEventDescriptor* aprunEventDescriptor(AprunDesignHandle design, std::int32_t index) {
    return static_cast<const AprunEventDescriptor*>(korvSimDesignEventDescriptor(design, index));
}
}
