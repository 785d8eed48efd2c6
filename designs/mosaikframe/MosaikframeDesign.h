#pragma once

// The design of mosaikframe and its icon, embedded in the library that links design_mosaikframe.
// The design is opaque to the applet: only the design runtime reads it.

#include "designs/EmbeddedFile.h"

namespace korv::designs {

EmbeddedFile mosaikframeDesignImage();
EmbeddedFile mosaikframeIcon();

}  // namespace korv::designs
