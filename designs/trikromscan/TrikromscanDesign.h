#pragma once

// The design of trikromscan and its icon, embedded in the library that links design_trikromscan.
// The design is opaque to the applet: only the design runtime reads it.

#include "designs/EmbeddedFile.h"

namespace korv::designs {

EmbeddedFile trikromscanDesignImage();
EmbeddedFile trikromscanIcon();

}  // namespace korv::designs
