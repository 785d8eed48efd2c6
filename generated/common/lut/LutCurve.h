#pragma once

#include <cstdint>
#include <span>

namespace korv::lut {

// The processing curve: entry i of n = table.size() is ((i / (n - 1) + offset) * gain)^(1 / gamma)
// scaled to the output maximum 2^outBits - 1 and rounded; negative inputs give 0, results beyond the
// maximum (infinite ones too) saturate at it, and `invert` mirrors every entry (maximum - entry).
void computeLutCurve(std::span<uint32_t> table, uint32_t outBits, double gain, double gamma, double offset,
                     bool invert);

}  // namespace korv::lut
