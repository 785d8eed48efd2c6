#pragma once

#include <cstdint>

// What an output-source value (the values of the output-source enumeration) means to the design:
// the source number written to a select register, the polarity bit written to its polarity register,
// and the value that an output select reports back.
namespace korv::areatrigger {

// The reported form: pulse-generator values gain their camera-A form (0..3 -> 50..53, 6..9 -> 60..63);
// every other value stays as it is.
int32_t toCamASource(int32_t value);

// Source number of the design: 0..3 pulse-form generators, 8..15 inputs, 16..19 front inputs,
// 20 constant level. A value outside the output-source set answers -1.
int32_t outputSourceIndex(int32_t value);

// Polarity bit: 1 for the inverted forms and for VCC (the constant level turned high).
int32_t outputSourceInverted(int32_t value);

}  // namespace korv::areatrigger
