#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/ParameterNode.h"
#include "generated/common/EnumEntry.h"

namespace korv::engine {

// Separator of the labels in a parent path ("Trigger / Trigger Input / External").
inline constexpr const char* kTreePathSeparator = " / ";

// One node of an applet's fixed parameter tree, in creation order. A category row names its label and
// its parent path; a parameter row names its parent path, the fields of its kind, access, mode, unit
// and id. Every parameter node is exported.
struct TreeNodeRow {
    ParameterKind kind;
    std::string_view parent{};  // labels of the parent categories, joined by kTreePathSeparator; empty: root
    const char* label = nullptr;
    const char* sdkName = nullptr;
    // Kinds 1 and 7: 32-bit words that readers of kind 1 take as unsigned.
    std::uint32_t intMin = 0;
    std::uint32_t intMax = 0;
    std::int32_t intStep = 0;
    // Kinds 11 (taken as signed 32-bit) and 12.
    std::int64_t signedMin = 0;
    std::int64_t signedMax = 0;
    std::int64_t signedStep = 0;
    // Kind 9.
    std::uint64_t u64Min = 0;
    std::uint64_t u64Max = 0;
    std::uint64_t u64Step = 0;
    // Kinds 6 and 8.
    double floatMin = 0.0;
    double floatMax = 0.0;
    double floatStep = 0.0;
    // Kinds 7 and 8.
    std::int32_t elementCount = 0;
    // Kind 3.
    std::span<const EnumEntry> entries{};
    // Kind 5.
    const char* filter = "";
    std::int32_t access = 0;
    std::int32_t mode = 0;
    const char* unit = "";
    std::int32_t id = 0;
};

// An applet's tree: its fixed part; the register and design-parameter parts follow from the design.
struct TreeProfile {
    std::span<const TreeNodeRow> fixedPart;
};

}  // namespace korv::engine
