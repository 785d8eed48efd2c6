// Runtime variants that lack chosen functions, for the applets' start-up and forwarding tests.

#include <string>

#include "tests/sim/SimFixture.h"

namespace korv::sim::test {
namespace {

// Each variant lies in a folder named after it, under a variants folder next to the stage bin
// folder, with the runtime's platform library file name.
std::string variantPath(const char* variant) {
    return binDir() + "/../variants/" + variant + "/" + os::libraryFileName("grabkit5");
}

// A variant lists up to two functions it lacks. A null slot means that only one is lacking.
struct VariantCase {
    const char* variant;
    const char* missing[2];
};

// Each variant must load, lack the functions listed for it and still export every function in the
// always list.
TEST(RuntimeVariants, EachLacksExactlyItsFunctions) {
    const VariantCase rows[] = {
        {.variant = "no-init", .missing = {"Fg_InitHandleSlaveAware", "Fg_InitHandle"}},
        {.variant = "no-slave-aware", .missing = {"Fg_InitHandleSlaveAware", nullptr}},
        {.variant = "no-init-handle", .missing = {"Fg_InitHandle", nullptr}},
        {.variant = "no-last-error", .missing = {"Fg_getLastErrorNumber", nullptr}},
        {.variant = "no-free-grabber", .missing = {"Fg_FreeGrabber", nullptr}},
        {.variant = "no-acquire-ex", .missing = {"Fg_AcquireEx", nullptr}},
        {.variant = "no-parameter-info", .missing = {"Fg_getParameterInfo", nullptr}},
    };
    // Functions that each variant in the table must export.
    const char* always[] = {"Fg_getParameterIdByName", "Fg_setParameterWithType",
                            "Fg_getParameterWithType", "Fg_freeParameterStringWithType",
                            "Fg_saveConfig",           "Fg_stopAcquireEx"};
    for (const auto& row : rows) {
        auto loaded = os::loadLibraryFile(variantPath(row.variant));
        ASSERT_NE(loaded.module, nullptr) << row.variant << ": " << loaded.errorText;
        for (const char* name : row.missing) {
            if (name != nullptr) {
                EXPECT_EQ(os::findSymbol(loaded.module, name), nullptr) << row.variant << " " << name;
            }
        }
        for (const char* name : always) {
            EXPECT_NE(os::findSymbol(loaded.module, name), nullptr) << row.variant << " " << name;
        }
        // Each variant is freed before the next one is loaded.
        os::freeLibrary(loaded.module);
    }
}

// A host test preloads a variant by its path; the applet's load by name then finds that one.
TEST(RuntimeVariants, PreloadedVariantIsWhatLoadingByNameFinds) {
    // This test has no fixture, so it resets the simulation itself.
    korvSimResetAll();
    auto variant = os::loadLibraryFile(variantPath("no-slave-aware"));
    ASSERT_NE(variant.module, nullptr) << variant.errorText;
    // The missing slave-aware init shows that loading by name found the preloaded variant.
    auto byName = os::loadLibraryByName("grabkit5");
    ASSERT_NE(byName.module, nullptr);
    EXPECT_EQ(os::findSymbol(byName.module, "Fg_InitHandleSlaveAware"), nullptr);
    RuntimeFunctions rt = resolveRuntime(byName.module);
    // Without slave-aware init, the plain init entry is used instead.
    ASSERT_NE(rt.init, nullptr);

    auto image = designs::mosaikframeDesignImage();
    AprunDesignHandle design = aprunOpenDesignImage(image.data, image.size, 1);
    int board = 0;
    void* handle = rt.init("mosaikframe.hap", &board, design);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(korvSimBoardOfHandle(handle), &board) << "the variant serves the one simulated board store";
    EXPECT_EQ(rt.freeGrabber(handle), 0);
    aprunReleaseDesign(design);
    // Each load is paired with its own free.
    os::freeLibrary(byName.module);
    os::freeLibrary(variant.module);
}

}  // namespace
}  // namespace korv::sim::test
