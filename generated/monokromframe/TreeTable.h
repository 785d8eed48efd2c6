#pragma once

#include "generated/common/tree/TreeNodeRow.h"

namespace korv::monokromframe {

// The fixed parameter tree of monokromframe: 29 categories and 149 parameter nodes in creation order.
extern const korv::engine::TreeProfile treeProfile;

}  // namespace korv::monokromframe
