// A host that loads an applet and unloads it again gets its address space back: nothing in the
// library (GNU unique symbols, symbols bound by other libraries) keeps it mapped. Once an instance
// has run, the library holds a reference to itself that it never gives back (the installation root
// was looked up through its own module), so from then on it stays mapped until the process ends.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/os/Os.h"
#include "sim/control/SimControl.h"
#include "tests/support/TestedApplets.h"

namespace {

using korv::testing::AppletParamName;
using korv::testing::TestedApplet;

bool mapped(const std::string& path) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.size() >= path.size() && line.compare(line.size() - path.size(), path.size(), path) == 0) {
            return true;
        }
    }
    return false;
}

class Unload : public ::testing::TestWithParam<TestedApplet> {
protected:
    std::string path() const { return korv::testing::stageFolder() + GetParam().fileName; }
};

TEST_P(Unload, LoadAndUnloadGivesTheMappingBack) {
    const std::string file = path();
    ASSERT_FALSE(mapped(file)) << "loaded before the test";
    for (int cycle = 0; cycle < 3; ++cycle) {
        const auto loaded = korv::os::loadLibraryFile(file);
        ASSERT_NE(loaded.module, nullptr) << file;
        EXPECT_NE(korv::os::findSymbol(loaded.module, "Std_entry"), nullptr);
        EXPECT_TRUE(mapped(file));
        ASSERT_TRUE(korv::os::freeLibrary(loaded.module));
        EXPECT_FALSE(mapped(file)) << "cycle " << cycle << ": still mapped after the last unload";
    }
}

TEST_P(Unload, AfterAnInstanceTheLibraryStaysLoaded) {
    const std::string file = path();
    const auto loaded = korv::os::loadLibraryFile(file);
    ASSERT_NE(loaded.module, nullptr) << file;
    korv::testing::AppletExports api;
    ASSERT_TRUE(korv::testing::resolveExports(loaded.module, api));
    korvSimResetAll();
    int board = 0;
    int error = 0;
    void* instance = api.stdEntry(&board, &error, 0);
    ASSERT_NE(instance, nullptr) << error;
    EXPECT_EQ(api.freeGrabber(&instance), 0);
    EXPECT_TRUE(korv::os::freeLibrary(loaded.module));
    EXPECT_TRUE(mapped(file));
}

// The unpinned cycles first: after the second test the library cannot leave the process.
INSTANTIATE_TEST_SUITE_P(Applets, Unload,
                         ::testing::ValuesIn(korv::testing::testedApplets().begin(),
                                             korv::testing::testedApplets().end()),
                         AppletParamName());

}  // namespace
