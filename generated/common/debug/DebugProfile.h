#pragma once

namespace korv::engine {

// What the image-injection debug handlers of one applet vary: the head of every module register
// name and the design parameter that counts the modules.
struct DebugProfile {
    const char* registerPrefix;  // "Device1_Process0_": then the module's path and a suffix
    const char* entriesName;     // design parameter whose first character is the module count
};

// Debug modules of the area-scan designs, under process 0.
inline constexpr DebugProfile kProcessZeroDebugProfile{
    .registerPrefix = "Device1_Process0_",
    .entriesName = "Device1_Process0_Debug_Entries",
};

}  // namespace korv::engine
