#include "generated/monokromscan/TreeTable.h"

#include "generated/common/JoinedRuns.h"
#include "generated/linescan/LineScanSharedTree.h"
#include "generated/monokromscan/EnumTables.h"
#include "generated/monokromscan/Families.h"

namespace korv::monokromscan {

using namespace korv::engine;

namespace {

// clang-format off
constexpr TreeNodeRow kGrayLutValues[] = {
    {.kind = ParameterKind::IntegerArray, .parent = "Lookup Table", .label = "LUT Values", .sdkName = "FG_LUT_VALUE", .intMin = 0, .intMax = 0xFFFF, .elementCount = 0x10000, .access = 7, .mode = 1, .id = sdk::FG_LUT_VALUE},
};
// clang-format on

constexpr auto kGeometry = linescan::lineScanGeometryNodes(monoPixelFormatEntries, kWidthMin, kXStep);
constexpr auto kIo = linescan::lineScanIoNodes();
constexpr auto kLutProperties = linescan::lineScanLutPropertyNodes();
constexpr auto kLutType = linescan::lineScanLutTypeNodes();
constexpr auto kProcessing = linescan::lineScanProcessingNodes(kGainMax, grayFormatEntries, kWidthMin);

// 29 categories and 152 parameter nodes in creation order: the shared line-scan runs with the one
// gray table after the lookup-table type.
const auto kRows =
    joinRuns<TreeNodeRow, 181>({kGeometry, kIo, kLutProperties, kLutType, kGrayLutValues, kProcessing});

}  // namespace

const TreeProfile treeProfile{.fixedPart = kRows};

}  // namespace korv::monokromscan
