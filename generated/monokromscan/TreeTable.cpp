#include "generated/monokromscan/TreeTable.h"

#include "generated/linescan/LineScanTreeOrder.h"
#include "generated/monokromscan/Tables.h"

namespace korv::monokromscan {

using namespace korv::engine;

namespace {

constexpr TreeItem kGrayLutValues[] = {
    {.id = sdk::FG_LUT_VALUE},
};

// The fixed tree in creation order, 29 categories and 152 nodes: the shared line-scan runs with the
// one gray table after the lookup-table type. Every node's attributes stand in its parameter row.
constexpr auto kTreeOrder =
    linescan::joinTreeOrder(linescan::lineScanTreeHead, linescan::lineScanLutProperties,
                            linescan::lineScanLutType, kGrayLutValues, linescan::lineScanTreeTail);

constexpr auto kRows = treeRows<treeNodeCount(kTreeOrder)>(kTreeOrder, paramRows);

}  // namespace

const TreeProfile treeProfile{.fixedPart = kRows};

}  // namespace korv::monokromscan
