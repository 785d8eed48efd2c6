/*
 * Defines the debug profile for designs whose debug-module registers sit under process 0.
 */
#include "generated/common/debug/ProcessZeroDebug.h"

namespace korv::debug {

// Holds the same prefix and entries name as kProcessZeroDebugProfile.
const engine::DebugProfile processZeroDebugProfile{
    .registerPrefix = "Device1_Process0_",
    .entriesName = "Device1_Process0_Debug_Entries",
};

}  // namespace korv::debug
