// The hardware-access stand-in: register writes and reads on the simulated board store.

#include "interfaces/korvhw/KorvHw.h"

#include "sim/core/CoreApi.h"

extern "C" {

std::int32_t korvHwWriteRegister(void* board, std::uint32_t registerId, std::uint64_t value) {
    return korvSimHwWrite(board, registerId, value);
}

std::int32_t korvHwReadRegister(void* board, std::uint32_t registerId, std::uint64_t* value) {
    return korvSimHwRead(board, registerId, value);
}
}
