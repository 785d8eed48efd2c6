#pragma once

#include "generated/common/tree/TreeNodeRow.h"

namespace korv::monokromscan {

// The fixed parameter tree of monokromscan: 29 categories and 152 parameter nodes in creation order.
extern const korv::engine::TreeProfile treeProfile;

}  // namespace korv::monokromscan
