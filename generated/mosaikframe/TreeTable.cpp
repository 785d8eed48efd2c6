#include "generated/mosaikframe/TreeTable.h"

#include "generated/common/WhiteBalanceTreeOrder.h"
#include "generated/common/areatrigger/AreaTriggerTreeOrder.h"
#include "generated/common/lut/LutTreeOrder.h"
#include "generated/common/tree/AppletTreeOrder.h"
#include "generated/common/tree/TreeOrder.h"
#include "generated/mosaikframe/Tables.h"

namespace korv::mosaikframe {

using namespace korv::engine;

namespace {

// The fixed tree in creation order: the shared runs with the Bayer white balance and three tables without a
// switch. Every node's attributes stand in its parameter row.
constexpr auto kTreeOrder =
    appletTreeOrder(areaTriggerTreeOrder, joinTreeItems(bayerWhiteBalanceTreeOrder, rgbLutTreeOrder));

constexpr auto kRows = treeRows<treeNodeCount(kTreeOrder)>(kTreeOrder, paramRows);
static_assert(kRows.size() == 30 + 154);

}  // namespace

const TreeProfile treeProfile{.fixedPart = kRows};

}  // namespace korv::mosaikframe
