#include "generated/mosaikframe/DebugProfile.h"

namespace korv::mosaikframe {

const engine::DebugProfile debugProfile{
    .registerPrefix = "Device1_Process0_",
    .entriesName = "Device1_Process0_Debug_Entries",
};

}  // namespace korv::mosaikframe
