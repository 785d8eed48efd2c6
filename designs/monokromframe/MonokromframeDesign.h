#pragma once

// The design of monokromframe and its icon, embedded in the library that links design_monokromframe.
// The design is opaque to the applet: only the design runtime reads it.

#include "designs/EmbeddedFile.h"

namespace korv::designs {

EmbeddedFile monokromframeDesignImage();
EmbeddedFile monokromframeIcon();

}  // namespace korv::designs
