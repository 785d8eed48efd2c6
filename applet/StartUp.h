#pragma once

// Opening an instance: the body of Std_entry, with the runtime library named by the caller
// (Std_entry names "grabkit5").

#include "applet/FgTwWrapper.h"
#include "generated/common/frame/AppletDefinition.h"

namespace korv::applet {

inline constexpr const char* kRuntimeLibraryName = "grabkit5";
inline constexpr int kPortCount = 1;
inline constexpr int kFlagSkipDefaults = 0x1;

FgTwWrapper* startInstance(const AppletDefinition& definition, const char* runtimeLibraryName,
                           BoardHandle board, int* errorCell, int flags);

}  // namespace korv::applet
