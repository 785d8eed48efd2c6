#include "generated/common/lut/LutCurve.h"

#include <bit>
#include <cmath>

namespace korv::lut {

namespace {

uint32_t curveEntry(double x, double exponent, uint32_t maximum) {
    if (x < 0.0) return 0;
    // The power to 1 is x itself, exactly: the common gamma of 1 costs no pow.
    const double powered = exponent == 1.0 ? x : std::pow(x, exponent);
    const double scaled = powered * maximum + 0.5;
    if (std::isnan(scaled)) return 0;
    // An overflowing power stands for the brightest input, so it saturates instead of wrapping.
    if (scaled >= static_cast<double>(maximum)) return maximum;
    return static_cast<uint32_t>(scaled);
}

}  // namespace

void computeLutCurve(std::span<uint32_t> table, uint32_t outBits, double gain, double gamma, double offset,
                     bool invert) {
    const uint32_t maximum = static_cast<uint32_t>((uint64_t{1} << outBits) - 1);
    const double last = table.size() > 1 ? static_cast<double>(table.size() - 1) : 1.0;
    // A gamma of zero makes the exponent infinite with the gamma's sign, without dividing by zero.
    const double exponent = gamma == 0.0 ? std::copysign(HUGE_VAL, gamma) : 1.0 / gamma;
    for (size_t i = 0; i < table.size(); ++i) {
        const double x = (static_cast<double>(i) / last + offset) * gain;
        const uint32_t entry = curveEntry(x, exponent, maximum);
        table[i] = invert ? maximum - entry : entry;
    }
}

bool CurveInputs::sameAs(const CurveInputs& other) const {
    auto bits = [](double value) { return std::bit_cast<uint64_t>(value); };
    return entries == other.entries && outBits == other.outBits && bits(gain) == bits(other.gain) &&
           bits(gamma) == bits(other.gamma) && bits(offset) == bits(other.offset) && invert == other.invert;
}

std::span<const uint32_t> CurveCache::curve(const CurveInputs& inputs) {
    if (!last || !last->sameAs(inputs)) {
        last.reset();
        values.resize(inputs.entries);
        computeLutCurve(values, inputs.outBits, inputs.gain, inputs.gamma, inputs.offset, inputs.invert);
        last = inputs;
    }
    return values;
}

}  // namespace korv::lut
