// The parameter tree a host reads decides what it offers its users: every numeric and enumeration
// node that can be written is set to the values around and on its limits (min-1, min, max, max+1, for
// integers a value off the step) and to every entry. A value is accepted exactly when the node's
// limits, read right before the write, allow it. A node the tree shows read-only is not probed: its
// access follows the mode of its block (what a host offers for editing now), which the setters do
// not consult. The increment of a float node is the step of a
// host's input field, not a rule: floats between steps are accepted. Each node is put back to its
// value afterwards, so that one node's probes do not narrow the next one's. The exceptions below are
// nodes whose setters deliberately decide otherwise, each with its reason.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/ParameterNode.h"
#include "sim/control/SimControl.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestedApplets.h"
#include "tests/support/TreeNodes.h"

namespace {

using korv::testing::AppletInstance;
using korv::testing::TestedApplet;

enum class Probe { BelowMin, StepBelowMin, Min, Max, StepAboveMax, AboveMax, OffStep, Entry, NotAnEntry };

const char* probeName(Probe probe) {
    switch (probe) {
        case Probe::BelowMin:
            return "min-1";
        case Probe::StepBelowMin:
            return "min-inc";
        case Probe::Min:
            return "min";
        case Probe::Max:
            return "max";
        case Probe::StepAboveMax:
            return "max+inc";
        case Probe::AboveMax:
            return "max+1";
        case Probe::OffStep:
            return "off-step";
        case Probe::Entry:
            return "entry";
        case Probe::NotAnEntry:
            return "not an entry";
    }
    return "?";
}

// A node whose setter decides otherwise than its limits, on purpose. Applet "*" means every applet;
// a name ending in '*' stands for every name it starts.
struct Exception {
    const char* applet;
    const char* name;
    Probe probe;
    const char* reason;
};

const Exception kExceptions[] = {
    {"*", "FG_SENDSOFTWARETRIGGER", Probe::Min, "a software trigger is refused outside ATM_SOFTWARE"},
    {"*", "FG_SENDSOFTWARETRIGGER", Probe::Max, "a software trigger is refused outside ATM_SOFTWARE"},
    {"*", "FG_TRIGGER_FRAMESPERSECOND", Probe::Max,
     "the timing rule: the trigger period must exceed every pulse-form delay and width"},
    {"*", "FG_TRIGGER_PULSEFORMGEN*_DELAY", Probe::Max,
     "the timing rule: the delay must stay below the trigger period"},
    {"*", "FG_TRIGGER_PULSEFORMGEN*_WIDTH", Probe::Max,
     "a width whose tick count does not fit the 32-bit register is refused"},
    {"*", "FG_IMG_SELECT", Probe::Max, "the selected image stays below FG_IMG_SELECT_PERIOD"},
    {"*", "FG_DEBUGSOURCE", Probe::Max, "only the debug modules the design lists can be selected"},
    {"*", "FG_CAMERASIMULATOR_FRAMERATE", Probe::Max,
     "the frame rate is bounded by the pixel rate over the simulated frame size"},
    {"*", "FG_CAMERASIMULATOR_LINERATE", Probe::Max,
     "the line rate is bounded by the pixel rate over the simulated line width"},
};

bool nameMatches(const std::string& pattern, const std::string& name) {
    const auto star = pattern.find('*');
    if (star == std::string::npos) return pattern == name;
    const std::string head = pattern.substr(0, star);
    const std::string tail = pattern.substr(star + 1);
    return name.size() >= head.size() + tail.size() && name.compare(0, head.size(), head) == 0 &&
           name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

bool excepted(const std::string& applet, const std::string& name, Probe probe) {
    for (const Exception& e : kExceptions) {
        if ((std::string(e.applet) == "*" || applet == e.applet) && nameMatches(e.name, name) &&
            probe == e.probe) {
            return true;
        }
    }
    return false;
}

bool writableNumeric(const ParameterNode& node) {
    switch (node.kind) {
        case ParameterKind::Integer:
        case ParameterKind::SignedInteger:
        case ParameterKind::Enumeration:
        case ParameterKind::Float:
        case ParameterKind::Unsigned64:
        case ParameterKind::Integer64:
            return (node.access & 2) != 0 && node.id != 0;
        default:
            return false;
    }
}

void collect(const ParameterNode* node, std::vector<const ParameterNode*>& out) {
    if (node == nullptr) return;
    if (node->kind == ParameterKind::Category) {
        const CategoryData& category = node->data.category;
        for (int i = 0; i < category.childCount; ++i) collect(category.children[i], out);
    } else if (writableNumeric(*node)) {
        out.push_back(node);
    }
}

std::vector<const ParameterNode*> writableNodes(const ParameterNode* roots) {
    std::vector<const ParameterNode*> nodes;
    for (const ParameterNode* root = roots; root != nullptr; root = root->nextRoot) collect(root, nodes);
    return nodes;
}

// A value to write, kept as the widest type of its kind: integers exact, floats as doubles.
struct Value {
    long double number;
    Probe probe;
};

// The values to try on a node, from its limits as they are now.
std::vector<Value> probesOf(const ParameterNode& node) {
    std::vector<Value> values;
    auto around = [&](long double min, long double max, long double inc, long double lowest,
                      long double highest) {
        if (min > lowest) values.push_back({min - 1, Probe::BelowMin});
        values.push_back({min, Probe::Min});
        values.push_back({max, Probe::Max});
        if (max < highest) values.push_back({max + 1, Probe::AboveMax});
        if (inc > 1 && min + 1 < max) values.push_back({min + 1, Probe::OffStep});
    };
    const ParameterKindData& d = node.data;
    switch (node.kind) {
        case ParameterKind::Integer:
            around(static_cast<std::uint32_t>(d.integer.min), static_cast<std::uint32_t>(d.integer.max),
                   static_cast<std::uint32_t>(d.integer.inc), 0, std::numeric_limits<std::uint32_t>::max());
            break;
        case ParameterKind::SignedInteger:
            around(d.integer.min, d.integer.max, d.integer.inc, std::numeric_limits<std::int32_t>::min(),
                   std::numeric_limits<std::int32_t>::max());
            break;
        case ParameterKind::Unsigned64:
            around(d.unsigned64.min, d.unsigned64.max, d.unsigned64.inc, 0,
                   std::numeric_limits<std::uint64_t>::max());
            break;
        case ParameterKind::Integer64:
            around(d.integer64.min, d.integer64.max, d.integer64.inc,
                   std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
            break;
        case ParameterKind::Float: {
            // One input step beyond a limit as well, where the node has a step of its own: a setter
            // whose limit lies a little beyond the tree's shows there.
            const double step = d.floating.inc;
            const bool stepped = step > 1e-9 && step < 1;
            values.push_back({d.floating.min - 1, Probe::BelowMin});
            if (stepped) values.push_back({d.floating.min - step, Probe::StepBelowMin});
            values.push_back({d.floating.min, Probe::Min});
            values.push_back({d.floating.max, Probe::Max});
            if (stepped) values.push_back({d.floating.max + step, Probe::StepAboveMax});
            values.push_back({d.floating.max + 1, Probe::AboveMax});
            break;
        }
        case ParameterKind::Enumeration: {
            const EnumerationData& e = d.enumeration;
            std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
            std::int32_t highest = std::numeric_limits<std::int32_t>::min();
            for (int i = 0; i < e.entryCount; ++i) {
                values.push_back({static_cast<long double>(e.entryValues[i]), Probe::Entry});
                lowest = std::min(lowest, e.entryValues[i]);
                highest = std::max(highest, e.entryValues[i]);
            }
            if (e.entryCount > 0) {
                values.push_back({static_cast<long double>(lowest) - 1, Probe::NotAnEntry});
                values.push_back({static_cast<long double>(highest) + 1, Probe::NotAnEntry});
            }
            break;
        }
        default:
            break;
    }
    return values;
}

bool isEntry(const EnumerationData& e, long double value) {
    for (int i = 0; i < e.entryCount; ++i) {
        if (e.entryValues[i] == value) return true;
    }
    return false;
}

template <typename Limit>
bool onIntegerLimits(long double value, Limit min, Limit max, Limit inc) {
    if (value < min || value > max) return false;
    if (inc <= 1) return true;
    return std::fmod(value - min, static_cast<long double>(inc)) == 0;
}

// Whether the node, as it is now, allows the value.
bool allowedBy(const ParameterNode& node, long double value) {
    const ParameterKindData& d = node.data;
    switch (node.kind) {
        case ParameterKind::Integer:
            return onIntegerLimits<std::uint32_t>(value, d.integer.min, d.integer.max, d.integer.inc);
        case ParameterKind::SignedInteger:
            return onIntegerLimits<std::int32_t>(value, d.integer.min, d.integer.max, d.integer.inc);
        case ParameterKind::Unsigned64:
            return onIntegerLimits<std::uint64_t>(value, d.unsigned64.min, d.unsigned64.max,
                                                  d.unsigned64.inc);
        case ParameterKind::Integer64:
            return onIntegerLimits<std::int64_t>(value, d.integer64.min, d.integer64.max, d.integer64.inc);
        case ParameterKind::Float:
            return value >= d.floating.min && value <= d.floating.max;
        case ParameterKind::Enumeration:
            return isEntry(d.enumeration, value);
        default:
            return false;
    }
}

// The host's type code for a value of the node's kind.
int typeOf(const ParameterNode& node) {
    switch (node.kind) {
        case ParameterKind::Integer:
            return 3;
        case ParameterKind::Unsigned64:
        case ParameterKind::Integer64:
            return 4;
        case ParameterKind::Float:
            return 5;
        default:
            return 2;
    }
}

template <typename Stored>
void store(unsigned char* cell, long double value) {
    const auto stored = static_cast<Stored>(value);
    std::memcpy(cell, &stored, sizeof stored);
}

// Writes the value in the host cell layout of the node's kind.
int write(AppletInstance& fg, const ParameterNode& node, long double value) {
    alignas(8) unsigned char cell[16] = {};
    switch (node.kind) {
        case ParameterKind::Integer:
            store<std::uint32_t>(cell, value);
            break;
        case ParameterKind::SignedInteger:
        case ParameterKind::Enumeration:
            store<std::int32_t>(cell, value);
            break;
        case ParameterKind::Unsigned64:
            store<std::uint64_t>(cell, value);
            break;
        case ParameterKind::Integer64:
            store<std::int64_t>(cell, value);
            break;
        default:
            store<double>(cell, value);
            break;
    }
    return fg.api.setParameterWithType(fg.cell(), node.id, cell, 0, typeOf(node));
}

class Description : public ::testing::TestWithParam<TestedApplet> {
protected:
    void SetUp() override { korvSimResetAll(); }
    // Parameters that name files may be written: the applet writes into the scratch folder.
    korv::testing::ScratchFolder scratch{"description"};
};

TEST_P(Description, SettersAcceptExactlyWhatTheTreeAllows) {
    AppletInstance fg(GetParam());
    ASSERT_TRUE(fg.started()) << fg.startError();
    const auto* roots = static_cast<const ParameterNode*>(fg.api.getParameterInfo(fg.cell(), 0));
    std::vector<std::int32_t> ids;
    std::vector<std::string> names;
    for (const ParameterNode* node : writableNodes(roots)) {
        ids.push_back(node->id);
        names.emplace_back(node->sdkName != nullptr ? node->sdkName : node->displayName);
    }
    ASSERT_FALSE(ids.empty());
    std::vector<std::string> disagreements;
    for (std::size_t n = 0; n < ids.size(); ++n) {
        const ParameterNode* first = korv::testing::findTreeNode(roots, ids[n]);
        ASSERT_NE(first, nullptr) << names[n];
        alignas(8) unsigned char before[16] = {};
        const int type = typeOf(*first);
        const bool restorable = fg.api.getParameterWithType(fg.cell(), ids[n], before, 0, type) == 0;
        for (const Value& probe : probesOf(*first)) {
            // The node as it is now: an accepted value may have moved its own limits.
            const ParameterNode* node = korv::testing::findTreeNode(roots, ids[n]);
            const bool allowed = allowedBy(*node, probe.number);
            const int result = write(fg, *node, probe.number);
            if ((result == 0) != allowed && !excepted(GetParam().name, names[n], probe.probe)) {
                std::ostringstream line;
                line.precision(17);
                line << names[n] << " " << probeName(probe.probe) << " " << static_cast<double>(probe.number)
                     << (allowed ? ": allowed by the tree, refused with "
                                 : ": not allowed by the tree, accepted")
                     << (allowed ? std::to_string(result) : "");
                disagreements.push_back(line.str());
            }
        }
        if (restorable) fg.api.setParameterWithType(fg.cell(), ids[n], before, 0, type);
    }
    std::string all;
    for (const std::string& line : disagreements) all += "\n  " + line;
    EXPECT_TRUE(disagreements.empty()) << disagreements.size() << " disagreements:" << all;
}

KORV_INSTANTIATE_FOR_APPLETS(Description);

}  // namespace
