#pragma once

// What the sweep needs from an applet's instance: typed values in the parameter's own kind, and the
// settable parameters with one representative value each, read from the instance's parameter tree.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "base/TypedAccess.h"
#include "tests/support/AppletLibrary.h"

namespace korv::faultsweep {

using testing::AppletExports;
using testing::Cell;
using testing::Instance;
using typed::kTypeDouble;
using typed::kTypeIndexedValue;
using typed::kTypeInt32;
using typed::kTypeText;
using typed::kTypeUInt64;

// One value in the type that typed access passes for it.
struct TypedValue {
    int type = kTypeInt32;
    std::int64_t integer = 0;  // Int32, UInt64 (as bits), and the value of an indexed element
    double real = 0.0;
    std::string text;
    std::uint32_t index = 0;  // element of an indexed value

    bool operator==(const TypedValue&) const = default;
};

std::string describe(const TypedValue& value);

inline void PrintTo(const TypedValue& value, std::ostream* out) {
    *out << describe(value);
}

// SET through the export; the result code.
int setValue(const AppletExports& api, Cell cell, int id, const TypedValue& value);
// GET through the export into a value of the same type (and element) as `like`; the result code.
int getValue(const AppletExports& api, Cell cell, int id, const TypedValue& like, TypedValue& answer);

struct SettableParameter {
    int id = 0;
    std::string name;
    bool writable = false;               // the tree shows the parameter writable now
    std::vector<TypedValue> candidates;  // in order of preference; the first one the applet accepts is used
};

// The catalogued parameters of the tree with candidate values from the node's kind, limits or
// entries, different values first (`folder` prefixes the files of text parameters).
std::vector<SettableParameter> settableParameters(const AppletExports& api, Cell cell,
                                                  const std::string& folder);

}  // namespace korv::faultsweep
