/*
 * Sets mosaikframe's debug profile from the shared process-zero profile.
 */
#include "generated/mosaikframe/DebugProfile.h"

namespace korv::mosaikframe {

const engine::DebugProfile debugProfile = engine::kProcessZeroDebugProfile;

}  // namespace korv::mosaikframe
