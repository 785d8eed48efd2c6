#pragma once

// The design of monokromscan and its icon, embedded in the library that links design_monokromscan.
// The design is opaque to the applet: only the design runtime reads it.

#include "designs/EmbeddedFile.h"

namespace korv::designs {

EmbeddedFile monokromscanDesignImage();
EmbeddedFile monokromscanIcon();

}  // namespace korv::designs
