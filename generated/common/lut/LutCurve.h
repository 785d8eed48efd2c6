#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace korv::lut {

// The processing curve: entry i of n = table.size() is ((i / (n - 1) + offset) * gain)^(1 / gamma)
// scaled to the output maximum 2^outBits - 1 and rounded; negative inputs give 0, results beyond the
// maximum (infinite ones too) saturate at it, and `invert` mirrors every entry (maximum - entry).
void computeLutCurve(std::span<uint32_t> table, uint32_t outBits, double gain, double gamma, double offset,
                     bool invert);

// What a processing curve is computed from. Equal inputs (bit for bit) give the same curve.
struct CurveInputs {
    size_t entries;
    uint32_t outBits;
    double gain;
    double gamma;
    double offset;
    bool invert;

    bool sameAs(const CurveInputs& other) const;
};

// The last processing curve, computed once per change of its inputs and copied into every table
// that holds it.
class CurveCache {
public:
    std::span<const uint32_t> curve(const CurveInputs& inputs);

private:
    std::optional<CurveInputs> last;
    std::vector<uint32_t> values;
};

}  // namespace korv::lut
