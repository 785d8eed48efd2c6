#include "generated/trikromframe/TreeTable.h"

#include "generated/common/WhiteBalanceTreeOrder.h"
#include "generated/common/areatrigger/AreaTriggerTreeOrder.h"
#include "generated/common/lut/LutTreeOrder.h"
#include "generated/common/tree/AppletTreeOrder.h"
#include "generated/common/tree/TreeOrder.h"
#include "generated/trikromframe/Tables.h"

namespace korv::trikromframe {

using namespace korv::engine;

namespace {

// The fixed tree in creation order: the shared runs with the RGB white balance and three tables behind the
// switch. Every node's attributes stand in its parameter row.
constexpr auto kTreeOrder =
    appletTreeOrder(areaTriggerTreeOrder, joinTreeItems(rgbWhiteBalanceTreeOrder, switchedRgbLutTreeOrder));

constexpr auto kRows = treeRows<treeNodeCount(kTreeOrder)>(kTreeOrder, paramRows);
static_assert(kRows.size() == 30 + 155);

}  // namespace

const TreeProfile treeProfile{.fixedPart = kRows};

}  // namespace korv::trikromframe
