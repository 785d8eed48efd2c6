// Hostile calls through every export of each applet: bad handle cells, null buffers, absurd ids,
// types, DMA indices and values. Each call must answer a code (never crash), and the instance must
// keep working afterwards.

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/TypedAccess.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/SdkParameterIds.h"
#include "sim/control/SimControl.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestedApplets.h"

namespace {

using namespace korv::engine;
using namespace korv::sdk;
using namespace korv::testing;

// Parameters that name files (lookup tables, debug files) may be set to any bytes here: the applet
// writes such files into a scratch folder, the working folder of each test, removed afterwards.
class BadInput : public ::testing::TestWithParam<TestedApplet> {
protected:
    // Simulator state is reset before each test, so boards and registers left by earlier tests
    // cannot affect results.
    void SetUp() override { korvSimResetAll(); }
    // This is the export table of the applet chosen by the test parameter; every call in the tests
    // goes through it.
    const AppletExports& api = korv::testing::exportsOf(GetParam());
    // As a member, the scratch folder is created anew for each test and is removed with the
    // fixture.
    korv::testing::ScratchFolder scratch{"badinput"};
};

// Every export that takes a cell, called with the given cell; each answers the bad-cell code, or
// null / 0 where it returns a pointer or a mask.
void expectEveryExportRefuses(const AppletExports& e, Cell cell) {
    // The arguments other than the cell are valid storage, so any refusal can only come from the
    // cell.
    int value = 0;
    char text[64] = "FG_WIDTH";
    std::uint64_t size = 0;
    int shading = 0;
    // The rows are filled by calling each export in the listed order while the array is built, so
    // Fg_FreeGrabber runs before the calls after it.
    const struct {
        const char* name;
        std::int64_t result;
    } rows[] = {
        {"Fg_getAppletId", e.getAppletId(cell, nullptr)},
        {"Fg_setParameterWithType", e.setParameterWithType(cell, FG_WIDTH, &value, 0, kTypeInt32Alt)},
        {"Fg_getParameterWithType", e.getParameterWithType(cell, FG_WIDTH, &value, 0, kTypeInt32Alt)},
        {"Fg_freeParameterStringWithType",
         e.freeParameterStringWithType(cell, FG_WIDTH, text, 0, kTypeHandOutText)},
        {"Fg_getNrOfParameter", e.getNrOfParameter(cell)},
        {"Fg_getParameterId", e.getParameterId(cell, 0)},
        {"Fg_getParameterIdByName", e.getParameterIdByName(cell, "FG_WIDTH")},
        {"Fg_getStatusEx", e.getStatusEx(cell, 0, 0, 0, 0)},
        {"Fg_saveConfig", e.saveConfig(cell, "robustness.tcf")},
        {"Fg_loadConfig", e.loadConfig(cell, "robustness.tcf")},
        {"Fg_AcquireEx", e.acquireEx(cell, 0, 1, 0, 0)},
        {"Fg_stopAcquireEx", e.stopAcquireEx(cell, 0, 0, 0)},
        {"Fg_getLastPicNumberEx", e.getLastPicNumberEx(cell, 0, 0)},
        {"Fg_getLastPicNumberBlockingEx", e.getLastPicNumberBlockingEx(cell, 1, 0, 1, 0)},
        {"Fg_FreeGrabber", e.freeGrabber(cell)},
        {"Fg_getLastErrorNumber", e.getLastErrorNumber(cell)},
        {"Fg_getParameterInfoXML", e.getParameterInfoXML(cell, 0, nullptr, &size)},
        {"Fg_FreeShading", e.freeShading(cell, &shading)},
        {"Shad_SetSubValueLine", e.shadSetSubValueLine(cell, &shading, 0, 0, 1.0F)},
        {"Shad_SetMultValueLine", e.shadSetMultValueLine(cell, &shading, 0, 0, 1.0F)},
        {"Shad_SetFixedPatternNoiseLine", e.shadSetFixedPatternNoiseLine(cell, &shading, 0, 0, 1)},
        {"Shad_GetMaxLine", e.shadGetMaxLine(cell, &shading)},
        {"Shad_GetAccess", e.shadGetAccess(cell, &shading)},
        {"Shad_FreeAccess", e.shadFreeAccess(cell, &shading)},
        {"Shad_WriteActLine", e.shadWriteActLine(cell, &shading, 0)},
    };
    for (const auto& row : rows) {
        // The results are widened to 64 bits so that every export's return type fits one column.
        EXPECT_EQ(row.result, kErrInvalidHandleCell) << row.name;
    }
    // Exports that return a pointer or a mask answer null or 0 instead of a code.
    EXPECT_EQ(e.getParameterName(cell, 0), nullptr);
    EXPECT_EQ(e.getParameterInfo(cell, 0), nullptr);
    EXPECT_EQ(e.allocShading(cell, 0, 0, 0), nullptr);
    EXPECT_EQ(e.getEventMask(cell, "x"), 0u);
    EXPECT_EQ(e.getEventName(cell, 1), nullptr);
}

TEST_P(BadInput, BadCellsAreRefusedByEveryExport) {
    SCOPED_TRACE("null cell");
    expectEveryExportRefuses(api, nullptr);
    Instance empty = nullptr;
    // The traces stack within one scope, so failures from this call report both trace messages.
    SCOPED_TRACE("cell holding null");
    expectEveryExportRefuses(api, &empty);

    // A cell whose instance was freed: the free empties it, so a second free and any later call
    // find nothing to act on.
    AppletInstance live(GetParam());
    ASSERT_TRUE(live.started());
    // The free answers 0 and empties the cell that the fixture still holds.
    ASSERT_EQ(api.freeGrabber(live.cell()), 0);
    EXPECT_EQ(*live.cell(), nullptr);
    SCOPED_TRACE("cell after Fg_FreeGrabber");
    expectEveryExportRefuses(api, live.cell());
}

// Typed access of every catalogued parameter (and of ids around every range border) with absurd
// types, DMA indices and extreme values: every call answers 0 or a negative code.
TEST_P(BadInput, TypedAccessWithAbsurdArgumentsAnswersCodes) {
    AppletInstance live(GetParam());
    ASSERT_TRUE(live.started());
    // The fixed ids sit on both sides of each million border and at the int extremes; every
    // catalogued id is appended after them.
    std::vector<int> ids = {INT_MIN, -1,      0,       1,       99,      999999, 1000000,
                            1000001, 1999999, 2000000, 2000001, 2999999, INT_MAX};
    for (int i = 0, n = api.getNrOfParameter(live.cell()); i < n; ++i) {
        ids.push_back(api.getParameterId(live.cell(), i));
    }
    // Most of these types are not real; 0x1000 and the hand-out text type are only used for the
    // null-pointer checks.
    const int types[] = {INT_MIN, -1, 0, 1, 2, 3, 4, 5, 6, 7, 22, 0x1000, 0x1002, INT_MAX};
    // The DMA indices span 0, small values, the top bit alone and all bits set.
    const unsigned int dmas[] = {0, 1, 7, 0x80000000u, UINT_MAX};
    // The buffer is static to keep 64 KiB off the stack, and aligned so that any type may read
    // from it.
    alignas(16) static char value[1 << 16];
    const std::int64_t integerValues[] = {INT64_MIN, INT_MIN, -1, 0, INT_MAX, INT64_MAX};
    const double realValues[] = {-DBL_MAX, -1.0, NAN, INFINITY, DBL_MAX};

    // Each result must be 0 or negative, and the instance's last error number must equal it; a
    // success therefore leaves 0.
    auto expectCode = [&](int result, int id, int type, unsigned int dma) {
        EXPECT_LE(result, 0) << "id " << id << " type " << type << " dma " << dma;
        EXPECT_EQ(api.getLastErrorNumber(live.cell()), result) << "id " << id << " type " << type;
    };
    for (const int id : ids) {
        for (const int type : types) {
            for (const unsigned int dma : dmas) {
                // For every combination a null value pointer is refused as not existing, whatever
                // else is wrong with the call.
                const int nullSet = api.setParameterWithType(live.cell(), id, nullptr, dma, type);
                EXPECT_EQ(nullSet, kErrNotExisting) << "id " << id;
                EXPECT_EQ(api.getParameterWithType(live.cell(), id, nullptr, dma, type), kErrNotExisting)
                    << "id " << id;
                if (type == 0x1000 || type == kTypeHandOutText) {
                    continue;  // records and text cells are pointers a host must fill in; covered below
                }
                for (const std::int64_t number : integerValues) {
                    // The buffer is zeroed before each write, so the bytes after the 8-byte number
                    // are always zero.
                    std::memset(value, 0, sizeof value);
                    std::memcpy(value, &number, sizeof number);
                    expectCode(api.setParameterWithType(live.cell(), id, value, dma, type), id, type, dma);
                }
                for (const double number : realValues) {
                    std::memset(value, 0, sizeof value);
                    std::memcpy(value, &number, sizeof number);
                    expectCode(api.setParameterWithType(live.cell(), id, value, dma, type), id, type, dma);
                }
                std::memset(value, 0, sizeof value);
                // The read goes into a zeroed buffer of 64 KiB, so even a long result fits.
                expectCode(api.getParameterWithType(live.cell(), id, value, dma, type), id, type, dma);
            }
        }
    }
    // Still in service: a valid write reads back.
    int width = 512;
    // After thousands of refused calls a normal write still succeeds and reads back unchanged.
    EXPECT_EQ(api.setParameterWithType(live.cell(), FG_WIDTH, &width, 0, kTypeInt32Alt), 0);
    width = 0;
    EXPECT_EQ(api.getParameterWithType(live.cell(), FG_WIDTH, &width, 0, kTypeInt32Alt), 0);
    EXPECT_EQ(width, 512);
}

TEST_P(BadInput, TextsAndNamesFromTheHost) {
    AppletInstance live(GetParam());
    ASSERT_TRUE(live.started());
    Cell cell = live.cell();
    // Handed-out texts: only a text the instance handed out may come back, once.
    char* text = nullptr;
    // The first catalogued id is used; it only needs to be some real parameter.
    const int textId = api.getParameterId(cell, 0);
    char foreign[] = "not handed out";
    // A pointer the instance never handed out is refused.
    EXPECT_LT(api.freeParameterStringWithType(cell, textId, foreign, 0, kTypeHandOutText), 0);
    EXPECT_LT(api.freeParameterStringWithType(cell, textId, nullptr, 0, kTypeHandOutText), 0);
    if (api.getParameterWithType(cell, FG_PARAM_DESCR, &text, 0, kTypeHandOutText) == 0 && text != nullptr) {
        // Freeing with the wrong type is refused without consuming the text; otherwise the next
        // free could not answer 0.
        EXPECT_LT(api.freeParameterStringWithType(cell, FG_PARAM_DESCR, text, 0, kTypeInt32Alt), 0);
        EXPECT_EQ(api.freeParameterStringWithType(cell, FG_PARAM_DESCR, text, 0, kTypeHandOutText), 0);
    }
    // FG_PARAM_DESCR with names that are no parameter: empty, unknown, very long.
    for (const std::string& name : {std::string(), std::string("FG_NOTHING"), std::string(60000, 'A')}) {
        // The name is copied in and padded with zeros to 64 KiB, so even the 60000-character name
        // stays terminated inside the buffer.
        std::vector<char> buffer(name.begin(), name.end());
        buffer.resize(1 << 16, '\0');
        EXPECT_LE(api.getParameterWithType(cell, FG_PARAM_DESCR, buffer.data(), 0, kTypeText), 0);
    }
    EXPECT_EQ(api.getParameterIdByName(cell, nullptr), kErrNotExisting);
    EXPECT_LE(api.getParameterIdByName(cell, ""), 0);
    EXPECT_LE(api.getParameterIdByName(cell, std::string(100000, 'F').c_str()), 0);
    // getNrOfParameter is one past the last valid index, so it joins the negative and extreme
    // values.
    for (const int index : {INT_MIN, -1, api.getNrOfParameter(cell), INT_MAX}) {
        EXPECT_EQ(api.getParameterName(cell, index), nullptr) << index;
        EXPECT_LT(api.getParameterId(cell, index), 0) << index;
    }
    EXPECT_EQ(api.getEventMask(cell, nullptr), 0u);
    EXPECT_EQ(api.getEventMask(cell, ""), 0u);
    // These masks are no bit, two bits and all bits, and none names a single event.
    for (const std::uint64_t mask : {std::uint64_t{0}, std::uint64_t{3}, ~std::uint64_t{0}}) {
        EXPECT_EQ(api.getEventName(cell, mask), nullptr) << mask;
    }
}

TEST_P(BadInput, FilesAndBuffersFromTheHost) {
    AppletInstance live(GetParam());
    ASSERT_TRUE(live.started());
    Cell cell = live.cell();
    const struct {
        const char* name;
        const char* path;
    } paths[] = {
        {"null", nullptr},
        {"empty", ""},
        {"no .tcf", "robustness.txt"},
        {"missing folder", "no-such-folder/robustness.tcf"},
        {"a folder", "."},
    };
    for (const auto& row : paths) {
        // Loading must fail for every row, including an existing folder.
        EXPECT_LT(api.loadConfig(cell, row.path), 0) << row.name;
        // For these rows the condition holds each time; it leaves out only a bare name ending in
        // .tcf, which a save would write into the scratch folder.
        if (row.path == nullptr || std::string(row.path).find(".tcf") == std::string::npos ||
            std::string(row.path).find('/') != std::string::npos) {
            EXPECT_LT(api.saveConfig(cell, row.path), 0) << row.name;
        }
    }
    // Without a size pointer the call has nowhere to report a size and is refused.
    EXPECT_EQ(api.getParameterInfoXML(cell, 0, nullptr, nullptr), kErrNotExisting);
    std::uint64_t size = 0;
    // A null buffer with a size pointer is the size query; the answer is the document's length.
    ASSERT_EQ(api.getParameterInfoXML(cell, 0, nullptr, &size), 0);
    ASSERT_GT(size, 1u);
    // A buffer shorter than the document is refused, never overrun (the sanitizer sees the heap block).
    std::uint64_t shortSize = size / 2;
    std::vector<char> shortBuffer(shortSize);
    EXPECT_LT(api.getParameterInfoXML(cell, 0, shortBuffer.data(), &shortSize), 0);
    // Of these ports, none is accepted, either by the XML export or by the info pointer.
    for (const int port : {INT_MIN, -1, 1, INT_MAX}) {
        std::uint64_t portSize = 0;
        EXPECT_LT(api.getParameterInfoXML(cell, port, nullptr, &portSize), 0) << port;
        EXPECT_EQ(api.getParameterInfo(cell, port), nullptr) << port;
    }
    for (const int dma : {-1, 1, INT_MAX}) {
        // Each of these DMA indices is refused both for acquisition and for picture numbers.
        EXPECT_LT(api.acquireEx(cell, dma, 1, 0, 0), 0) << dma;
        EXPECT_LT(api.getLastPicNumberEx(cell, dma, 0), 0) << dma;
    }
    // Negative, huge and minimum dimensions together must not allocate a shading object.
    EXPECT_EQ(api.allocShading(cell, -1, INT_MAX, INT_MIN), nullptr);
    EXPECT_LT(api.freeShading(cell, nullptr), 0);
    EXPECT_LT(api.shadGetMaxLine(cell, nullptr), 0);
}

TEST_P(BadInput, InfoWithAbsurdQueriesAndNullCells) {
    for (const int query : {INT_MIN, -1, 0, 1, 2, 3, 1000, INT_MAX}) {
        for (const int index : {INT_MIN, -1, 0, 1, INT_MAX}) {
            char value[4096] = {};
            char data[4096] = {};
            // Any int meets this bound, so with buffers the call only has to return.
            EXPECT_LE(api.info(query, index, 0, value, data), INT_MAX) << query;
            // With null buffers the answer must be 0 or a negative code.
            EXPECT_LE(api.info(query, index, 0, nullptr, nullptr), 0) << query << " " << index;
        }
    }
}

TEST_P(BadInput, StartWithNullBoardOrErrorCell) {
    // A null board may still yield an instance; if it does, that instance must be freeable.
    Instance instance = api.stdEntry(nullptr, nullptr, 0);
    if (instance != nullptr) {
        EXPECT_EQ(api.freeGrabber(&instance), 0);
    }
    int board = 0;
    // A real board with a null second argument and -1 must start and free cleanly.
    instance = api.stdEntry(&board, nullptr, -1);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(api.freeGrabber(&instance), 0);
}

// The fixture runs once for each tested applet.
KORV_INSTANTIATE_FOR_APPLETS(BadInput);

}  // namespace
