#pragma once

// SETs drawn from an applet's own description, as a host gives them: its writable numeric,
// enumeration and text nodes, with values on, inside and around their limits as the tree shows them
// at that moment. A seed draws with the raw generator only, so that every platform draws the same.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/ParameterNode.h"
#include "tests/support/TestedApplets.h"
#include "tests/support/TreeNodes.h"

namespace korv::loadtest {

class Draw {
public:
    explicit Draw(uint64_t seed) : engine_(seed) {}
    uint64_t below(uint64_t n) { return n == 0 ? 0 : engine_() % n; }
    double unit() { return double(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

// Texts a host might give a file-name parameter; none holds a character the file format cuts at.
inline const char* const kDrawnTexts[] = {"", "roundtrip.raw", "missing/folder/file.lut"};

inline bool settable(const ParameterNode& node) {
    if ((node.access & kParameterAccessWrite) == 0 || node.id == 0) return false;
    switch (node.kind) {
        case ParameterKind::Integer:
        case ParameterKind::SignedInteger:
        case ParameterKind::Enumeration:
        case ParameterKind::Float:
        case ParameterKind::String:
            return true;
        default:
            return false;
    }
}

inline const ParameterNode* treeOf(testing::AppletInstance& fg) {
    return static_cast<const ParameterNode*>(fg.api.getParameterInfo(fg.cell(), 0));
}

// Valid while the instance lives.
inline std::vector<const ParameterNode*> settableNodes(testing::AppletInstance& fg) {
    std::vector<const ParameterNode*> nodes;
    testing::forEachParameterNode(treeOf(fg), [&nodes](const ParameterNode& node) {
        if (settable(node)) nodes.push_back(&node);
    });
    return nodes;
}

// One SET as a host gives it: the node's SDK name and the value in the node's kind.
struct Set {
    std::string name;
    ParameterKind kind = ParameterKind::Integer;
    int32_t i = 0;
    double d = 0.0;
    std::string text;
};

inline Set integerSet(const char* name, int32_t value) {
    Set set;
    set.name = name;
    set.i = value;
    return set;
}

inline Set floatSet(const char* name, double value) {
    Set set;
    set.name = name;
    set.kind = ParameterKind::Float;
    set.d = value;
    return set;
}

inline std::string describe(const Set& set) {
    std::ostringstream out;
    out.precision(17);
    out << set.name << " = ";
    if (set.kind == ParameterKind::Float) {
        out << set.d;
    } else if (set.kind == ParameterKind::String) {
        out << "'" << set.text << "'";
    } else {
        out << set.i;
    }
    return out.str();
}

inline int apply(testing::AppletInstance& fg, const Set& set) {
    const int32_t id = fg.api.getParameterIdByName(fg.cell(), set.name.c_str());
    if (set.kind == ParameterKind::Float) return fg.setDouble(id, set.d);
    if (set.kind == ParameterKind::String) return fg.setText(id, set.text.c_str());
    return fg.setInt(id, set.i);
}

inline int64_t integerDraw(Draw& draw, int64_t min, int64_t max, int64_t inc) {
    const int64_t step = inc > 1 ? inc : 1;
    switch (draw.below(6)) {
        case 0:
            return min;
        case 1:
            return max;
        case 2:
            return min - 1;
        case 3:
            return max + 1;
        case 4:
            return min + int64_t(draw.below(8)) * step;
        default:
            return max <= min ? min : min + int64_t(draw.below(uint64_t(max - min) / step + 1)) * step;
    }
}

inline double floatDraw(Draw& draw, double min, double max) {
    const double span = max - min;
    switch (draw.below(7)) {
        case 0:
            return min;
        case 1:
            return max;
        case 2:
            return min - span * 1e-3;
        case 3:
            return max + span * 1e-3;
        case 4: {  // logarithmically spread, for ranges over many decades
            const double low = std::max(min, 1e-3);
            if (!(max > low)) return min;
            return low * std::pow(max / low, draw.unit());
        }
        case 5:  // a value a person types
            return std::round((min + span * draw.unit()) * 100.0) / 100.0;
        default:
            return min + span * draw.unit();
    }
}

inline Set drawSet(Draw& draw, const ParameterNode& node) {
    Set set;
    set.name = node.sdkName != nullptr ? node.sdkName : node.displayName;
    set.kind = node.kind;
    const ParameterKindData& d = node.data;
    switch (node.kind) {
        case ParameterKind::Integer: {
            const int64_t value =
                integerDraw(draw, uint32_t(d.integer.min), uint32_t(d.integer.max), uint32_t(d.integer.inc));
            set.i = int32_t(uint32_t(value));
            break;
        }
        case ParameterKind::SignedInteger:
            set.i = int32_t(integerDraw(draw, d.integer.min, d.integer.max, d.integer.inc));
            break;
        case ParameterKind::Enumeration: {
            const EnumerationData& e = d.enumeration;
            set.i = e.entryCount > 0 && draw.below(8) != 0 ? e.entryValues[draw.below(uint64_t(e.entryCount))]
                                                           : -1;
            break;
        }
        case ParameterKind::Float:
            set.d = floatDraw(draw, d.floating.min, d.floating.max);
            break;
        default:
            set.text = kDrawnTexts[draw.below(std::size(kDrawnTexts))];
            break;
    }
    return set;
}

// A sequence of SETs and what each answered.
struct SetSequence {
    std::vector<Set> sets;
    std::vector<int> results;

    std::string text() const {
        std::string lines;
        for (size_t i = 0; i < sets.size(); ++i) {
            lines +=
                "\n  SET " + describe(sets[i]) + " -> " + std::to_string(i < results.size() ? results[i] : 0);
        }
        return lines;
    }
};

// `count` SETs drawn from the instance's tree as it shows it before each SET, run on it.
inline SetSequence walk(testing::AppletInstance& fg, Draw& draw, int count) {
    SetSequence walked;
    for (int n = 0; n < count; ++n) {
        const auto nodes = settableNodes(fg);
        if (nodes.empty()) break;
        walked.sets.push_back(drawSet(draw, *nodes[draw.below(nodes.size())]));
        walked.results.push_back(apply(fg, walked.sets.back()));
    }
    return walked;
}

}  // namespace korv::loadtest
