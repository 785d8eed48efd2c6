#pragma once

namespace korv::engine {

class ParameterEngine;

// What an applet adds to the configuration walkers; the keys themselves are flags on the rows.
struct PersistProfile {
    // Runs between the two load phases, once the file's values are the shadows: for handler state
    // that the phase-2 setters take instead of a shadow. Null does nothing.
    void (*afterLoadPhase1)(ParameterEngine& engine) = nullptr;
};

}  // namespace korv::engine
