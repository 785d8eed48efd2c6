/*
 * Tests answerInfo, which takes a numeric query with an index and a flag and returns a result
 * code, and may also write a 64-bit value cell and a data pointer. A fixed InfoProfile uses the
 * mosaikframe form's info rows and sources that return local byte arrays and a symbol table built
 * on first use, so every answer can be checked against known addresses and sizes. The ask helper
 * fills both cells with sentinels first, so each case can tell which cells a query wrote. The
 * tests cover the whole query table, calls with null cells, symbol lookup through query 0x1100,
 * and the symbols made from the mosaikframe enumeration tables.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "generated/common/info/InfoQuery.h"
#include "generated/mosaikframe/Tables.h"

using namespace korv::engine;

namespace {

// Sources with recognisable values, so the rows can be checked without the design library.
const unsigned char kIcon[3] = {1, 2, 3};
// kImage has a different length from kIcon, so the size in the value cell shows which source
// answered (3 for the icon, 5 for the image).
const unsigned char kImage[5] = {9, 8, 7, 6, 5};
// Only the addresses of these two ints matter: queries 0x1030 and 0x1040 must return them in the
// value cell.
int boardCell;
int designCell;
const StartedHandles kStarted{.board = &boardCell, .design = &designCell};
// Counts how many times the symbols source runs its static initialiser; the symbol test expects 0
// before any named lookup and 1 after all of them.
int symbolTableBuilds;

const EnumEntry kOnOff[] = {{.displayText = "On", .value = 1, .symbolicName = "FG_ON"},
                            {.displayText = "Off", .value = 0, .symbolicName = "FG_OFF"}};
// kPulse gives FG_ON a second value, 7, and has one row with a null symbol, so lookups can show
// that the first value wins and that a nameless row adds no entry.
const EnumEntry kPulse[] = {{.displayText = "Pulse Generator 2", .value = 2, .symbolicName = "PULSEGEN2"},
                            {.displayText = "On again", .value = 7, .symbolicName = "FG_ON"},
                            {.displayText = "Nameless", .value = 3, .symbolicName = nullptr}};
// The order here decides which of the two FG_ON rows is seen first, so kOnOff must stay ahead of
// kPulse.
const std::span<const EnumEntry> kTables[] = {kOnOff, kPulse};

const InfoProfile kProfile{
    .rows = korv::mosaikframe::form().infoRows,
    .sources = {.icon =
                    [] {
                        // The size comes from sizeof, so query 0x411 must report 3 in the value
                        // cell and kIcon's address in the data cell.
                        return EmbeddedBytes{kIcon, sizeof kIcon};
                    },
                .designImage =
                    [] {
                        return EmbeddedBytes{kImage, sizeof kImage};
                    },
                .symbols = []() -> const SymbolTable& {
                    // A function-local static is initialised only on the first call, so later
                    // calls to symbols() return the same table and leave symbolTableBuilds at 1.
                    static const SymbolTable table = [] {
                        ++symbolTableBuilds;
                        return SymbolTable::fromTables<EnumEntry>(kTables);
                    }();
                    return table;
                }},
};

// A query that does not write the value cell leaves this pattern in place, and that is how the
// cases write "not written".
constexpr std::uint64_t kUntouched = 0xA5A5A5A5A5A5A5A5ull;
// The pointer sentinel is the address of kUntouched, which cannot equal kIcon, kImage or any
// returned text.
const void* const kUntouchedPointer = &kUntouched;

struct Outcome {
    std::int32_t result;
    // Reading the full 64 bits shows a query that writes only 32 of them: query 0x900 expects the
    // sentinel with its low 32 bits cleared.
    std::uint64_t value = kUntouched;  // the value cell, read as 64 bits
    const void* data = kUntouchedPointer;
};

// Passes the addresses of the Outcome's own fields as the value and data cells, and defaults index
// and flag to 0.
Outcome ask(std::int32_t query, std::int32_t index = 0, std::uint32_t flag = 0) {
    // Value-initialisation sets result to 0, while value and data take their sentinel default
    // initialisers.
    Outcome out{};
    out.result = answerInfo(kProfile, kStarted, query, index, flag, &out.value, &out.data);
    return out;
}

// Handle queries write a pointer into the 64-bit value cell, so an expected handle is turned into
// the same integer form for comparison.
std::uint64_t address(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

}  // namespace

TEST(InfoQuery, AnswersEveryQueryOfTheApplet) {
    struct Case {
        const char* name;
        std::int32_t query;
        std::int32_t index;
        std::uint32_t flag;
        std::int32_t result;
        std::uint64_t value;  // kUntouched: not written
        const char* text;     // expected text at the data cell; null: data cell checked against dataAddress
        const void* dataAddress;
    };
    // Expected cell for query 0x900: the sentinel's upper 32 bits kept and its lower 32 bits zero.
    const std::uint64_t zeroWordCell = kUntouched & 0xFFFFFFFF00000000ull;
    // A value of 3 or 5 is the byte size of kIcon or kImage. The icon rows show that index 2 and
    // flag 5 give the same answer as 0 and 0. The result codes are compared exactly as the
    // dispatcher returns them.
    const Case cases[] = {
        {"0x350", 0x350, 0, 0, 0, kUntouched, nullptr, kUntouchedPointer},
        {"0x410", 0x410, 0, 0, 0, kUntouched, nullptr, kUntouchedPointer},
        {"icon", 0x411, 0, 0, 0, 3, nullptr, kIcon},
        {"icon, other index and flag", 0x411, 2, 5, 0, 3, nullptr, kIcon},
        {"design image", 0x412, 0, 0, 0, 5, nullptr, kImage},
        {"first design id", 0x413, 0, 0, 0, kUntouched, "6f1c2a3e-9b4d-4c7a-8e21-3d5f7a9b0c12", nullptr},
        {"second design id", 0x414, 0, 0, 0, kUntouched, "a83e5d71-2c4f-4b9e-9d06-58e1f4c7b2a9", nullptr},
        {"0x415", 0x415, 0, 0, 1, kUntouched, nullptr, kUntouchedPointer},
        {"0x700", 0x700, 0, 0, 1, kUntouched, nullptr, kUntouchedPointer},
        {"0x750", 0x750, 0, 0, 1, kUntouched, nullptr, kUntouchedPointer},
        {"0x760", 0x760, 0, 0, 1, kUntouched, nullptr, kUntouchedPointer},
        {"0x800", 0x800, 0, 0, 0x20001, kUntouched, nullptr, kUntouchedPointer},
        {"0x870", 0x870, 0, 0, 0, kUntouched, nullptr, kUntouchedPointer},
        {"board code", 0x880, 0, 0, 1877, kUntouched, nullptr, kUntouchedPointer},
        {"0x890", 0x890, 0, 0, 0, kUntouched, nullptr, kUntouchedPointer},
        {"32-bit zero", 0x900, 0, 0, 0, zeroWordCell, nullptr, kUntouchedPointer},
        {"0xa00", 0xa00, 0, 0, 0, kUntouched, nullptr, kUntouchedPointer},
        {"0xb00", 0xb00, 0, 0, 1, kUntouched, nullptr, kUntouchedPointer},
        {"0xc00", 0xc00, 0, 0, 0, kUntouched, nullptr, kUntouchedPointer},
        {"0xd00", 0xd00, 0, 0, 0, kUntouched, nullptr, kUntouchedPointer},
        {"category", 0x1010, 0, 0, 0, kUntouched, "Capturesets:Area", nullptr},
        {"tags", 0x1020, 0, 0, 0, kUntouched,
         "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cxp,lag=1",
         nullptr},
        {"board handle", 0x1030, 0, 0, 0, address(&boardCell), nullptr, kUntouchedPointer},
        {"design handle", 0x1040, 0, 0, 0, address(&designCell), nullptr, kUntouchedPointer},
        {"applet name", 0x1050, 0, 0, 0, kUntouched, "mosaikframe", nullptr},
        {"version", 0x1060, 0, 0, 0, kUntouched, "2.1.2.5", nullptr},
        {"build stamp", 0x1070, 0, 0, 0, kUntouched, "2.1.2.5.20180718.091258", nullptr},
        {"processes", 0x1200, 7, 7, 1, kUntouched, nullptr, kUntouchedPointer},
        {"0x1210 index 0", 0x1210, 0, 3, 1, kUntouched, nullptr, kUntouchedPointer},
        {"0x1210 index 1", 0x1210, 1, 0, -2070, kUntouched, nullptr, kUntouchedPointer},
        {"0x1220 flag ignored", 0x1220, 0, 1, 1, kUntouched, nullptr, kUntouchedPointer},
        {"0x1230 index and flag 0", 0x1230, 0, 0, 0, kUntouched, nullptr, kUntouchedPointer},
        {"0x1230 flag 1", 0x1230, 0, 1, -2070, kUntouched, nullptr, kUntouchedPointer},
        {"0x1240 index 1", 0x1240, 1, 0, -2070, kUntouched, nullptr, kUntouchedPointer},
        {"0x1250 index 0", 0x1250, 0, 0, 1, kUntouched, nullptr, kUntouchedPointer},
        {"queue depth", 0x1260, 0, 0, 10, kUntouched, nullptr, kUntouchedPointer},
        {"queue depth index 1", 0x1260, 1, 0, -2070, kUntouched, nullptr, kUntouchedPointer},
        {"unknown 0x351", 0x351, 0, 0, -2130, kUntouched, nullptr, kUntouchedPointer},
        {"unknown 0", 0, 0, 0, -2130, kUntouched, nullptr, kUntouchedPointer},
        {"unknown -1", -1, 0, 0, -2130, kUntouched, nullptr, kUntouchedPointer},
    };
    for (const Case& c : cases) {
        const Outcome out = ask(c.query, c.index, c.flag);
        EXPECT_EQ(out.result, c.result) << c.name;
        EXPECT_EQ(out.value, c.value) << c.name;
        // Rows with text compare the string that the data cell points to; the other rows compare
        // the pointer itself, so kUntouchedPointer means the data cell was not written.
        if (c.text != nullptr) {
            EXPECT_STREQ(static_cast<const char*>(out.data), c.text) << c.name;
        } else {
            EXPECT_EQ(out.data, c.dataAddress) << c.name;
        }
    }
    // Only the first 45 characters of the description are compared, so text after that prefix may
    // change without failing the test.
    const Outcome description = ask(0x1000);
    EXPECT_EQ(description.result, 0);
    EXPECT_EQ(std::string(static_cast<const char*>(description.data)).substr(0, 45),
              "Captureset with support of StreamDMA technolo");
}

// Each query listed writes a cell when called through ask. Passing null for both cells must give
// the same result code and must not write through null.
TEST(InfoQuery, NullCellsAreLeftAloneWithTheSameResult) {
    for (const std::int32_t query : {0x411, 0x412, 0x413, 0x900, 0x1030, 0x1040, 0x1050, 0x1260}) {
        EXPECT_EQ(answerInfo(kProfile, kStarted, query, 0, 0, nullptr, nullptr), ask(query).result)
            << std::hex << query;
    }
}

// Query 0x1100 takes the symbol name through the value-cell argument, cast to char*, and returns
// the symbol's value or -2070.
TEST(InfoQuery, SymbolsAreLookedUpExactlyInATableBuiltOnce) {
    struct Case {
        const char* name;
        const char* symbol;
        std::int32_t result;
    };
    const Case cases[] = {
        {"from the second table", "PULSEGEN2", 2},
        {"first value of a shared name wins", "FG_ON", 1},
        {"value 0", "FG_OFF", 0},
        {"lower case", "pulsegen2", -2070},
        {"trailing blank", "PULSEGEN2 ", -2070},
        {"unknown", "NOT_A_SYMBOL", -2070},
        {"empty", "", -2070},
    };
    // A null name is refused before symbols() is called, so the table has not been built yet at
    // the next check.
    EXPECT_EQ(answerInfo(kProfile, kStarted, 0x1100, 0, 0, nullptr, nullptr), -2070) << "a null name";
    EXPECT_EQ(symbolTableBuilds, 0) << "a null name does not build the table";
    // Lookup is an exact string match: the lower-case name, the trailing blank and the empty name
    // all return -2070, and FG_ON returns 1 from kOnOff, not 7.
    for (const Case& c : cases) {
        EXPECT_EQ(answerInfo(kProfile, kStarted, 0x1100, 0, 0, const_cast<char*>(c.symbol), nullptr),
                  c.result)
            << c.name;
    }
    // Seven named lookups still caused only one build, because the table is held in the static.
    EXPECT_EQ(symbolTableBuilds, 1);
    // Five rows give three symbols: the second FG_ON and the row with a null name are dropped.
    // This call returns the stored table and does not build it again.
    EXPECT_EQ(kProfile.sources.symbols().size(), 3u) << "a row without a symbol adds nothing";
}

// Builds the table from the real mosaikframe enumeration tables and checks sample values spread
// across them.
TEST(InfoQuery, MosaikframeSymbolsComeFromItsEnumerationTables) {
    const SymbolTable table = SymbolTable::fromEnumTables(korv::mosaikframe::enumTables);
    struct Case {
        const char* symbol;
        std::int32_t value;
    };
    const Case cases[] = {
        {"FG_YES", 1},
        {"FG_APPLY", 1},
        {"FG_ENDOFFRAME", 1},
        {"BayerGR8", 785},
        {"BayerBG14", 836},
        {"FG_RISING_EDGE_ONLY", 1},
        {"FG_VANTAGEPOINT_BOTTOM_RIGHT", 3},
        {"FG_COL48", 6},
        {"FG_CUSTOM_BIT_SHIFT_MODE", 2},
        {"FG_CAMERASIMULATOR", 1},
        {"FG_DIAGONAL", 3},
        {"FG_FRAMERATE", 2},
        {"RISING_EDGE_TRIGGERS_FRAME", 9},
        {"LUT_TYPE_PROCESSING", 3},
        {"LUT_IMPLEMENTATION_KNEELUT", 1},
        {"ATM_SOFTWARE", 4},
        {"TS_SYNC_STOP", 2},
        {"TRGINSRC_FRONT_GPI_3", 19},
        {"LOW_ACTIVE", 1},
        {"IS_NOT_BUSY", 0},
        {"VCC", 5},
        {"GND", 4},
        {"CAM_A_NOT_PULSEGEN3", 63},
        {"BYPASS_GPI_7", 17},
        {"NOT_BYPASS_FRONT_GPI_3", 43},
        {"PULSEGEN2", 2},
        {"NOT_PULSEGEN0", 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.find(c.symbol), std::optional<std::int32_t>(c.value)) << c.symbol;
    }
    // A name shared by two tables must mean the same value in both.
    for (const EnumTable& enumTable : korv::mosaikframe::enumTables) {
        for (const EnumEntry& row : enumTable.rows) {
            // ASSERT ends the test at the first row with a null symbol, before find is called with
            // a null name.
            ASSERT_NE(row.symbolicName, nullptr) << enumTable.name;
            // Each row's own value must equal the value the table returns for its name, which
            // holds only if every repeated name has the same value in all tables.
            EXPECT_EQ(table.find(row.symbolicName), std::optional<std::int32_t>(row.value))
                << enumTable.name << ": " << row.symbolicName;
        }
    }
}
