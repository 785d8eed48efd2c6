#pragma once

// Error codes of the simulated board's libraries. They lie apart from the applets' own codes so
// that a test can tell where a failure came from.

#include <cstdint>

namespace korv::sim {

constexpr std::int32_t kSimOk = 0;
constexpr std::int32_t kSimErrorInvalidHandle = -2100;    // unknown runtime, board or design handle
constexpr std::int32_t kSimErrorNoSuchParameter = -2101;  // id or name the design does not know
constexpr std::int32_t kSimErrorValueType = -2102;        // value type the parameter cannot take
constexpr std::int32_t kSimErrorNullPointer = -2103;
constexpr std::int32_t kSimErrorIndexRange = -2104;  // DMA index, element index or slice out of range
constexpr std::int32_t kSimErrorReadOnly = -2105;
constexpr std::int32_t kSimErrorTextTooLong = -2106;
constexpr std::int32_t kSimErrorInitFailed = -2107;
constexpr std::int32_t kSimErrorUnknownString = -2108;  // text handed back that was not handed out
constexpr std::int32_t kSimErrorNotRunning = -2109;     // acquisition not started
constexpr std::int32_t kSimErrorAlreadyRunning = -2110;
constexpr std::int32_t kSimErrorTimeout = -2111;  // picture will not arrive
constexpr std::int32_t kSimErrorNotSupported = -2112;
constexpr std::int32_t kSimErrorFile = -2113;           // file not writable
constexpr std::int32_t kSimErrorNoDesign = -2114;       // board without a design bound to it
constexpr std::int32_t kSimErrorOutsideLimits = -2115;  // value outside the limits the design's tree gives

}  // namespace korv::sim
