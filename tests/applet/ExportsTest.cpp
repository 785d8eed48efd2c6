/*
 * Checks the exported C entry points of the applet frame against a simulated board and runtime
 * library, through the FrameTest fixture that opens an instance and checks in TearDown that every
 * runtime handle and design is given back. Most tests open an instance, call exports through the
 * cell returned by open, and compare both the return value and what Fg_getLastErrorNumber reports
 * afterwards. Runtime variants built without one function show how a forwarded call behaves when
 * that function is absent. Several loops first make a call that succeeds, so that the error seen
 * next can only come from the call under test.
 */
#include <cstring>
#include <functional>
#include <string>

#include "applet/RuntimeBinding.h"
#include "base/ErrorCodes.h"
#include "base/TypedAccess.h"
#include "interfaces/aprun/Aprun.h"
#include "sim/core/CoreApi.h"
#include "tests/applet/FrameFixture.h"
#include "tests/applet/TestEnvironment.h"

namespace korv::applet::testing {
namespace {

using Exports = FrameTest;

// Runs every export twice: with a null cell, and with a cell that points at a null instance.
TEST_F(Exports, BadHandleCellTouchesNothing) {
    FgTwWrapper* empty = nullptr;
    // The inner lambdas capture cell by reference, so each pass of the loop builds the cases again
    // against the current cell.
    for (FgCell cell : {static_cast<FgCell>(nullptr), &empty}) {
        int value = 0;
        char text[] = "t";
        std::uint64_t size = 0;
        const struct {
            const char* name;
            std::function<std::int64_t()> call;
            // Exports returning a pointer are mapped to 1 or 0 and expected to give 0, that is a
            // null result; Fg_getEventMask is expected to answer 0.
            std::int64_t expected;
        } cases[] = {
            {"Fg_getAppletId", [&] { return Fg_getAppletId(cell, nullptr); }, kErrInvalidHandleCell},
            {"Fg_setParameterWithType", [&] { return Fg_setParameterWithType(cell, kWidthId, &value, 0, 1); },
             kErrInvalidHandleCell},
            {"Fg_getParameterWithType", [&] { return Fg_getParameterWithType(cell, kWidthId, &value, 0, 1); },
             kErrInvalidHandleCell},
            {"Fg_freeParameterStringWithType",
             [&] { return Fg_freeParameterStringWithType(cell, 1, text, 0, 22); }, kErrInvalidHandleCell},
            {"Fg_getNrOfParameter", [&] { return Fg_getNrOfParameter(cell); }, kErrInvalidHandleCell},
            {"Fg_getParameterName", [&] { return Fg_getParameterName(cell, 0) != nullptr ? 1 : 0; }, 0},
            {"Fg_getParameterId", [&] { return Fg_getParameterId(cell, 0); }, kErrInvalidHandleCell},
            {"Fg_getParameterIdByName", [&] { return Fg_getParameterIdByName(cell, "FG_WIDTH"); },
             kErrInvalidHandleCell},
            {"Fg_getStatusEx", [&] { return Fg_getStatusEx(cell, 0, 0, 0, 0); }, kErrInvalidHandleCell},
            {"Fg_saveConfig", [&] { return Fg_saveConfig(cell, "x.tcf"); }, kErrInvalidHandleCell},
            {"Fg_loadConfig", [&] { return Fg_loadConfig(cell, "x.tcf"); }, kErrInvalidHandleCell},
            {"Fg_AcquireEx", [&] { return Fg_AcquireEx(cell, 0, 1, 0, 0); }, kErrInvalidHandleCell},
            {"Fg_stopAcquireEx", [&] { return Fg_stopAcquireEx(cell, 0, 0, 0); }, kErrInvalidHandleCell},
            {"Fg_getLastPicNumberEx", [&] { return Fg_getLastPicNumberEx(cell, 0, 0); },
             kErrInvalidHandleCell},
            {"Fg_getLastPicNumberBlockingEx", [&] { return Fg_getLastPicNumberBlockingEx(cell, 1, 0, 1, 0); },
             kErrInvalidHandleCell},
            {"Fg_FreeGrabber", [&] { return Fg_FreeGrabber(cell); }, kErrInvalidHandleCell},
            {"Fg_getLastErrorNumber", [&] { return Fg_getLastErrorNumber(cell); }, kErrInvalidHandleCell},
            {"Fg_getParameterInfo", [&] { return Fg_getParameterInfo(cell, 0) != nullptr ? 1 : 0; }, 0},
            {"Fg_getParameterInfoXML", [&] { return Fg_getParameterInfoXML(cell, 0, nullptr, &size); },
             kErrInvalidHandleCell},
            {"Fg_AllocShading", [&] { return Fg_AllocShading(cell, 0, 0, 0) != nullptr ? 1 : 0; }, 0},
            {"Fg_FreeShading", [&] { return Fg_FreeShading(cell, nullptr); }, kErrInvalidHandleCell},
            {"Shad_SetSubValueLine", [&] { return Shad_SetSubValueLine(cell, nullptr, 0, 0, 1.0F); },
             kErrInvalidHandleCell},
            {"Shad_SetMultValueLine", [&] { return Shad_SetMultValueLine(cell, nullptr, 0, 0, 1.0F); },
             kErrInvalidHandleCell},
            {"Shad_SetFixedPatternNoiseLine",
             [&] { return Shad_SetFixedPatternNoiseLine(cell, nullptr, 0, 0, 1); }, kErrInvalidHandleCell},
            {"Shad_GetMaxLine", [&] { return Shad_GetMaxLine(cell, nullptr); }, kErrInvalidHandleCell},
            {"Shad_GetAccess", [&] { return Shad_GetAccess(cell, nullptr); }, kErrInvalidHandleCell},
            {"Shad_FreeAccess", [&] { return Shad_FreeAccess(cell, nullptr); }, kErrInvalidHandleCell},
            {"Shad_WriteActLine", [&] { return Shad_WriteActLine(cell, nullptr, 0); }, kErrInvalidHandleCell},
            {"Fg_getEventMask",
             [&] { return static_cast<std::int64_t>(Fg_getEventMask(cell, "EVENT_FIRST")); }, 0},
            {"Fg_getEventName", [&] { return Fg_getEventName(cell, 1) != nullptr ? 1 : 0; }, 0},
        };
        // The stream suffix tells which of the two bad cells a failure came from.
        for (const auto& c : cases) {
            EXPECT_EQ(c.call(), c.expected) << c.name << (cell == nullptr ? " (null cell)" : " (empty cell)");
        }
        // Fg_FreeGrabber is among the cases, so this proves that no call wrote through the cell to
        // clear or replace the instance.
        EXPECT_EQ(empty, nullptr);
    }
}

// With a runtime lacking the acquire function, the export answers kErrMissingRuntime and stores it
// as the last error.
TEST_F(Exports, ForwardedCallsAnswerMinus12WithoutTheRuntimeFunction) {
    FgCell cell = open(runtimeVariant("no-acquire-ex"));
    EXPECT_EQ(Fg_AcquireEx(cell, 0, 10, 0, 0), kErrMissingRuntime);
    EXPECT_EQ(Fg_getLastErrorNumber(cell), kErrMissingRuntime);
    // A later forwarded call that does succeed sets the last error back to 0.
    EXPECT_GE(Fg_getLastPicNumberEx(cell, 0, 0), 0);
    EXPECT_EQ(Fg_getLastErrorNumber(cell), 0);
}

// The result of a forwarded call is judged as a 64-bit value, and only a negative one is stored as
// the runtime error.
TEST_F(Exports, ForwardedResultsStoreTheRuntimeErrorOnlyWhenNegativeAtFullWidth) {
    FgCell cell = open();
    ASSERT_EQ(Fg_AcquireEx(cell, 0, 0, 0, 0), 0);
    // A picture number that is negative only in its low 32 bits is a success.
    const std::int64_t high = 0x80000000LL;
    // 0x80000000 would be negative if cut to 32 bits, but as an int64 it is positive, so the call
    // succeeds and the last error stays 0.
    EXPECT_EQ(Fg_getLastPicNumberBlockingEx(cell, high, 0, 100, 0), high);
    EXPECT_EQ(Fg_getLastErrorNumber(cell), 0);
    EXPECT_GE(Fg_getLastPicNumberEx(cell, 0, 0), high);
    EXPECT_EQ(Fg_getLastErrorNumber(cell), 0);

    // Asking for index 7 is expected to fail, giving the runtime's own error code.
    const std::int64_t failed = Fg_getLastPicNumberEx(cell, 7, 0);
    ASSERT_LT(failed, 0);
    const int runtimeError = Fg_getLastErrorNumber(cell);
    EXPECT_NE(runtimeError, 0);
    // The stored code is the runtime's last error read through the binding, not a code of the
    // frame.
    EXPECT_EQ(runtimeError, (*cell)->binding().getRuntimeLastError());
    EXPECT_EQ(Fg_stopAcquireEx(cell, 0, 0, 0), 0);
}

// Freeing still succeeds, clears the cell and closes the design when the runtime has no free
// function.
TEST_F(Exports, FreeGrabberWithoutTheRuntimeFunctionStillFreesTheInstance) {
    FgCell cell = open(runtimeVariant("no-free-grabber"));
    const RuntimeHandle handle = (*cell)->binding().getRuntimeHandle();
    EXPECT_EQ(Fg_FreeGrabber(cell), 0);
    EXPECT_EQ(*cell, nullptr);
    EXPECT_EQ(korvSimOpenDesignCount(), 0);
    // The runtime handle stays open, so the test frees it itself; otherwise TearDown would find
    // one open handle.
    EXPECT_EQ(korvSimOpenHandleCount(), 1) << "nobody could give the runtime handle back";
    korvSimRtFree(handle);
}

// Port 0 gives back the root that the binding's parameter tree holds; port 1 gives null.
TEST_F(Exports, ParameterInfoNeedsTheRuntimeFunction) {
    FgCell cell = open();
    ParameterNode* root = Fg_getParameterInfo(cell, 0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root, (*cell)->binding().getParameterTree()->rootOfPort(0));
    EXPECT_EQ(Fg_getParameterInfo(cell, 1), nullptr);
    Fg_FreeGrabber(cell);

    // Reopening reuses instance, which Fg_FreeGrabber has just cleared; TearDown frees this second
    // instance.
    cell = open(runtimeVariant("no-parameter-info"));
    EXPECT_NE((*cell)->binding().getParameterTree()->rootOfPort(0), nullptr);
    // The tree still has a root, yet the export answers null when the runtime lacks the
    // parameter-info function.
    EXPECT_EQ(Fg_getParameterInfo(cell, 0), nullptr);
}

// Writes and reads of a known id go to the frame's own parameter and round-trip the value 640.
TEST_F(Exports, TypedAccessRoutesByIdAndStoresTheResult) {
    FgCell cell = open();
    int value = 640;
    EXPECT_EQ(Fg_setParameterWithType(cell, kWidthId, &value, 0, kTypeInt32Alt), 0);
    int read = 0;
    EXPECT_EQ(Fg_getParameterWithType(cell, kWidthId, &read, 0, kTypeInt32Alt), 0);
    EXPECT_EQ(read, 640);

    const struct {
        const char* name;
        int id;
        const void* value;
        unsigned int dma;
        int expected;
    } refused[] = {
        {.name = "null value", .id = kWidthId, .value = nullptr, .dma = 0, .expected = kErrNotExisting},
        {.name = "read-only", .id = kReadOnlyId, .value = &value, .dma = 0, .expected = kErrMissingRuntime},
        {.name = "DMA index without a process",
         .id = kWidthId,
         .value = &value,
         .dma = 1,
         .expected = kErrNotExisting},
        {.name = "unknown id", .id = 99, .value = &value, .dma = 0, .expected = kErrNotExisting},
        {.name = "register range without direct register access",
         .id = 1000001,
         .value = &value,
         .dma = 0,
         .expected = kErrNotExisting},
        {.name = "negative id", .id = -5, .value = &value, .dma = 0, .expected = kErrNotExisting},
    };
    // Each refused write must return its code and also leave that same code as the last error.
    for (const auto& c : refused) {
        EXPECT_EQ(Fg_setParameterWithType(cell, c.id, c.value, c.dma, kTypeInt32Alt), c.expected) << c.name;
        EXPECT_EQ(Fg_getLastErrorNumber(cell), c.expected) << c.name;
    }
    // One past kWidthMax is refused with -6000.
    const int tooWide = kWidthMax + 1;
    EXPECT_EQ(Fg_setParameterWithType(cell, kWidthId, &tooWide, 0, kTypeInt32Alt), -6000);
    // A null buffer on a read is refused with kErrNotExisting.
    EXPECT_EQ(Fg_getParameterWithType(cell, kWidthId, nullptr, 0, kTypeInt32Alt), kErrNotExisting);
    EXPECT_EQ(Fg_getLastErrorNumber(cell), kErrNotExisting);
}

// Ids at 2000000 plus a design parameter id go to the runtime; the value 77 lands in the board
// register that korvSimReadInteger reads back.
TEST_F(Exports, DesignParameterIdsGoToTheRuntime) {
    FgCell cell = open();
    const int designId = (*cell)->binding().runtimeGetParameterIdByName(kWidthRegister);
    ASSERT_GT(designId, 0);
    int value = 77;
    EXPECT_EQ(Fg_setParameterWithType(cell, 2000000 + designId, &value, 0, kTypeInt32Alt), 0);
    std::uint64_t stored = 0;
    ASSERT_EQ(korvSimReadInteger(board(), kWidthRegister, &stored), 0);
    EXPECT_EQ(stored, 77U);
    std::int64_t wide = -1;
    // Reading with type 3 into an int64 gives the same 77 back.
    EXPECT_EQ(Fg_getParameterWithType(cell, 2000000 + designId, &wide, 0, 3), 0);
    EXPECT_EQ(wide, 77);

    // After the simulator is set to fail a write with 42, the export returns 42 unchanged and
    // stores it as the last error.
    korvSimFailAccess(board(), designId, KORVSIM_WRITE, 1, 42);
    EXPECT_EQ(Fg_setParameterWithType(cell, 2000000 + designId, &value, 0, kTypeInt32Alt), 42);
    EXPECT_EQ(Fg_getLastErrorNumber(cell), 42);
}

// Finds a register of the open design with the wanted width class and writability.
int findRegister(DesignHandle design, bool wide, bool writable) {
    // Registers are visited by index from 1 to count, and each name is turned back into the
    // register id.
    const int count = aprunRegisterCount(design);
    for (int i = 1; i <= count; ++i) {
        const int id = aprunRegisterIdByName(design, aprunRegisterName(design, i));
        // More than 32 bits counts as wide.
        if ((aprunRegisterBitWidth(design, id) > 32) == wide &&
            (aprunRegisterWritable(design, id) != 0) == writable) {
            return id;
        }
    }
    // 0 means no register matched; the callers assert above 0.
    return 0;
}

// With KORV_ENABLE_DRA on, ids from 1000000 up address design registers as 1000000 plus the
// register id.
TEST_F(Exports, DirectRegisterAccessWritesAndReadsAtTheRegisterWidth) {
    ScopedEnvironment dra("KORV_ENABLE_DRA", "on");
    FgCell cell = open();
    const DesignHandle design = (*cell)->binding().getDesignHandle();
    const int narrow = findRegister(design, false, true);
    const int wide = findRegister(design, true, true);
    const int readOnly = findRegister(design, false, false);
    ASSERT_GT(narrow, 0);
    ASSERT_GT(wide, 0);
    ASSERT_GT(readOnly, 0);

    // Written to the 32-bit register, only the low half 0x55667788 is kept.
    const std::uint64_t pattern = 0x1122334455667788ULL;
    EXPECT_EQ(Fg_setParameterWithType(cell, 1000000 + narrow, &pattern, 0, 0), 0);
    EXPECT_EQ(Fg_setParameterWithType(cell, 1000000 + wide, &pattern, 0, 0), 0);

    // Filled with all ones, so that the read shows how many bytes it wrote.
    std::uint64_t cell64 = ~0ULL;
    EXPECT_EQ(Fg_getParameterWithType(cell, 1000000 + narrow, &cell64, 0, 0), 0);
    // Only the low four bytes are overwritten; the upper four keep their 0xFF fill, giving
    // 0xFFFFFFFF55667788.
    EXPECT_EQ(cell64, 0xFFFFFFFF55667788ULL) << "a 32-bit register fills 4 bytes";
    cell64 = 0;
    EXPECT_EQ(Fg_getParameterWithType(cell, 1000000 + wide, &cell64, 0, 0), 0);
    EXPECT_EQ(cell64, pattern);

    const struct {
        const char* name;
        int id;
        int expected;
    } refused[] = {
        {.name = "not writable", .id = 1000000 + readOnly, .expected = kErrMissingRuntime},
        {.name = "not in the design", .id = 1999999, .expected = kErrNotExisting},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(Fg_setParameterWithType(cell, c.id, &pattern, 0, 0), c.expected) << c.name;
        EXPECT_EQ(Fg_getLastErrorNumber(cell), c.expected) << c.name;
    }
    // An id not in the design is refused on reads too.
    EXPECT_EQ(Fg_getParameterWithType(cell, 1999999, &cell64, 0, 0), kErrNotExisting);
    // The top of the register range still belongs to registers, not to design parameters.
    EXPECT_EQ(Fg_setParameterWithType(cell, 2000000, &pattern, 0, 0), kErrNotExisting);
}

// Type 4 clears all eight bytes before storing 7; type 2 writes four bytes and leaves the upper
// half at all ones.
TEST_F(Exports, GetClearsEightBytesOnlyForSixtyFourBitTypes) {
    FgCell cell = open();
    std::uint64_t value = ~0ULL;
    EXPECT_EQ(Fg_getParameterWithType(cell, kReadOnlyId, &value, 0, 4), 0);
    EXPECT_EQ(value, 7U);
    value = ~0ULL;
    EXPECT_EQ(Fg_getParameterWithType(cell, kReadOnlyId, &value, 0, 2), 0);
    EXPECT_EQ(value, 0xFFFFFFFF00000007ULL);
}

// Each read of the text parameter hands out a fresh copy, so the two pointers differ.
TEST_F(Exports, HandedOutStringsAreTakenBackOnce) {
    FgCell cell = open();
    char* first = nullptr;
    char* second = nullptr;
    ASSERT_EQ(Fg_getParameterWithType(cell, kTextId, &first, 0, kTypeHandOutText), 0);
    ASSERT_EQ(Fg_getParameterWithType(cell, kTextId, &second, 0, kTypeHandOutText), 0);
    EXPECT_STREQ(first, "initial");
    EXPECT_NE(first, second);

    // A string can be given back once; a second free of the same pointer is refused and sets the
    // last error.
    EXPECT_EQ(Fg_freeParameterStringWithType(cell, kTextId, first, 0, kTypeHandOutText), 0);
    EXPECT_EQ(Fg_freeParameterStringWithType(cell, kTextId, first, 0, kTypeHandOutText), kErrNotExisting);
    EXPECT_EQ(Fg_getLastErrorNumber(cell), kErrNotExisting);

    Fg_getParameterWithType(cell, kWidthId, &first, 0, kTypeInt32Alt);  // last error 0
    char foreign[] = "not handed out";
    // A wrong type gives -2078 yet keeps the last error at 0, as left by the previous read.
    EXPECT_EQ(Fg_freeParameterStringWithType(cell, kTextId, second, 0, 21), -2078);
    EXPECT_EQ(Fg_getLastErrorNumber(cell), 0) << "a wrong type leaves the last error";
    // A pointer that was never handed out, or a nonzero DMA index, is refused.
    EXPECT_EQ(Fg_freeParameterStringWithType(cell, kTextId, foreign, 0, kTypeHandOutText), kErrNotExisting);
    EXPECT_EQ(Fg_freeParameterStringWithType(cell, kTextId, second, 1, kTypeHandOutText), kErrNotExisting);
    // `second` stays handed out: the instance frees it with itself (the leak checker watches).

    // Texts of the SDK ids the runtime answers go back to the runtime, leaving the last error alone.
    constexpr int kStopTimeoutId = 601;
    // This text is handed out by the runtime through the binding, not by the frame.
    char* runtimeText = nullptr;
    ASSERT_EQ(
        (*cell)->binding().runtimeGetParameterWithType(kStopTimeoutId, &runtimeText, 0, kTypeHandOutText), 0);
    ASSERT_NE(runtimeText, nullptr);
    // The empty-name lookup sets the last error to kErrNotExisting, so the check below shows that
    // freeing the runtime's text does not touch it.
    Fg_getParameterIdByName(cell, "");
    EXPECT_EQ(Fg_freeParameterStringWithType(cell, kStopTimeoutId, runtimeText, 0, kTypeHandOutText), 0);
    EXPECT_EQ(Fg_getLastErrorNumber(cell), kErrNotExisting);
}

// The test applet has five parameters; index 0 is FG_WIDTH and index 2 is the text parameter.
TEST_F(Exports, LookupsSetTheLastError) {
    FgCell cell = open();
    EXPECT_EQ(Fg_getNrOfParameter(cell), 5);
    EXPECT_STREQ(Fg_getParameterName(cell, 0), "FG_WIDTH");
    EXPECT_EQ(Fg_getParameterId(cell, 2), kTextId);
    EXPECT_EQ(Fg_getLastErrorNumber(cell), 0);
    EXPECT_EQ(Fg_getParameterIdByName(cell, "FG_READONLY"), kReadOnlyId);

    const struct {
        const char* name;
        std::function<bool()> missed;
    } misses[] = {
        {"empty name", [&] { return Fg_getParameterIdByName(cell, "") == kErrNotExisting; }},
        {"null name", [&] { return Fg_getParameterIdByName(cell, nullptr) == kErrNotExisting; }},
        {"name in another case",
         [&] { return Fg_getParameterIdByName(cell, "fg_width") == kErrNotExisting; }},
        {"index past the end", [&] { return Fg_getParameterName(cell, 5) == nullptr; }},
        {"negative index", [&] { return Fg_getParameterId(cell, -1) == kErrNotExisting; }},
        {"unknown event", [&] { return Fg_getEventMask(cell, "EVENT_SECOND") == 0; }},
        {"null event name", [&] { return Fg_getEventMask(cell, nullptr) == 0; }},
        {"mask of two events", [&] { return Fg_getEventName(cell, 0x5) == nullptr; }},
    };
    // The successful lookup first clears the last error, so each miss must set kErrNotExisting
    // itself.
    for (const auto& c : misses) {
        Fg_getParameterIdByName(cell, "FG_WIDTH");
        EXPECT_TRUE(c.missed()) << c.name;
        EXPECT_EQ(Fg_getLastErrorNumber(cell), kErrNotExisting) << c.name;
    }
    // EVENT_THIRD answers mask 0x4; a mask with exactly one bit, 0x1, names EVENT_FIRST.
    EXPECT_EQ(Fg_getEventMask(cell, "EVENT_THIRD"), 0x4U);
    EXPECT_STREQ(Fg_getEventName(cell, 0x1), "EVENT_FIRST");
    EXPECT_EQ(Fg_getLastErrorNumber(cell), 0);
}

// The calls are qualified with FgTwWrapper, so they run the base lookups even if the instance
// overrides them.
TEST_F(Exports, BaseEventLookupsReadTheDesignDescriptors) {
    FgCell cell = open();
    FgTwWrapper& base = **cell;
    // The descriptor at index 1 has mask 0x2: the event at index i owns bit i.
    const char* second = aprunEventDescriptor(base.binding().getDesignHandle(), 1)->name;
    EXPECT_EQ(base.FgTwWrapper::getEventMask(second), 0x2U);
    EXPECT_STREQ(base.FgTwWrapper::getEventName(0x2), second);
    const struct {
        const char* name;
        std::uint64_t mask;
    } misses[] = {
        {.name = "no name", .mask = 0},
        {.name = "two bits", .mask = 0x3},
        {.name = "past the last event", .mask = std::uint64_t{1} << 63},
    };
    // A mask with no bit, with two bits, or with a bit past the last descriptor has no name.
    for (const auto& c : misses) {
        EXPECT_EQ(base.FgTwWrapper::getEventName(c.mask), nullptr) << c.name;
    }
    // A null name, an empty name or a name no descriptor has gives mask 0.
    EXPECT_EQ(base.FgTwWrapper::getEventMask(nullptr), 0U);
    EXPECT_EQ(base.FgTwWrapper::getEventMask(""), 0U);
    EXPECT_EQ(base.FgTwWrapper::getEventMask("device1_process0_overflow_overflow"), 0U);
}

// Fg_AllocShading answers null and sets the last error to -1, unlike the other shading calls.
TEST_F(Exports, ShadingIsUnsupported) {
    FgCell cell = open();
    EXPECT_EQ(Fg_AllocShading(cell, 1, 2, 3), nullptr);
    EXPECT_EQ(Fg_getLastErrorNumber(cell), -1);
    const std::function<int()> calls[] = {
        [&] { return Fg_FreeShading(cell, nullptr); },
        [&] { return Shad_SetSubValueLine(cell, nullptr, 1, 2, 0.5F); },
        [&] { return Shad_SetMultValueLine(cell, nullptr, 1, 2, 0.5F); },
        [&] { return Shad_SetFixedPatternNoiseLine(cell, nullptr, 1, 2, 1); },
        [&] { return Shad_GetMaxLine(cell, nullptr); },
        [&] { return Shad_GetAccess(cell, nullptr); },
        [&] { return Shad_FreeAccess(cell, nullptr); },
        [&] { return Shad_WriteActLine(cell, nullptr, 3); },
    };
    // Each call comes after a successful lookup, so the kErrUnsupported seen afterwards comes from
    // that call.
    for (const auto& call : calls) {
        Fg_getParameterIdByName(cell, "FG_WIDTH");
        EXPECT_EQ(call(), kErrUnsupported);
        EXPECT_EQ(Fg_getLastErrorNumber(cell), kErrUnsupported);
    }
}

// An exception from the parameter becomes kErrInternal at the export, also as the last error.
TEST_F(Exports, UnexpectedExceptionsStopAtTheExportAndReleaseTheLock) {
    FgCell cell = open();
    int value = 0;
    EXPECT_EQ(Fg_getParameterWithType(cell, kThrowingId, &value, 0, kTypeInt32Alt), kErrInternal);
    EXPECT_EQ(Fg_getLastErrorNumber(cell), kErrInternal);
    // A second call on the same instance succeeding shows the instance lock was released when the
    // exception passed.
    EXPECT_EQ(Fg_getParameterWithType(cell, kWidthId, &value, 0, kTypeInt32Alt), 0)
        << "the instance lock was released";
}

// Saving 300, changing to 400 and loading the file brings back 300.
TEST_F(Exports, ConfigurationRoundTripAndXml) {
    FgCell cell = open();
    const std::string file = "applet_test_roundtrip.tcf";
    int value = 300;
    ASSERT_EQ(Fg_setParameterWithType(cell, kWidthId, &value, 0, kTypeInt32Alt), 0);
    ASSERT_EQ(Fg_saveConfig(cell, file.c_str()), 0);
    value = 400;
    ASSERT_EQ(Fg_setParameterWithType(cell, kWidthId, &value, 0, kTypeInt32Alt), 0);
    EXPECT_EQ(Fg_loadConfig(cell, file.c_str()), 0);
    EXPECT_EQ(Fg_getParameterWithType(cell, kWidthId, &value, 0, kTypeInt32Alt), 0);
    EXPECT_EQ(value, 300);
    std::remove(file.c_str());
    // Loading the removed file returns -2076 while the last error reads -5000.
    EXPECT_EQ(Fg_loadConfig(cell, file.c_str()), -2076);
    EXPECT_EQ(Fg_getLastErrorNumber(cell), -5000);
    // A file name without an extension is refused on saving with -5001.
    EXPECT_EQ(Fg_saveConfig(cell, "no_extension"), -5001);

    // The first XML call, with a null buffer, reports the size; the second fills a buffer of that
    // size.
    std::uint64_t size = 0;
    ASSERT_EQ(Fg_getParameterInfoXML(cell, 0, nullptr, &size), 0);
    std::string xml(size, '\0');
    ASSERT_EQ(Fg_getParameterInfoXML(cell, 0, xml.data(), &size), 0);
    EXPECT_NE(xml.find("FG_WIDTH"), std::string::npos);
    // A null size pointer is refused and sets the last error.
    EXPECT_EQ(Fg_getParameterInfoXML(cell, 0, nullptr, nullptr), kErrNotExisting);
    EXPECT_EQ(Fg_getLastErrorNumber(cell), kErrNotExisting);
}

}  // namespace
}  // namespace korv::applet::testing
