#pragma once

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/status/StatusHandlers.h"

namespace korv::engine {

// Fill level and overflow of the frame buffer.
inline constexpr ParamRow bufferStatusBlock[] = {
    {.id = sdk::FG_FILLLEVEL,
     .name = "FG_FILLLEVEL",
     .help = "Returns the fill level of the frame buffer in percent.",
     .access = Access::ReadOnly,
     .get = status::getFillLevel,
     .tree = {.label = "Buffer fill level",
              .kind = ParameterKind::Integer,
              .unit = "%",
              .intMax = 100,
              .intStep = 1}},
    {.id = sdk::FG_OVERFLOW,
     .name = "FG_OVERFLOW",
     .help = "Returns whether the frame buffer has overflowed.",
     .access = Access::ReadOnly,
     .reg = Reg::OverflowOverflowOccurred,
     .getSource = GetSource::Register,
     .tree = {.label = "Buffer overflow", .kind = ParameterKind::Integer, .intMax = 1, .intStep = 1}},
};

}  // namespace korv::engine
