#pragma once

// The applets the sweep runs over, loaded as a host loads them, and what the sweep needs from an
// instance: typed values in the parameter's own kind, and the settable parameters with one
// representative value each, read from the instance's parameter tree.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace korv::faultsweep {

using Instance = void*;
using Cell = Instance*;

// The exports the sweep calls, resolved by name as a host resolves them.
struct AppletExports {
    Instance (*stdEntry)(void* board, int* errorCell, int flags) = nullptr;
    int (*setParameterWithType)(Cell, int id, const void* value, unsigned int dma, int type) = nullptr;
    int (*getParameterWithType)(Cell, int id, void* value, unsigned int dma, int type) = nullptr;
    int (*getNrOfParameter)(Cell) = nullptr;
    int (*getParameterId)(Cell, int index) = nullptr;
    int (*getParameterIdByName)(Cell, const char* name) = nullptr;
    int (*saveConfig)(Cell, const char* fileName) = nullptr;
    int (*loadConfig)(Cell, const char* fileName) = nullptr;
    int (*freeGrabber)(Cell) = nullptr;
    int (*getLastErrorNumber)(Cell) = nullptr;
    void* (*getParameterInfo)(Cell, int port) = nullptr;
};

struct SweptApplet {
    const char* name;
    const char* fileName;
};

// Every applet of this build (see CMakeLists.txt: an applet joins the sweep when its target exists).
const std::vector<SweptApplet>& sweptApplets();

// The applet's exports, loaded once for the process; null when the library or an export is missing.
const AppletExports* exportsOf(const SweptApplet& applet);

// Value-type codes of typed access.
inline constexpr int kTypeInt32 = 2;
inline constexpr int kTypeUInt64 = 4;
inline constexpr int kTypeDouble = 5;
inline constexpr int kTypeText = 6;
inline constexpr int kTypeIndexedValue = 0x1002;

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

// A zero value of the parameter's type, for a GET of every catalogued parameter.
struct ReadableParameter {
    int id = 0;
    TypedValue like;
};
std::vector<ReadableParameter> readableParameters(const AppletExports& api, Cell cell);

}  // namespace korv::faultsweep
