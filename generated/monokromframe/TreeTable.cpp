#include "generated/monokromframe/TreeTable.h"

#include "generated/common/areatrigger/AreaTriggerTreeOrder.h"
#include "generated/common/lut/LutTreeOrder.h"
#include "generated/common/tree/AppletTreeOrder.h"
#include "generated/common/tree/TreeOrder.h"
#include "generated/monokromframe/Tables.h"

namespace korv::monokromframe {

using namespace korv::engine;

namespace {

// The fixed tree in creation order: the shared runs with one gray table.
// Every node's attributes stand in its parameter row.
constexpr auto kTreeOrder = appletTreeOrder(areaTriggerTreeOrder, grayLutTreeOrder);

constexpr auto kRows = treeRows<treeNodeCount(kTreeOrder)>(kTreeOrder, paramRows);
static_assert(kRows.size() == 29 + 149);

}  // namespace

const TreeProfile treeProfile{.fixedPart = kRows};

}  // namespace korv::monokromframe
