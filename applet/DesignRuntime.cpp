/*
 * Thin wrappers that pass design and register queries to the design runtime and register reads and
 * writes to the hardware library. Both open calls pass the same flags, and the runtime's integer
 * answers for writability and width are turned into booleans here.
 */
#include "applet/DesignRuntime.h"

#include "interfaces/aprun/Aprun.h"
#include "interfaces/korvhw/KorvHw.h"

namespace korv::applet {
namespace {

constexpr std::int32_t kOpenFlags = 1;

}  // namespace

DesignHandle openDesignImage(const void* image, std::uint64_t size) {
    return aprunOpenDesignImage(image, size, kOpenFlags);
}

DesignHandle openDesignFile(const char* fileName, int boardCode) {
    return aprunOpenDesignFile(fileName, boardCode, kOpenFlags);
}

void releaseDesign(DesignHandle design) {
    aprunReleaseDesign(design);
}

const char* designEventName(DesignHandle design, int index) {
    const AprunEventDescriptor* descriptor = aprunEventDescriptor(design, index);
    // The name is read only when the runtime returns a descriptor; otherwise null goes back.
    return descriptor != nullptr ? descriptor->name : nullptr;
}

int registerBitWidth(DesignHandle design, int registerId) {
    return aprunRegisterBitWidth(design, registerId);
}

bool registerWritable(DesignHandle design, int registerId) {
    return aprunRegisterWritable(design, registerId) != 0;
}

bool registerExists(DesignHandle design, int registerId) {
    // A width of 0 or a negative answer counts as absent, while a 1-bit register still exists.
    return aprunRegisterBitWidth(design, registerId) >= 1;
}

int writeBoardRegister(BoardHandle board, std::uint32_t registerId, std::uint64_t value) {
    return korvHwWriteRegister(board, registerId, value);
}

int readBoardRegister(BoardHandle board, std::uint32_t registerId, std::uint64_t* value) {
    return korvHwReadRegister(board, registerId, value);
}

}  // namespace korv::applet
