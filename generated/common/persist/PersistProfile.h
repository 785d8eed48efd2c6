#pragma once

namespace korv::engine {

class ParameterEngine;
struct ParamRow;

// What an applet adds to the configuration walkers; the keys themselves are flags on the rows.
struct PersistProfile {
    // Runs once the setters of a load are done, for each row whose value stays refused, its shadow back
    // at the design's setting: for a register its setter owns that other setters wrote on the way.
    // Null does nothing.
    void (*afterRefusedRow)(ParameterEngine& engine, const ParamRow& row) = nullptr;
};

// The profile of an applet that adds nothing.
inline constexpr PersistProfile kPlainPersistence{};

inline void runAfterRefusedRow(const PersistProfile* profile, ParameterEngine& engine, const ParamRow& row) {
    if (profile != nullptr && profile->afterRefusedRow != nullptr) profile->afterRefusedRow(engine, row);
}

}  // namespace korv::engine
