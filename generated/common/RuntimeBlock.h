#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "generated/common/EnumTables.h"
#include "generated/common/Handlers.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"

namespace korv::engine {

// Counts and ports that the runtime library answers; they have no help text and no tree node.
inline constexpr ParamRow runtimeBlock[] = {
    sdkRow(sdk::FG_TRANSFER_LEN, {.access = Access::ReadOnly, .getSource = GetSource::Runtime}),
    sdkRow(sdk::FG_NR_OF_PROCESSES,
           {.access = Access::ReadOnly, .getSource = GetSource::Constant, .constant = 1}),
    sdkRow(sdk::FG_NR_OF_DMAS, {.access = Access::ReadOnly, .getSource = GetSource::Runtime}),
    sdkRow(sdk::FG_NR_OF_CAMS, {.access = Access::ReadOnly, .getSource = GetSource::Runtime}),
    sdkRow(sdk::FG_DMA_PORT, {.access = Access::ReadOnly, .getSource = GetSource::Runtime}),
    sdkRow(sdk::FG_CAM_PORT, {.access = Access::ReadOnly, .getSource = GetSource::Runtime}),
    sdkRow(sdk::FG_APC_STOP_TIMEOUT, {.access = Access::ReadOnly, .getSource = GetSource::Runtime}),
};

// Their ids: the runtime library hands out their texts, so those texts go back to it to be freed.
inline constexpr auto runtimeBlockIds = [] {
    std::array<std::int32_t, std::size(runtimeBlock)> ids{};
    std::ranges::transform(runtimeBlock, ids.begin(), &ParamRow::id);
    return ids;
}();

}  // namespace korv::engine
