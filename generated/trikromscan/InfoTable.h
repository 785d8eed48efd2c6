#pragma once

#include <cstdint>
#include <span>

#include "generated/common/info/InfoQuery.h"

namespace korv::trikromscan {

// Board code of trikromscan's design: the design runtime gets it when the design comes from a file,
// and Info reports it.
inline constexpr std::int32_t kBoardCode = 1877;

// Every query trikromscan's Info knows, with its answer.
std::span<const korv::engine::InfoRow> infoRows();

// The rows with their sources (icon, design image, remembered handles, symbol table).
extern const korv::engine::InfoProfile infoProfile;

// Body of the Info export of trikromscan (AppletDefinition::info).
int info(int query, int index, unsigned int flag, void* value, void* data);

}  // namespace korv::trikromscan
