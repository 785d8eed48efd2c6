/*
 * Start-up tests for the applet frame. Each test opens an instance through the fixture's helpers,
 * sometimes over a runtime variant, a design image or an environment setting chosen for it. It
 * then checks four things: the returned pointer, the error number left in `errorCell`, the steps
 * the test layer wrote to `layerJournal()`, and the simulator's counts of open handles and
 * designs. Failure cases also compare the single trace-log line they expect. The process-wide
 * journal, the throwing step and the simulated init failure are reset around each case so that
 * cases and tests do not leak into one another.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "applet/FgTwWrapperImpl.h"
#include "applet/RuntimeBinding.h"
#include "tests/applet/FrameFixture.h"
#include "tests/applet/TestEnvironment.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFolders.h"

namespace korv::applet::testing {
namespace {

// The error number the simulated init is told to report. It comes back in `errorCell` only when
// the runtime can hand out error numbers.
constexpr int kInitErrorNumber = -4711;
// Four bytes that the runtime does not open as a design. The "design not opened" case uses them
// and expects -100.
const unsigned char kGarbage[] = {0x00, 0x01, 0x02, 0x03};

// A function form is needed because `makeTestDefinition` takes the image as a function pointer,
// not as data.
DesignImage garbageImage() {
    return DesignImage{.data = kGarbage, .size = sizeof(kGarbage)};
}

using StartUp = FrameTest;

TEST_F(StartUp, SucceedsAndRunsTheBuildStepsInOrder) {
    // Full order of the build steps when defaults run. Cases without defaults expect the same list
    // minus its last entry.
    const std::vector<std::string> withDefaults = {
        "construct",         "buildCatalogues", "resolveDesignParameterIds",
        "initParameterInfo", "readDesignInfo",  "applyDefaults"};
    // Both the slave-aware runtime with bit 0 of flags set and the three-argument runtime skip
    // `applyDefaults`.
    const struct {
        const char* name;
        std::string runtime;
        int flags;
        bool defaults;
    } cases[] = {
        {.name = "slave-aware init", .runtime = kRuntimeLibraryName, .flags = 0, .defaults = true},
        {.name = "flags bit 0 skips the defaults",
         .runtime = kRuntimeLibraryName,
         .flags = 0x3,
         .defaults = false},
        {.name = "three-argument init",
         .runtime = runtimeVariant("no-slave-aware"),
         .flags = 1,
         .defaults = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal is process-wide, so it is cleared before each case or the previous case's
        // steps would be compared too.
        layerJournal().clear();
        FgCell cell = open(c.runtime, c.flags);
        ASSERT_NE(*cell, nullptr);
        EXPECT_EQ(errorCell, 0);
        EXPECT_EQ(Fg_getLastErrorNumber(cell), 0);
        auto expected = withDefaults;
        if (!c.defaults) {
            // `applyDefaults` is the last step, so dropping the back leaves the five build steps.
            expected.pop_back();
        }
        EXPECT_EQ(layerJournal(), expected);
        EXPECT_EQ(korvSimOpenHandleCount(), 1);
        // Freeing through the cell must also null the pointer it holds and leave no handle or
        // design open in the simulator.
        EXPECT_EQ(Fg_FreeGrabber(cell), 0);
        EXPECT_EQ(*cell, nullptr);
        EXPECT_EQ(korvSimOpenHandleCount(), 0);
        EXPECT_EQ(korvSimOpenDesignCount(), 0);
    }
}

// The default width is checked twice: through the exported getter, and in the design register on
// the simulated board. This shows `applyDefaults` wrote it through the runtime rather than only
// into the layer.
TEST_F(StartUp, DefaultsReachTheDesignThroughTheRuntime) {
    FgCell cell = open();
    int width = 0;
    EXPECT_EQ(Fg_getParameterWithType(cell, kWidthId, &width, 0, 1), 0);
    EXPECT_EQ(width, kWidthDefault);
    std::uint64_t written = 0;
    ASSERT_EQ(korvSimReadInteger(board(), kWidthRegister, &written), 0);
    EXPECT_EQ(written, static_cast<std::uint64_t>(kWidthDefault));
}

TEST_F(StartUp, NullErrorCellIsAllowed) {
    // With a null error cell, both a successful start and a start over a missing runtime must
    // return normally, the latter with nullptr.
    instance = startInstance(appletDefinition(), kRuntimeLibraryName, board(), nullptr, 0);
    EXPECT_NE(instance, nullptr);
    EXPECT_EQ(startInstance(appletDefinition(), "no_such_runtime_library", board(), nullptr, 0), nullptr);
}

// Every failing start still constructs the test layer and then destroys it, so the journal holds
// exactly "construct" and "destroy" and no handle or design stays open.
TEST_F(StartUp, EachFailureReturnsNullAndLeavesNothingBehind) {
    const AppletDefinition garbage = makeTestDefinition("mosaikframe", &garbageImage);
    const std::string missingLibrary = os::libraryFileName("no_such_runtime_library");
    const struct {
        const char* name;
        const AppletDefinition* definition;
        std::string runtime;
        bool initFails;
        int initErrorNumber;
        int expectedCell;
        // Level 0 marks a case that must leave the log empty; otherwise exactly one line with this
        // level and text is expected.
        int logLevel;  // 0: no line
        std::string logText;
    } cases[] = {
        {.name = "runtime library missing",
         .definition = &appletDefinition(),
         .runtime = "no_such_runtime_library",
         .initFails = false,
         .initErrorNumber = 0,
         .expectedCell = -2031,
         .logLevel = 6,
         .logText = "error opening dll '" + missingLibrary + "'"},
        {.name = "no init function",
         .definition = &appletDefinition(),
         .runtime = runtimeVariant("no-init"),
         .initFails = false,
         .initErrorNumber = 0,
         .expectedCell = -2031,
         .logLevel = 6,
         .logText = "cannot resolve function 'Fg_InitHandle' and/or 'Fg_InitHandleSlaveAware'"},
        {.name = "design not opened",
         .definition = &garbage,
         .runtime = kRuntimeLibraryName,
         .initFails = false,
         .initErrorNumber = 0,
         .expectedCell = -100,
         .logLevel = 0,
         .logText = ""},
        {.name = "init fails with an error number",
         .definition = &appletDefinition(),
         .runtime = kRuntimeLibraryName,
         .initFails = true,
         .initErrorNumber = kInitErrorNumber,
         .expectedCell = kInitErrorNumber,
         .logLevel = 5,
         .logText = "error calling 'Fg_InitHandleSlaveAware' (hapName = 'mosaikframe.hap')"},
        {.name = "init fails without an error number",
         .definition = &appletDefinition(),
         .runtime = kRuntimeLibraryName,
         .initFails = true,
         .initErrorNumber = 0,
         .expectedCell = -100,
         .logLevel = 5,
         .logText = "error calling 'Fg_InitHandleSlaveAware' (hapName = 'mosaikframe.hap')"},
        {.name = "three-argument init fails, runtime without error numbers",
         .definition = &appletDefinition(),
         .runtime = runtimeVariant("applet-init-handle-only-no-last-error"),
         .initFails = true,
         .initErrorNumber = kInitErrorNumber,
         .expectedCell = -100,
         .logLevel = 5,
         .logText = "error calling 'Fg_InitHandle' (hapName = 'mosaikframe.hap')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tracehubClearLog();
        layerJournal().clear();
        // Init failure is switched on only for this start and switched off right after, so the
        // next case and later tests start normally.
        korvSimSetInitFailure(c.initFails ? 1 : 0, c.initErrorNumber);
        EXPECT_EQ(start(*c.definition, c.runtime), nullptr);
        korvSimSetInitFailure(0, 0);
        // With the three-argument runtime that has no error numbers, the injected -4711 is not
        // seen and -100 is reported instead.
        EXPECT_EQ(errorCell, c.expectedCell);
        EXPECT_EQ(layerJournal(), (std::vector<std::string>{"construct", "destroy"}));
        EXPECT_EQ(korvSimOpenDesignCount(), 0);
        EXPECT_EQ(korvSimOpenHandleCount(), 0);
        const auto lines = logLines();
        if (c.logLevel == 0) {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_EQ(lines.size(), 1U);
            EXPECT_EQ(lines[0].level, c.logLevel);
            EXPECT_EQ(lines[0].text, c.logText);
        }
    }
}

// Each runtime variant lacks one of these functions. The start is refused with -2031 and logs the
// name that could not be resolved.
TEST_F(StartUp, RuntimeWithoutUntestedFunctionsIsRefused) {
    for (const char* missing :
         {"Fg_getParameterIdByName", "Fg_setParameterWithType", "Fg_getParameterWithType"}) {
        SCOPED_TRACE(missing);
        tracehubClearLog();
        EXPECT_EQ(start(appletDefinition(), runtimeVariant(std::string("applet-no-") + missing)), nullptr);
        EXPECT_EQ(errorCell, -2031);
        const auto lines = logLines();
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_EQ(lines[0].level, 6);
        EXPECT_EQ(lines[0].text, std::string("cannot resolve function '") + missing + "'");
    }
}

// With the force variable set to any value the shown cases try, even empty, the design comes from
// the file named after the fixed name. A name without a file fails with -100. Once unset, the
// garbage carried image is used and the start fails.
TEST_F(StartUp, ForcedExternalDesignIsOpenedFromTheHapFileWhateverTheValue) {
    // The carried image is garbage here, so only the file can give a design.
    const AppletDefinition fromFile = makeTestDefinition("mosaikframe", &garbageImage);
    const AppletDefinition noFile = makeTestDefinition("korvnosuchapplet", kCarriedImage);
    // The applet opens "mosaikframe.hap" in the current folder: a scratch folder with the built one.
    const std::filesystem::path built =
        std::filesystem::absolute(korv::testing::testStageBinFolder()) / "mosaikframe.hap";
    korv::testing::ScratchFolder scratch("forced-hap");
    std::filesystem::copy_file(built, scratch.path() / "mosaikframe.hap");
    for (const char* value : {"", "0"}) {
        ScopedEnvironment force("__KORV_FORCE_EXTERNAL_HAP", value);
        // When setting an empty value removed the variable, the empty case cannot be tested and is
        // skipped.
        if (std::getenv("__KORV_FORCE_EXTERNAL_HAP") == nullptr) {
            continue;  // this C library cannot hold an empty value
        }
        FgTwWrapper* opened = start(fromFile);
        EXPECT_NE(opened, nullptr) << "value '" << value << "': " << errorCell;
        // `Fg_FreeGrabber` is given the pointer's address and is called whether or not the start
        // succeeded.
        Fg_FreeGrabber(&opened);
        opened = start(noFile);
        EXPECT_EQ(opened, nullptr) << value;
        EXPECT_EQ(errorCell, -100) << value;
        Fg_FreeGrabber(&opened);
    }
    ScopedEnvironment unset("__KORV_FORCE_EXTERNAL_HAP", std::nullopt);
    EXPECT_EQ(start(fromFile), nullptr);
    EXPECT_EQ(errorCell, -100);
}

// A query with nullptr returns the remembered handle. A start that fails in init, even on another
// board, must not replace the handles of the last successful start.
TEST_F(StartUp, RemembersTheHandlesOfTheLastSuccessfulStart) {
    FgCell cell = open();
    const DesignHandle design = (*cell)->binding().getDesignHandle();
    EXPECT_EQ(rememberBoardHandle(nullptr), board());
    EXPECT_EQ(rememberDesignHandle(nullptr), design);
    Fg_FreeGrabber(cell);

    int otherBoard = 0;
    korvSimSetInitFailure(1, 0);
    EXPECT_EQ(startInstance(appletDefinition(), kRuntimeLibraryName, &otherBoard, nullptr, 0), nullptr);
    korvSimSetInitFailure(0, 0);
    EXPECT_EQ(rememberBoardHandle(nullptr), board());
    EXPECT_EQ(rememberDesignHandle(nullptr), design);
}

// Only the exact texts "YES" and "1" turn direct register access on here. "y" and a value with a
// leading space leave it off.
TEST_F(StartUp, DirectRegisterAccessSwitchFollowsTheEnvironment) {
    const struct {
        const char* value;
        bool on;
    } cases[] = {{.value = "YES", .on = true},
                 {.value = "1", .on = true},
                 {.value = "y", .on = false},
                 {.value = " yes", .on = false}};
    for (const auto& c : cases) {
        ScopedEnvironment dra("KORV_ENABLE_DRA", c.value);
        FgCell cell = open();
        EXPECT_EQ((*cell)->directRegisterAccess(), c.on) << c.value;
        Fg_FreeGrabber(cell);
    }
}

// The settings file sits next to the module that holds `startInstance`. Its section is the
// lower-case "applet_test". Case-sensitive settings read only that section's key. Settings without
// case also take the "[Applet_Test]" section and report keys upper-cased.
TEST_F(StartUp, SettingsSectionIsTheModuleNameAndTheFileIsReadFromItsFolder) {
    const auto module = os::moduleFileName(reinterpret_cast<const void*>(&startInstance));
    ASSERT_TRUE(module.has_value());
    // Searching for both separators finds the folder on either path style.
    const std::string folder = module->substr(0, module->find_last_of("\\/"));
    const std::string settingsPath = folder + "/inspect.conf";
    {
        std::ofstream file(settingsPath);
        file << "[applet_test]\nSomeDesignParameter = yes\n[Applet_Test]\nOther=1\n";
    }
    const struct {
        const char* name;
        bool caseSensitive;
        std::set<std::string> keys;
    } cases[] = {
        {.name = "area scan: case-sensitive", .caseSensitive = true, .keys = {"SomeDesignParameter"}},
        {.name = "line scan: without case", .caseSensitive = false, .keys = {"OTHER", "SOMEDESIGNPARAMETER"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AppletDefinition definition = makeTestDefinition("mosaikframe", kCarriedImage, c.caseSensitive);
        FgTwWrapper* opened = start(definition);
        ASSERT_NE(opened, nullptr);
        auto& impl = dynamic_cast<FgTwWrapperImpl&>(*opened);
        EXPECT_EQ(impl.settingsSection(), "applet_test");
        EXPECT_EQ(impl.settings().keysOfSection(impl.settingsSection()), c.keys);
        Fg_FreeGrabber(&opened);
    }
    std::remove(settingsPath.c_str());
}

// A non-int exception from a build step must end in nullptr and -2099. The layer must be destroyed
// as the last journal entry, with nothing left open.
TEST_F(StartUp, UnexpectedExceptionInABuildStepFreesEverything) {
    for (const char* step : {"buildCatalogues", "applyDefaults"}) {
        SCOPED_TRACE(step);
        throwingStep() = step;
        EXPECT_EQ(start(appletDefinition()), nullptr);
        throwingStep().clear();
        EXPECT_EQ(errorCell, -2099);
        EXPECT_EQ(layerJournal().back(), "destroy");
        EXPECT_EQ(korvSimOpenHandleCount(), 0);
        EXPECT_EQ(korvSimOpenDesignCount(), 0);
    }
}

}  // namespace
}  // namespace korv::applet::testing
