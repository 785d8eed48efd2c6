#include "generated/trikromscan/TreeTable.h"

#include "generated/common/JoinedRuns.h"
#include "generated/linescan/LineScanSharedTree.h"
#include "generated/trikromscan/EnumTables.h"
#include "generated/trikromscan/Families.h"

namespace korv::trikromscan {

using namespace korv::engine;

namespace {

// clang-format off
constexpr TreeNodeRow kWhiteBalance[] = {
    {.kind = ParameterKind::Category, .label = "White Balance"},
    {.kind = ParameterKind::Float, .parent = "White Balance", .label = "Red Gain", .sdkName = "FG_SCALINGFACTOR_RED", .floatMin = 0.0, .floatMax = 3.9990234375, .floatStep = 0.0009765625, .access = 7, .mode = 1, .id = sdk::FG_SCALINGFACTOR_RED},
    {.kind = ParameterKind::Float, .parent = "White Balance", .label = "Blue Gain", .sdkName = "FG_SCALINGFACTOR_BLUE", .floatMin = 0.0, .floatMax = 3.9990234375, .floatStep = 0.0009765625, .access = 7, .mode = 1, .id = sdk::FG_SCALINGFACTOR_BLUE},
    {.kind = ParameterKind::Float, .parent = "White Balance", .label = "Green Gain", .sdkName = "FG_SCALINGFACTOR_GREEN", .floatMin = 0.0, .floatMax = 3.9990234375, .floatStep = 0.0009765625, .access = 7, .mode = 1, .id = sdk::FG_SCALINGFACTOR_GREEN},
};
constexpr TreeNodeRow kLutSwitch[] = {
    {.kind = ParameterKind::Enumeration, .parent = "Lookup Table", .label = "Enabled", .sdkName = "FG_LUT_ENABLE", .entries = onOffEntries, .access = 7, .mode = 1, .id = sdk::FG_LUT_ENABLE},
};
constexpr TreeNodeRow kColourLutValues[] = {
    {.kind = ParameterKind::IntegerArray, .parent = "Lookup Table", .label = "Red LUT Values", .sdkName = "FG_LUT_VALUE_RED", .intMin = 0, .intMax = 65535, .elementCount = 16384, .access = 7, .mode = 1, .id = sdk::FG_LUT_VALUE_RED},
    {.kind = ParameterKind::IntegerArray, .parent = "Lookup Table", .label = "Green LUT Values", .sdkName = "FG_LUT_VALUE_GREEN", .intMin = 0, .intMax = 65535, .elementCount = 16384, .access = 7, .mode = 1, .id = sdk::FG_LUT_VALUE_GREEN},
    {.kind = ParameterKind::IntegerArray, .parent = "Lookup Table", .label = "Blue LUT Values", .sdkName = "FG_LUT_VALUE_BLUE", .intMin = 0, .intMax = 65535, .elementCount = 16384, .access = 7, .mode = 1, .id = sdk::FG_LUT_VALUE_BLUE},
};
// clang-format on

constexpr auto kGeometry = linescan::lineScanGeometryNodes(pixelFormatEntries, 4, 4);
constexpr auto kIo = linescan::lineScanIoNodes();
constexpr auto kLutProperties = linescan::lineScanLutPropertyNodes();
constexpr auto kLutType = linescan::lineScanLutTypeNodes();
constexpr auto kProcessing = linescan::lineScanProcessingNodes(16384.0, formatEntries, 4);

// 30 categories and 158 parameter nodes in creation order: the shared line-scan runs with
// trikromscan's white balance, lookup-table switch and colour tables between them.
const auto kRows = joinRuns<TreeNodeRow, 188>(
    {kGeometry, kIo, kWhiteBalance, kLutProperties, kLutSwitch, kLutType, kColourLutValues, kProcessing});

}  // namespace

const TreeProfile treeProfile{.fixedPart = kRows};

}  // namespace korv::trikromscan
