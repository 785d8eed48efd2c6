#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "generated/common/Catalogue.h"
#include "generated/common/tree/RegisterCatalog.h"
#include "generated/common/tree/TreeNodeRow.h"
#include "paraminfo/ParameterTree.h"

namespace korv::engine {

inline constexpr std::int32_t kTreePort = 0;
inline constexpr const char* kRegisterRootName = "Direct Register Access";
inline constexpr const char* kDesignParameterRootName = "Direct TW Access";

// What the builder needs from one instance.
struct TreeBuildInputs {
    ParameterTree* tree = nullptr;
    // Receives every parameter node of the fixed and register parts under its id (the instance's
    // map of port 0, which setters use to change limits and access later).
    std::function<void(std::int32_t, ParameterNode*)> enterNode;
    bool directRegisterAccess = false;
    const RegisterCatalog* registers = nullptr;
    // First root of the runtime library's tree of design parameters; asked only when needed.
    std::function<const ParameterNode*()> runtimeDesignParameters;
    // "DTWA_" name -> design parameter id + 2000000, in ascending key order.
    const std::map<std::string, std::int32_t>* designParameterIdsByName = nullptr;
    // Where a refused register is reported (level, text); may be empty.
    std::function<void(int, std::string_view)> log;
};

// Largest value of a register of the given width: 2^width - 1. Widths of 0 or above 64 have none.
std::optional<std::uint64_t> registerMaximum(std::int32_t bitWidth);

// Builds port 0 of the tree: the fixed part, the register part while direct register access is on,
// and the design-parameter part when design parameters are published. Reports nothing: a part
// that cannot be built stays empty.
void buildParameterTree(const TreeProfile& profile, const TreeBuildInputs& inputs);

void buildFixedPart(std::span<const TreeNodeRow> rows, const TreeBuildInputs& inputs);
void buildRegisterPart(const TreeBuildInputs& inputs);
void buildDesignParameterPart(const TreeBuildInputs& inputs);

}  // namespace korv::engine
