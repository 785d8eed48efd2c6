#include "generated/trikromscan/TreeTable.h"

#include "generated/linescan/LineScanTreeOrder.h"
#include "generated/trikromscan/Tables.h"

namespace korv::trikromscan {

using namespace korv::engine;

namespace {

// clang-format off
constexpr TreeItem kWhiteBalance[] = {
    {.category = "White Balance"},
    {.id = sdk::FG_SCALINGFACTOR_RED},
    {.id = sdk::FG_SCALINGFACTOR_BLUE},
    {.id = sdk::FG_SCALINGFACTOR_GREEN},
};
constexpr TreeItem kLutSwitch[] = {
    {.id = sdk::FG_LUT_ENABLE},
};
constexpr TreeItem kColourLutValues[] = {
    {.id = sdk::FG_LUT_VALUE_RED},
    {.id = sdk::FG_LUT_VALUE_GREEN},
    {.id = sdk::FG_LUT_VALUE_BLUE},
};
// clang-format on

// The fixed tree in creation order, 30 categories and 158 nodes: the shared line-scan runs with
// trikromscan's white balance, switch and colour tables between them. Every node's attributes stand
// in its parameter row.
constexpr auto kTreeOrder = linescan::joinTreeOrder(
    linescan::lineScanTreeHead, kWhiteBalance, linescan::lineScanLutProperties, kLutSwitch,
    linescan::lineScanLutType, kColourLutValues, linescan::lineScanTreeTail);

constexpr auto kRows = treeRows<treeNodeCount(kTreeOrder)>(kTreeOrder, paramRows);

}  // namespace

const TreeProfile treeProfile{.fixedPart = kRows};

}  // namespace korv::trikromscan
