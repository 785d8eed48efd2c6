#pragma once

// Result codes the frame answers itself; the generated layer and the runtime library add their own.

namespace korv::applet {

inline constexpr int kOk = 0;
inline constexpr int kInvalidHandleCell = -2001;
inline constexpr int kNotAvailable = -12;           // read-only, or runtime function/handle missing
inline constexpr int kNotFound = -2070;             // null pointer, unknown parameter, name, string
inline constexpr int kWrongStringType = -2078;      // freeing a text with a type other than 22
inline constexpr int kRuntimeNotAvailable = -2031;  // runtime library or its required functions missing
inline constexpr int kDesignNotOpened = -100;       // also: no runtime handle and no runtime error number
inline constexpr int kUnsupported = -2130;          // shading
inline constexpr int kShadingAllocFailed = -1;
// Answered when an unexpected C++ exception reaches an export (out of memory, a logic error): the call
// failed inside the applet for a reason no other code names.
inline constexpr int kInternalError = -2099;

// Value-type codes with a meaning of their own in typed access.
inline constexpr int kTypeInt64 = 3;
inline constexpr int kTypeUInt64 = 4;
inline constexpr int kTypeString = 22;
inline constexpr int kTypeValueArray = 0x1000;

// Parameter-id ranges of typed access.
inline constexpr int kDirectDesignParameterBase = 2000000;
inline constexpr int kDirectRegisterBase = 1000000;

}  // namespace korv::applet
