#pragma once

#include <cstdint>
#include <span>

#include "generated/common/ParamRow.h"

namespace korv::engine {

class ParameterEngine;

// How a parameter's value is written to and read from a configuration file.
enum class PersistType : uint8_t {
    Int32,   // value line "%d", read as an int32
    Double,  // value line, read as a double
    Text,    // quoted text line
    Int64,   // signed 64-bit value line, read as a signed 64-bit value
};

// What `applyDefaults` hands the setter, in the row's type.
struct PersistDefault {
    int32_t i = 0;
    double d = 0.0;
    const char* text = "";
};

// One parameter of the port section: its key (the SDK name), type, what the walkers do with it
// (kPersistSaved, kPersistLoadPhase1, kPersistLoadPhase2, kPersistDefault) and its default value.
struct PersistRow {
    int32_t id = 0;
    const char* key = "";
    PersistType type = PersistType::Int32;
    uint8_t flags = 0;
    PersistDefault defaultValue{};
};

// The persistence table of an applet, in catalogue order: the order of the port section.
struct PersistProfile {
    std::span<const PersistRow> rows;
    // Runs between the two load phases, once the file's values are the shadows: for handler state
    // that the phase-2 setters take instead of a shadow. Null does nothing.
    void (*afterLoadPhase1)(ParameterEngine& engine) = nullptr;
};

}  // namespace korv::engine
