#pragma once

// Values for the lines of a saved file that a load reads, as a hand would edit them: beyond the
// parameter's limits, off its step, or drawn as a SET draws.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "base/ParameterNode.h"
#include "tests/load/RandomSets.h"
#include "tests/load/SavedState.h"

namespace korv::loadtest {

inline std::string number(int64_t value) {
    return std::to_string(value);
}

inline std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// A value for a line the load reads: beyond the node's limits, off its step, or drawn as a SET draws.
inline std::string editedValue(Draw& draw, const ParameterNode* node, const SavedLine& line) {
    if (line.text) return "'" + std::string(korv::loadtest::kDrawnTexts[draw.below(3)]) + "'";
    const uint64_t how = draw.below(3);
    const bool beyond = how == 0;
    const bool offStep = how == 1;
    if (node == nullptr) {  // a row the tree does not show: around its saved value
        const double saved = std::strtod(line.value.c_str(), nullptr);
        const double near[] = {saved + 1.0, saved - 1.0, -1.0, saved * 2.0 + 7.0};
        return number(near[draw.below(std::size(near))]);
    }
    const ParameterKindData& d = node->data;
    switch (node->kind) {
        case ParameterKind::Integer:
        case ParameterKind::SignedInteger: {
            const bool shownUnsigned = node->kind == ParameterKind::Integer;
            const int64_t min = shownUnsigned ? int64_t(uint32_t(d.integer.min)) : d.integer.min;
            const int64_t max = shownUnsigned ? int64_t(uint32_t(d.integer.max)) : d.integer.max;
            const int64_t inc = shownUnsigned ? int64_t(uint32_t(d.integer.inc)) : d.integer.inc;
            const int64_t past = 1 + int64_t(draw.below(1000));
            if (beyond) return number(draw.below(2) != 0 ? max + past : min - past);
            if (offStep && inc > 1)
                return number(min + inc * int64_t(draw.below(16)) + 1 +
                              int64_t(draw.below(uint64_t(inc - 1))));
            return number(korv::loadtest::integerDraw(draw, min, max, inc));
        }
        case ParameterKind::Enumeration: {
            const EnumerationData& e = d.enumeration;
            if (e.entryCount == 0) return number(int64_t(draw.below(8)));
            const auto [low, high] = std::minmax_element(e.entryValues, e.entryValues + e.entryCount);
            if (beyond || offStep)
                return number(draw.below(2) != 0 ? int64_t(*high) + 1 + int64_t(draw.below(4))
                                                 : int64_t(*low) - 1 - int64_t(draw.below(4)));
            return number(int64_t(e.entryValues[draw.below(uint64_t(e.entryCount))]));
        }
        case ParameterKind::Float: {
            const double min = d.floating.min;
            const double max = d.floating.max;
            const double past = std::max(max - min, 1.0) * (1e-3 + draw.unit());
            if (beyond) return number(draw.below(2) != 0 ? max + past : min - past);
            if (offStep && d.floating.inc > 0.0)
                return number(min + d.floating.inc * (double(draw.below(16)) + 0.5));
            return number(korv::loadtest::floatDraw(draw, min, max));
        }
        default:
            return number(std::strtod(line.value.c_str(), nullptr) + 1.0);
    }
}

}  // namespace korv::loadtest
