#pragma once

#include "generated/common/tree/TreeNodeRow.h"

namespace korv::trikromscan {

// The fixed parameter tree of trikromscan: 30 categories and 158 parameter nodes in creation order.
extern const korv::engine::TreeProfile treeProfile;

}  // namespace korv::trikromscan
