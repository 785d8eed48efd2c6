#include "generated/common/tree/TreeBuilder.h"

namespace korv::engine {

std::optional<std::uint64_t> registerMaximum(std::int32_t bitWidth) {
    if (bitWidth < 1 || bitWidth > 64) {
        return std::nullopt;
    }
    // A shift by the full width of the type is undefined, so 64 bits are spelled out.
    if (bitWidth == 64) {
        return ~std::uint64_t{0};
    }
    return (std::uint64_t{1} << bitWidth) - 1;
}

void buildParameterTree(const TreeProfile& profile, const TreeBuildInputs& inputs) {
    if (inputs.tree == nullptr || !inputs.enterNode) {
        return;
    }
    buildFixedPart(profile.fixedPart, inputs);
    if (inputs.directRegisterAccess) {
        buildRegisterPart(inputs);
    }
    buildDesignParameterPart(inputs);
}

}  // namespace korv::engine
