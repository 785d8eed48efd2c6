// The events an instance answers come from the design it started with: starts from the applet's own
// image share one copy of its events, and a start from a design file reads that file's own.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EndToEnd.h"
#include "tests/applet/TestEnvironment.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFolders.h"

namespace {

using korv::testing::TestedApplet;

class EventCatalogue : public ::testing::TestWithParam<TestedApplet> {
protected:
    void SetUp() override { korvSimResetAll(); }
};

// The name answered for each single-bit mask, and each name's mask answered back.
std::vector<std::string> eventNames(korv::testing::AppletInstance& fg) {
    std::vector<std::string> names;
    for (int bit = 0; bit < 64; ++bit) {
        const std::uint64_t mask = std::uint64_t{1} << bit;
        const char* name = fg.api.getEventName(fg.cell(), mask);
        names.emplace_back(name != nullptr ? name : "");
        if (name != nullptr) {
            EXPECT_EQ(fg.api.getEventMask(fg.cell(), name), mask) << name;
        }
    }
    return names;
}

// The applet's design file without its first event line: every later event moves down one bit.
void writeDesignWithoutFirstEvent(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    bool dropped = false;
    for (std::string line; std::getline(in, line);) {
        if (!dropped && line.starts_with("event ")) {
            dropped = true;
            continue;
        }
        out << line << "\n";
    }
}

TEST_P(EventCatalogue, EveryStartAnswersForItsOwnDesign) {
    // The applet opens "<applet>.hap" in the current folder: a changed copy of the built one, in a
    // scratch folder.
    const std::filesystem::path built = std::filesystem::absolute(korv::testing::testStageBinFolder());
    const std::string hapName = std::string(GetParam().name) + ".hap";
    std::vector<std::string> own;
    {
        korv::endtoend::Instance fg(0, GetParam());
        own = eventNames(fg);
    }
    ASSERT_FALSE(own[0].empty());
    {
        korv::testing::ScratchFolder scratch("events");
        writeDesignWithoutFirstEvent(built / hapName, scratch.path() / hapName);
        korv::applet::testing::ScopedEnvironment force("__KORV_FORCE_EXTERNAL_HAP", "1");
        korv::endtoend::Instance fromFile(0, GetParam());
        std::vector<std::string> shifted(own.begin() + 1, own.end());
        shifted.emplace_back();
        EXPECT_EQ(eventNames(fromFile), shifted);
    }
    korv::endtoend::Instance again(0, GetParam());
    EXPECT_EQ(eventNames(again), own);
}

KORV_INSTANTIATE_FOR_APPLETS(EventCatalogue);

}  // namespace
