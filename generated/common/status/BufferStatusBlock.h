#pragma once

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/status/StatusHandlers.h"

namespace korv::engine {

// Fill level and overflow of the frame buffer.
inline constexpr ParamRow bufferStatusBlock[] = {
    sdkRow(sdk::FG_FILLLEVEL, {.help = "Fill level of the buffers.",
                               .access = Access::ReadOnly,
                               .get = status::getFillLevel,
                               .tree = {.label = "Buffer fill level",
                                        .kind = ParameterKind::Integer,
                                        .unit = "%",
                                        .intMax = 100,
                                        .intStep = 1}}),
    sdkRow(sdk::FG_OVERFLOW,
           {.help = "Signals if the image buffer is in overflow state.",
            .access = Access::ReadOnly,
            .reg = Reg::OverflowOverflowOccurred,
            .getSource = GetSource::Register,
            .tree = {.label = "Buffer overflow", .kind = ParameterKind::Integer, .intMax = 1, .intStep = 1}}),
};

}  // namespace korv::engine
