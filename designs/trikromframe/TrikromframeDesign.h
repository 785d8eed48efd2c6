#pragma once

// The design of trikromframe and its icon, embedded in the library that links design_trikromframe.
// The design is opaque to the applet: only the design runtime reads it.

#include "designs/EmbeddedFile.h"

namespace korv::designs {

EmbeddedFile trikromframeDesignImage();
EmbeddedFile trikromframeIcon();

}  // namespace korv::designs
