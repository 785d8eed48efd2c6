#pragma once

// The constant tables and the design of every applet the tests run over (KORV_APPLETS in
// cmake/KorvApplets.cmake), for consistency checks of tables and designs without loading the applet,
// and the properties by which a test of loaded applets picks those it concerns.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "designs/EmbeddedFile.h"
#include "generated/common/AppletForm.h"
#include "generated/common/AppletProfile.h"
#include "generated/common/tree/TreeNodeRow.h"
#include "tests/support/AppletList.h"

namespace korv::testing {

struct TestedProfile {
    const char* name;
    designs::EmbeddedFile (*designImage)();  // korv::designs::<applet>DesignImage()
    const engine::AppletForm& (*form)();     // korv::<applet>::form()

    const engine::AppletProfile& profile() const { return form().profile; }
};

std::span<const TestedProfile> testedProfiles();

// The listed applet's tables of that name; the test fails and the process stops when it is not built.
inline const engine::AppletProfile& testedProfileNamed(const std::string& name) {
    for (const TestedProfile& tested : testedProfiles()) {
        if (name == tested.name) return tested.profile();
    }
    ADD_FAILURE() << name << " is not built";
    std::abort();
}

// What tests choose applets by, read from the applet's own form, never from its name.
inline const engine::AppletForm& formOf(const TestedApplet& applet) {
    for (const TestedProfile& tested : testedProfiles()) {
        if (std::string(applet.name) == tested.name) return tested.form();
    }
    ADD_FAILURE() << applet.name << " has no tables";
    std::abort();
}
inline bool isLineScan(const TestedApplet& applet) {
    return formOf(applet).profile.lineTrigger != nullptr;
}
inline bool hasCaseSensitiveSettings(const TestedApplet& applet) {
    return formOf(applet).settingsCaseSensitive;
}

// The number of parameters the applet's catalogue lists (what Fg_getNrOfParameter answers); the
// figure itself is asserted once, in tests/tables.
inline int32_t catalogueSize(const engine::AppletProfile& profile) {
    return static_cast<int32_t>(std::count_if(profile.params.begin(), profile.params.end(),
                                              [](const engine::ParamRow& row) { return row.catalogued; }));
}

// Where a catalogued parameter stands in the applet's catalogue (the index Fg_getParameterName answers
// it at), taken from the applet's rows, so that a row added before it changes no test; -1 when the
// catalogue lacks it.
inline int32_t catalogueIndexOf(const engine::AppletProfile& profile, std::string_view name) {
    int32_t index = 0;
    for (const engine::ParamRow& row : profile.params) {
        if (!row.catalogued) continue;
        if (name == row.name) return index;
        ++index;
    }
    return -1;
}

// The labels of the fixed tree's nodes under a category (its path; empty for the roots) as the built
// tree lists them, taken from the applet's tables so that a category or node added to them moves no
// test: children in the order the tree order creates them, roots the last created first (the tree
// links each new root before the others).
inline std::vector<std::string> fixedTreeLabelsUnder(const engine::AppletProfile& profile,
                                                     std::string_view parent) {
    std::vector<std::string> labels;
    for (const engine::TreeNodeRow& row : profile.tree->fixedPart) {
        if (row.parent == parent) labels.emplace_back(row.label);
    }
    if (parent.empty()) std::reverse(labels.begin(), labels.end());
    return labels;
}

// Failure messages name the applet of a parameterised test.
inline void PrintTo(const TestedProfile& profile, std::ostream* out) {
    *out << profile.name;
}

struct ProfileParamName {
    std::string operator()(const ::testing::TestParamInfo<TestedProfile>& info) const {
        return info.param.name;
    }
};

}  // namespace korv::testing

// Runs a parameterised suite once per tested applet's tables.
#define KORV_INSTANTIATE_FOR_PROFILES(suite)                                                \
    INSTANTIATE_TEST_SUITE_P(Applets, suite,                                                \
                             ::testing::ValuesIn(::korv::testing::testedProfiles().begin(), \
                                                 ::korv::testing::testedProfiles().end()),  \
                             ::korv::testing::ProfileParamName())
