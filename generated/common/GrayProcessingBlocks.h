#pragma once

#include "generated/common/EnumTables.h"
#include "generated/common/RowAssembly.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/geometry/OutputFormatBlock.h"
#include "generated/common/lut/ProcessingBlock.h"

// The output format and processing rows of the gray applets (area and line scan), with 16-bit
// processing.
namespace korv::engine {

// The gray output formats, the fourth of them at start.
constexpr auto grayOutputFormatBlock(int32_t processingBits) {
    return patchRow<sdk::FG_FORMAT>(outputFormatBlock(grayFormatTable, processingBits),
                                    [](ParamRow& row) { row.start.i = 3; });
}

// A gain up to 65536.
inline constexpr auto grayProcessingBlock = processingRows(65536.0);

}  // namespace korv::engine
