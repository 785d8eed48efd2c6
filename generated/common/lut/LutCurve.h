#pragma once

#include <cstdint>
#include <memory>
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

// A table's entries, shared between the tables (of every instance of the process) that hold the same
// unchanged block; a holder that changes entries takes its own copy first (see lutTable). A shared
// block is never changed.
using SharedTable = std::shared_ptr<std::vector<uint32_t>>;

// The processing curve of the inputs, computed once per process for the inputs in use and shared.
// Safe from any thread; the block is never changed while this cache holds it.
SharedTable sharedCurve(const CurveInputs& inputs);
// A table of `entries` zeros, shared the same way.
SharedTable sharedZeroTable(size_t entries);

}  // namespace korv::lut
