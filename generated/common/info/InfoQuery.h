#pragma once

#include <cstdint>
#include <span>

#include "generated/common/ErrorCodes.h"
#include "generated/common/info/SymbolTable.h"

namespace korv::engine {

// What a query writes and answers.
enum class InfoAnswer {
    Constant,      // result only
    Text,          // data cell := text
    Icon,          // value cell := icon size (64 bits), data cell := icon bytes
    DesignImage,   // value cell := image size (64 bits), data cell := image bytes
    BoardHandle,   // value cell := remembered board handle
    DesignHandle,  // value cell := remembered design handle
    ZeroWord,      // 32-bit value cell := 0
    Symbol,        // value pointer names a symbol; result := its value
};

// Which arguments a query checks; a failed check answers kErrNotExisting.
enum class InfoCondition { None, IndexZero, IndexAndFlagZero };

struct InfoRow {
    std::int32_t query;
    InfoAnswer answer = InfoAnswer::Constant;
    InfoCondition condition = InfoCondition::None;
    std::int32_t result = kOk;
    const char* text = nullptr;
};

struct EmbeddedBytes {
    const void* data = nullptr;
    std::uint64_t size = 0;
};

// Everything an applet's Info answers besides its row constants.
struct InfoSources {
    EmbeddedBytes (*icon)();
    EmbeddedBytes (*designImage)();
    // Built on first use; the implementation must be safe for concurrent first callers.
    const SymbolTable& (*symbols)();
};

struct InfoProfile {
    std::span<const InfoRow> rows;
    InfoSources sources;
};

// The board and design handles of the process's last successful start (null before one), as the
// applet frame keeps them.
struct StartedHandles {
    void* board = nullptr;
    void* design = nullptr;
};

// Answers one query. value and data may be null wherever the query would write through them:
// nothing is written there and the result is unchanged (the symbol query needs its name).
std::int32_t answerInfo(const InfoProfile& profile, const StartedHandles& started, std::int32_t query,
                        std::int32_t index, std::uint32_t flag, void* value, void* data) noexcept;

}  // namespace korv::engine
