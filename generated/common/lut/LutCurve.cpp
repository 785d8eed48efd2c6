#include "generated/common/lut/LutCurve.h"

#include <bit>
#include <cmath>
#include <mutex>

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

namespace {

// Curves of the inputs used last, newest at the end: a host that switches between a few settings
// does not compute them again.
constexpr size_t kCurvesKept = 4;

struct KeptCurve {
    CurveInputs inputs;
    SharedTable table;
};

struct SharedTables {
    std::mutex lock;
    std::vector<KeptCurve> curves;
    std::vector<SharedTable> zeros;
};

SharedTables& sharedTables() {
    static SharedTables tables;
    return tables;
}

}  // namespace

SharedTable sharedCurve(const CurveInputs& inputs) {
    SharedTables& shared = sharedTables();
    {
        std::lock_guard<std::mutex> guard(shared.lock);
        for (const KeptCurve& kept : shared.curves) {
            if (kept.inputs.sameAs(inputs)) return kept.table;
        }
    }
    auto table = std::make_shared<std::vector<uint32_t>>(inputs.entries);
    computeLutCurve(*table, inputs.outBits, inputs.gain, inputs.gamma, inputs.offset, inputs.invert);
    std::lock_guard<std::mutex> guard(shared.lock);
    if (shared.curves.size() == kCurvesKept) shared.curves.erase(shared.curves.begin());
    shared.curves.push_back(KeptCurve{.inputs = inputs, .table = table});
    return table;
}

SharedTable sharedZeroTable(size_t entries) {
    SharedTables& shared = sharedTables();
    std::lock_guard<std::mutex> guard(shared.lock);
    for (const SharedTable& zeros : shared.zeros) {
        if (zeros->size() == entries) return zeros;
    }
    shared.zeros.push_back(std::make_shared<std::vector<uint32_t>>(entries, 0));
    return shared.zeros.back();
}

}  // namespace korv::lut
