#pragma once

#include "generated/common/tree/TreeNodeRow.h"

namespace korv::mosaikframe {

// The fixed parameter tree of mosaikframe: 30 categories and 154 parameter nodes in creation order.
extern const korv::engine::TreeProfile treeProfile;

}  // namespace korv::mosaikframe
