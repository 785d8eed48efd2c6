#pragma once

// Direct access to the design registers of a board, by register id (ids of aprunRegisterIdByName).
// Both return 0 on success.

#include <cstdint>

extern "C" {
std::int32_t korvHwWriteRegister(void* board, std::uint32_t registerId, std::uint64_t value);
std::int32_t korvHwReadRegister(void* board, std::uint32_t registerId, std::uint64_t* value);
}
