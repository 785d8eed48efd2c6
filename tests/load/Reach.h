#pragma once

// What SETs reach from a saved state: the load's tests hold what a load takes of a file to what some
// order of SETs brings an instance to.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "tests/load/FileEdits.h"
#include "tests/load/RandomSets.h"
#include "tests/load/SavedState.h"
#include "tests/support/TestedApplets.h"
#include "tests/support/TextFiles.h"
#include "tests/support/TreeNodes.h"

namespace korv::loadtest {

// A file's value as a host's SET gives it, in the kind of the key's node; none for a number no SET
// can give.
inline std::optional<Set> setOfLine(testing::AppletInstance& fg, const std::string& key,
                                    const std::string& value) {
    Set set;
    set.name = key;
    if (value.size() >= 2 && value.front() == '\'') {
        set.kind = ParameterKind::String;
        set.text = value.substr(1, value.size() - 2);
        return set;
    }
    const ParameterNode* node = testing::findTreeNode(treeOf(fg), key.c_str());
    if (node != nullptr && node->kind == ParameterKind::Float) {
        set.kind = ParameterKind::Float;
        set.d = std::strtod(value.c_str(), nullptr);
        return set;
    }
    const long long number = std::strtoll(value.c_str(), nullptr, 10);
    if (number < INT32_MIN || number > int64_t(UINT32_MAX)) return std::nullopt;
    set.i = int32_t(uint32_t(number));
    return set;
}

// Whether two values of a file line are the same: the same text, or the same number however written.
inline bool sameValue(const std::string& value, const std::string& other) {
    if (value == other) return true;
    char* end = nullptr;
    char* otherEnd = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    const double otherNumber = std::strtod(other.c_str(), &otherEnd);
    return !value.empty() && !other.empty() && *end == '\0' && *otherEnd == '\0' && number == otherNumber;
}

inline bool sameValues(const std::string& file, const std::string& other) {
    const std::vector<SavedLine> lines = portSection(file);
    const std::vector<SavedLine> others = portSection(other);
    return std::equal(lines.begin(), lines.end(), others.begin(), others.end(),
                      [](const SavedLine& line, const SavedLine& otherLine) {
                          return line.key == otherLine.key && sameValue(line.value, otherLine.value);
                      });
}

// Searches the SETs that bring a probe, from the state a load of the start file gives it, to the values
// of that state with the edits made: the edits' SETs in each of their orders, alone, then each order
// after a SET of one of the detour rows to one of the values its node offers and before the SET of
// that row back (or before the row's own edit, for an edited row). A sequence reaches the edited values when
// every SET of it is taken and the probe then saves them.
class ReachSearch {
public:
    ReachSearch(testing::AppletInstance& probe, std::string startPath, std::vector<LineEdit> edits)
        : probe(probe), startPath(std::move(startPath)), edits(std::move(edits)) {}

    // The first sequence that reaches the edited values; none when none does.
    std::optional<SetSequence> find(const std::vector<std::string>& detourRows) {
        restore();
        const std::string baseline = savedText();
        const std::string target = withEdits(baseline, edits);
        std::vector<Set> sets;
        for (const LineEdit& edit : edits) {
            const std::optional<Set> set = setOfLine(probe, edit.key, edit.value);
            if (!set || target.empty()) return std::nullopt;
            sets.push_back(*set);
        }
        std::vector<std::pair<Set, std::optional<Set>>> detours;  // a detour row's SET, and its SET back
        for (const std::string& row : detourRows) addDetours(row, baseline, detours);
        std::vector<size_t> order(sets.size());
        std::iota(order.begin(), order.end(), size_t{0});
        do {
            SetSequence sequence;
            for (const size_t i : order) sequence.sets.push_back(sets[i]);
            if (reaches(sequence, target)) return sequence;
            for (const auto& [away, back] : detours) {
                SetSequence around;
                around.sets.push_back(away);
                around.sets.insert(around.sets.end(), sequence.sets.begin(), sequence.sets.end());
                if (back) around.sets.push_back(*back);
                if (reaches(around, target)) return around;
            }
        } while (std::next_permutation(order.begin(), order.end()));
        return std::nullopt;
    }

private:
    void restore() {
        if (!changed) return;
        EXPECT_EQ(probe.load(startPath), 0) << "the probe's load of " << startPath;
        changed = false;
    }

    std::string savedText() {
        EXPECT_EQ(probe.save(kReached), 0);
        return testing::readText(kReached);
    }

    void addDetours(const std::string& row, const std::string& baseline,
                    std::vector<std::pair<Set, std::optional<Set>>>& detours) {
        const bool edited =
            std::any_of(edits.begin(), edits.end(), [&](const LineEdit& e) { return e.key == row; });
        const ParameterNode* node = testing::findTreeNode(treeOf(probe), row.c_str());
        const std::string held = valueIn(baseline, row);
        if (node == nullptr || held.empty()) return;
        const std::optional<Set> back = setOfLine(probe, row, held);
        if (!back) return;
        auto add = [&](Set away) { detours.emplace_back(std::move(away), edited ? std::nullopt : back); };
        Set away = *back;
        const ParameterKindData& d = node->data;
        switch (node->kind) {
            case ParameterKind::Enumeration:
                for (int32_t i = 0; i < d.enumeration.entryCount; ++i) {
                    away.i = d.enumeration.entryValues[i];
                    add(away);
                }
                break;
            case ParameterKind::Float:
                for (const double value : {d.floating.min, d.floating.max}) {
                    away.d = value;
                    add(away);
                }
                break;
            case ParameterKind::Integer:
            case ParameterKind::SignedInteger:
                for (const int64_t value : {d.integer.min, d.integer.max}) {
                    away.i = int32_t(value);
                    add(away);
                }
                break;
            default:
                break;
        }
    }

    bool reaches(SetSequence& sequence, const std::string& target) {
        restore();
        for (const Set& set : sequence.sets) {
            sequence.results.push_back(apply(probe, set));
            if (sequence.results.back() != 0) return false;
            changed = true;  // a refused SET changes nothing
        }
        return sameValues(savedText(), target);
    }

    static constexpr const char* kReached = "reached.tcf";

    testing::AppletInstance& probe;
    std::string startPath;
    std::vector<LineEdit> edits;
    bool changed = true;
};

}  // namespace korv::loadtest
