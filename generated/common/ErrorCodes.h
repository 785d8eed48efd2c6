#pragma once

#include <cstdint>

// Result codes that the parameter layer throws as `int` and the typed access hands to the host.
namespace korv::engine {

inline constexpr int kOk = 0;
inline constexpr int kErrReadOnly = -12;          // read-only parameter, runtime function missing
inline constexpr int kErrMissingRuntime = -12;    // runtime function or runtime handle missing
inline constexpr int kErrNotExisting = -2070;     // null pointer, unknown id, DMA index, name, ...
inline constexpr int kErrNotAvailable = -2031;    // register, design information, debug point missing
inline constexpr int kErrFormatOutOfSet = -2075;  // pixel format or mode outside its set
inline constexpr int kErrOutOfRange = -6000;      // value out of range or not allowed
inline constexpr int kErrStep = -7080;            // value not a multiple of the step
inline constexpr int kErrPulseTiming = -2079;     // pulse timing the generators cannot produce
inline constexpr int kErrDownscaleOrStringType = -2078;
inline constexpr int kErrTriggerModeNotSoftware = -2140;
inline constexpr int kErrTriggerNotActive = -2141;
inline constexpr int kErrGeneratorBusy = -60;
inline constexpr int kErrFileMissing = -2076;
inline constexpr int kErrConfigRejected = -5000;
inline constexpr int kErrFileNotWritable = -5001;
inline constexpr int kErrBufferTooSmall = -500;
inline constexpr int kErrDesignNotOpened = -100;
inline constexpr int kErrUnsupported = -2130;  // unsupported operation; also handlers not built yet
inline constexpr int kErrMissingConfigKey = -8000;

}  // namespace korv::engine
