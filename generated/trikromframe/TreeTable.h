#pragma once

#include "generated/common/tree/TreeNodeRow.h"

namespace korv::trikromframe {

// The fixed parameter tree of trikromframe: 30 categories and 155 parameter nodes in creation order.
extern const korv::engine::TreeProfile treeProfile;

}  // namespace korv::trikromframe
