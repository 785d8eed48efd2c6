/*
 * Tests dynamic library loading, the executable's module path, and the precise sleep.
 * DynamicLibrary must keep the system error of a failed load and report none after a successful
 * one. The free functions load by base name and unload through a cell. preciseSleepTicks turns a
 * seconds-and-nanoseconds span into counter ticks, and preciseSleep must wait at least the span.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/DynamicLibrary.h"
#include "platform/PreciseSleep.h"
#include "platform/os/Os.h"
#include "tests/platform/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using korv::platform::DynamicLibrary;
using korv::platform::TimeSpan;

fs::path binDir() {
    return testBinDir();
}

TEST(DynamicLibraryTest, FailedLoadKeepsTheSystemErrorAndALaterLoadClearsIt) {
    DynamicLibrary missing((binDir() / "no_such_library.bin").string(), true, true);
    EXPECT_FALSE(missing.isLoaded());
    EXPECT_NE(missing.lastError(), 0u);
    EXPECT_FALSE(missing.errorText().empty());
    EXPECT_EQ(korv::platform::lookupSymbol(missing, "anything"), nullptr);

    // Built with false as the third argument, the object stays unloaded until load() is called.
    DynamicLibrary present((binDir() / korv::os::libraryFileName("tracehub")).string(), true, false);
    EXPECT_FALSE(present.isLoaded());
    present.load();
    ASSERT_TRUE(present.isLoaded());
    EXPECT_EQ(present.lastError(), 0u);
    EXPECT_TRUE(present.errorText().empty());
    EXPECT_EQ(korv::platform::lookupSymbol(present, "no_such_symbol"), nullptr);
}

TEST(DynamicLibraryTest, LoadsByBaseNameAndUnloadsThroughItsCell) {
    // The build names stand-in libraries the way the loader maps base names.
    EXPECT_TRUE(fs::exists(binDir() / korv::os::libraryFileName("tracehub")));
    korv::platform::ModuleHandle module = korv::platform::loadLibrary("tracehub");
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(korv::platform::holdsModule(&module));
    EXPECT_EQ(korv::platform::unloadModuleCell(&module), 0);
    EXPECT_FALSE(korv::platform::holdsModule(&module));
    // Unloading a null module reports -1, not success.
    EXPECT_EQ(korv::platform::unloadModule(nullptr), -1);
}

TEST(OsTest, ModuleFileNameIsTheAbsolutePathOfTheExecutable) {
    // The static variable's address lies inside the test executable, so the module found for it is
    // the executable itself.
    static int anchor = 0;
    auto path = korv::os::moduleFileName(&anchor);
    ASSERT_TRUE(path.has_value());
    EXPECT_TRUE(fs::path(*path).is_absolute()) << *path;
    EXPECT_TRUE(fs::equivalent(fs::path(*path).parent_path(), binDir())) << *path;
}

// The cases expect the span to be cut to whole microseconds before it is scaled. At 1 GHz, 1500 ns
// gives 1 microsecond and so 1000 ticks, not 1500. Likewise {1, 999999999} gives 1999999
// microseconds, which at 10 MHz is 19999990 ticks, and 80 ns gives 0.
TEST(PreciseSleepTest, TicksForASpan) {
    const struct {
        const char* name;
        std::int64_t frequency;
        TimeSpan span;
        std::int64_t ticks;
    } cases[] = {
        {.name = "below a microsecond", .frequency = 10000000, .span = {0, 80}, .ticks = 0},
        {.name = "cut to whole microseconds", .frequency = 10000000, .span = {0, 1500}, .ticks = 10},
        {.name = "seconds", .frequency = 10000000, .span = {2, 0}, .ticks = 20000000},
        {.name = "both parts", .frequency = 10000000, .span = {1, 999999999}, .ticks = 19999990},
        {.name = "nanosecond counter", .frequency = 1000000000, .span = {0, 1500}, .ticks = 1000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(korv::platform::preciseSleepTicks(c.frequency, c.span), c.ticks) << c.name;
    }
}

TEST(PreciseSleepTest, WaitsAtLeastTheSpan) {
    auto start = std::chrono::steady_clock::now();
    // 20000000 ns is 20 ms, which matches the lower bound checked on the steady clock.
    EXPECT_EQ(korv::platform::preciseSleep({0, 20000000}), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}

}  // namespace
