#pragma once

// Parameter ids that the runtime library answers itself, and the queries of Fg_getStatusEx.

#include <cstdint>

namespace korv::sim {

constexpr std::int32_t kRuntimeTimeout = 600;         // FG_TIMEOUT, writable
constexpr std::int32_t kRuntimeApcStopTimeout = 601;  // FG_APC_STOP_TIMEOUT
constexpr std::int32_t kRuntimeNrOfDmas = 3050;       // FG_NR_OF_DMAS
constexpr std::int32_t kRuntimeNrOfCams = 3060;       // FG_NR_OF_CAMS
constexpr std::int32_t kRuntimeNrOfProcesses = 3070;  // FG_NR_OF_PROCESSES
constexpr std::int32_t kRuntimeDmaPort = 3080;        // FG_DMA_PORT
constexpr std::int32_t kRuntimeCamPort = 3090;        // FG_CAM_PORT
constexpr std::int32_t kRuntimeTransferLen = 5210;    // FG_TRANSFER_LEN
constexpr std::int32_t kRuntimeDmaStatus = 24092;     // FG_DMASTATUS: 1 while acquiring

constexpr std::int64_t kRuntimeDefaultTimeout = 1000000;
constexpr std::int64_t kRuntimeApcStopTimeoutValue = 5;
// Bytes of one simulated picture: 1024 x 1024 pixels of three 16-bit components.
constexpr std::int64_t kRuntimePictureBytes = 1024 * 1024 * 6;

// Queries of Fg_getStatusEx.
constexpr std::int32_t kStatusLastPicture = 1;  // number of the last picture acquired
constexpr std::int32_t kStatusRunning = 2;      // 1 while an acquisition runs
constexpr std::int32_t kStatusTarget = 3;       // pictures asked for; 0 or less: until stopped

}  // namespace korv::sim
