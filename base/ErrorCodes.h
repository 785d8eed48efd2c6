#pragma once

// Result codes of the applets: the frame answers them itself, the parameter layer throws them as
// `int`, typed access hands them to the host, and the tree, description and file code of paraminfo
// returns them. One name per meaning; a few meanings share a code.
namespace korv::errors {

inline constexpr int kOk = 0;
inline constexpr int kErrShadingAllocFailed = -1;
inline constexpr int kErrConfigValue = -1;      // configuration key: "Error" read, a bad number, a null key
inline constexpr int kErrLutFile = -1;          // lookup-table file not read or written whole, or malformed
inline constexpr int kErrReadOnly = -12;        // read-only parameter or register
inline constexpr int kErrMissingRuntime = -12;  // runtime function or runtime handle missing
inline constexpr int kErrGeneratorBusy = -60;
inline constexpr int kErrDesignNotOpened = -100;  // also: no runtime handle and no runtime error number
inline constexpr int kErrBufferTooSmall = -500;
inline constexpr int kErrNoMemory = -500;  // a text or a document that could not be made in memory
inline constexpr int kErrInvalidHandleCell = -2001;
inline constexpr int kErrNotAvailable =
    -2031;  // runtime library, register, design information, debug point missing
inline constexpr int kErrNotExisting = -2070;     // null pointer, unknown id, DMA index, name, text
inline constexpr int kErrFormatOutOfSet = -2075;  // pixel format or mode outside its set
inline constexpr int kErrNoSuchPort = -2075;      // a port without a parameter tree
inline constexpr int kErrFileMissing = -2076;
inline constexpr int kErrDownscaleOrStringType = -2078;  // also: freeing a text with a type other than 22
inline constexpr int kErrPulseTiming = -2079;            // pulse timing the generators cannot produce
// Answered when an unexpected C++ exception reaches an export (out of memory, a logic error): the call
// failed inside the applet for a reason no other code names.
inline constexpr int kErrInternal = -2099;
inline constexpr int kErrUnsupported = -2130;  // unsupported operation (shading)
inline constexpr int kErrTriggerModeNotSoftware = -2140;
inline constexpr int kErrTriggerNotActive = -2141;
inline constexpr int kErrConfigRejected = -5000;
inline constexpr int kErrFileNotWritable = -5001;
inline constexpr int kErrOutOfRange = -6000;  // value out of range or not allowed
inline constexpr int kErrStep = -7080;        // value not a multiple of the step
inline constexpr int kErrMissingConfigKey = -8000;

}  // namespace korv::errors

namespace korv::applet {
using namespace korv::errors;
}  // namespace korv::applet
