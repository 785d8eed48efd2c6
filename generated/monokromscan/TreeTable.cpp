#include "generated/monokromscan/TreeTable.h"

#include "generated/common/lut/LutTreeOrder.h"
#include "generated/common/tree/AppletTreeOrder.h"
#include "generated/common/tree/TreeOrder.h"
#include "generated/linescan/LineScanTreeOrder.h"
#include "generated/monokromscan/Tables.h"

namespace korv::monokromscan {

using namespace korv::engine;

namespace {

// The fixed tree in creation order: the shared runs with the line-scan block and one gray table.
// Every node's attributes stand in its parameter row.
constexpr auto kTreeOrder = appletTreeOrder(linescan::lineScanTriggerTreeOrder, grayLutTreeOrder);

constexpr auto kRows = treeRows<treeNodeCount(kTreeOrder)>(kTreeOrder, paramRows);
static_assert(kRows.size() == 29 + 152);

}  // namespace

const TreeProfile treeProfile{.fixedPart = kRows};

}  // namespace korv::monokromscan
