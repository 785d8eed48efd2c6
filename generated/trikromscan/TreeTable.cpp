#include "generated/trikromscan/TreeTable.h"

#include "generated/common/WhiteBalanceTreeOrder.h"
#include "generated/common/lut/LutTreeOrder.h"
#include "generated/common/tree/AppletTreeOrder.h"
#include "generated/common/tree/TreeOrder.h"
#include "generated/linescan/LineScanTreeOrder.h"
#include "generated/trikromscan/Tables.h"

namespace korv::trikromscan {

using namespace korv::engine;

namespace {

// The fixed tree in creation order: the shared runs with the line-scan block, the RGB white balance and three
// tables behind the switch. Every node's attributes stand in its parameter row.
constexpr auto kTreeOrder = appletTreeOrder(linescan::lineScanTriggerTreeOrder,
                                            joinTreeItems(rgbWhiteBalanceTreeOrder, switchedRgbLutTreeOrder));

constexpr auto kRows = treeRows<treeNodeCount(kTreeOrder)>(kTreeOrder, paramRows);
static_assert(kRows.size() == 30 + 158);

}  // namespace

const TreeProfile treeProfile{.fixedPart = kRows};

}  // namespace korv::trikromscan
