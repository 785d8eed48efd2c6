/*
 * Describes one gray lookup table with a 16-bit input and a 16-bit output.
 */
#include "generated/monokromframe/LutProfile.h"

#include "generated/common/lut/GrayLut.h"

namespace korv::monokromframe {

const engine::LutProfile lutProfile{.inBits = 16, .outBits = 16, .channels = lut::kGrayLutChannels};

}  // namespace korv::monokromframe
