// The checks that stop the build on a bad applet table: each problem is found and named by its row,
// and the tables that pass stay quiet.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "generated/common/AppletRows.h"
#include "generated/common/EnumTables.h"
#include "generated/common/RegisterRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/tree/TreeOrder.h"

namespace {

using namespace korv::engine;
namespace sdk = korv::sdk;

// One expectation: the finding a check returned beside the problem, row and clash partner it
// should name. Null in problem, row or heldBy means nothing is expected there. The loop compares
// all three through text(), so a case that lists only three fields also requires heldBy to come
// back null.
struct Case {
    const char* label;
    TableFinding found;
    const char* problem;  // null: the table passes
    const char* row;
    const char* heldBy = nullptr;  // the row a clash names beside it
};

// Shared by the cases for ids 1000001 and 0. The case listing 1 and 1000000 passes, so both ends
// of the range are accepted.
constexpr const char* kOutOfRange =
    "an SDK id is outside 1 to 1000000 (larger ids are direct register and design access)";
// Shared by the too-high and too-low cases. The row named is the one out of place, not its
// neighbour: in 1, 9, 2, 3 it is FG_HIGH rather than FG_B, and in 1, 5, 6, 2, 7 it is FG_LOW.
constexpr const char* kOutOfOrder = "an SDK id is out of ascending order (the list is ordered by id)";

// An applet's own lists are written with listOf, empty or not, and take a single key as a part.
static_assert(listOf<ParamRow>({}).empty() && listOf<TreeItem>({}).empty());
static_assert(listOf<TreeItem>({{.category = "Image"}, {.id = sdk::FG_WIDTH}}).size() == 2);
// The single key is appended after the run's keys, so in this call index 0 holds BufferXLength and
// index 1 holds BufferXOffset.
static_assert(registerList(std::array{Reg::BufferXLength}, Reg::BufferXOffset)[1].key == Reg::BufferXOffset);

// Maps null to "(none)" so that EXPECT_EQ compares text rather than pointers, and a missing value
// on either side prints readably.
std::string text(const char* value) {
    return value != nullptr ? value : "(none)";
}

// A row marked catalogued = false. The checks accept it only after every catalogued row; the
// "catalogued row after the answered-only row" case puts it first.
constexpr ParamRow answeredOnly = sdkRow(sdk::FG_PARAM_DESCR, {.catalogued = false});

// Entries are written as name, value, symbolic name. The checks name an enumeration problem by its
// symbolic name, as the EINS and ONE cases show.
constexpr EnumEntry firstEntries[] = {{"One", 1, "ONE"}, {"Two", 2, "TWO"}};
// ONE again with the same value 1 as in firstEntries, so joining the two tables passes.
constexpr EnumEntry sameNameSameValue[] = {{"Uno", 1, "ONE"}};
// ONE with value 3 against 1 in firstEntries: the symbolic-name clash.
constexpr EnumEntry sameNameOtherValue[] = {{"Uno", 3, "ONE"}};
// Value 1 twice in one table. The finding names the later entry, EINS.
constexpr EnumEntry valueTwice[] = {{"One", 1, "ONE"}, {"Eins", 1, "EINS"}};
// Its name "firstEntries" is the row that the "table listed twice" case expects.
constexpr EnumTable first{"firstEntries", firstEntries};

// Width and height carry tree attributes and FG_TIMEOUT carries none. The tree-order cases are
// checked against these three rows.
constexpr ParamRow widthNode =
    sdkRow(sdk::FG_WIDTH, {.tree = {.label = "Width", .kind = ParameterKind::Integer}});
constexpr ParamRow heightNode =
    sdkRow(sdk::FG_HEIGHT, {.tree = {.label = "Height", .kind = ParameterKind::Integer}});
constexpr auto nodeRows = std::to_array({widthNode, heightNode, sdkRow(sdk::FG_TIMEOUT, {})});

// The order list checked against the rows as an applet's tree is, at compile time.
template <const auto& items>
TableFinding orderProblem() {
    // Declaring the finding constexpr forces placement and checking to run at compile time. Taking
    // the order list as a reference template parameter lets treeNodeCount size the placement from
    // it.
    constexpr TableFinding finding = findProblem(placeTreeRows<treeNodeCount(items)>(items, nodeRows));
    return finding;
}

// Passes: every row with tree attributes is placed once.
constexpr TreeItem bothPlaced[] = {{.category = "Image"}, {.id = sdk::FG_WIDTH}, {.id = sdk::FG_HEIGHT}};
// FG_HEIGHT has tree attributes but is never placed.
constexpr TreeItem heightLeftOut[] = {{.category = "Image"}, {.id = sdk::FG_WIDTH}};
// FG_WIDTH is placed twice; the later placement is the one reported.
constexpr TreeItem widthTwice[] = {
    {.category = "Image"}, {.id = sdk::FG_WIDTH}, {.id = sdk::FG_HEIGHT}, {.id = sdk::FG_WIDTH}};
// FG_XOFFSET has no row in nodeRows.
constexpr TreeItem withoutRow[] = {
    {.category = "Image"}, {.id = sdk::FG_WIDTH}, {.id = sdk::FG_HEIGHT}, {.id = sdk::FG_XOFFSET}};
// FG_TIMEOUT has a row in nodeRows, but that row has no tree attributes.
constexpr TreeItem withoutNode[] = {
    {.category = "Image"}, {.id = sdk::FG_WIDTH}, {.id = sdk::FG_HEIGHT}, {.id = sdk::FG_TIMEOUT}};

TEST(TableCheck, FindsAndNamesTheFirstBadRow) {
    // The passing case places FG_TRIGGERCAMERA_SOURCE alone; the two-names case shows that it
    // shares its id with FG_TRIGGERCAMERA_OUT_SELECT, and the later row is reported. UInt64 fails
    // only when the row is loaded from files, not when it is only saved. The SDK-list cases also
    // expect heldBy to name the earlier holder.
    const Case cases[] = {
        {"rows that pass, a second name among them",
         findProblem(std::to_array(
             {sdkRow(sdk::FG_WIDTH, {}), sdkRow(sdk::FG_TRIGGERCAMERA_SOURCE, {}), answeredOnly})),
         nullptr, nullptr},
        {"an id twice", findProblem(std::to_array({sdkRow(sdk::FG_WIDTH, {}), sdkRow(sdk::FG_WIDTH, {})})),
         "an SDK id repeats", "FG_WIDTH"},
        {"an id twice under its two names",
         findProblem(std::to_array(
             {sdkRow(sdk::FG_TRIGGERCAMERA_OUT_SELECT, {}), sdkRow(sdk::FG_TRIGGERCAMERA_SOURCE, {})})),
         "an SDK id repeats", "FG_TRIGGERCAMERA_SOURCE"},
        {"a name typed beside the wrong id",
         findProblem(std::to_array({ParamRow{.id = sdk::FG_HEIGHT, .name = "FG_WIDTH"}})),
         "a row's name is not the SDK name of its id", "FG_WIDTH"},
        {"a catalogued row after the answered-only row",
         findProblem(std::to_array({answeredOnly, sdkRow(sdk::FG_WIDTH, {})})),
         "a catalogued row follows an answered-only row", "FG_WIDTH"},
        {"a 64-bit value loaded from files",
         findProblem(std::to_array(
             {sdkRow(sdk::FG_SYSTEMMONITOR_FPGA_DNA, {.kind = ValueKind::UInt64, .persist = kPersistAll})})),
         "a persisted row's kind cannot be read back from a file", "FG_SYSTEMMONITOR_FPGA_DNA"},
        {"a 64-bit value only saved",
         findProblem(std::to_array({sdkRow(sdk::FG_SYSTEMMONITOR_FPGA_DNA,
                                           {.kind = ValueKind::UInt64, .persist = kPersistSaved})})),
         nullptr, nullptr},
        {"a row checked at load without a check",
         findProblem(
             std::to_array({sdkRow(sdk::FG_WIDTH, {.persist = kPersistAll | kPersistRefusalFailsLoad})})),
         "a row checked at load has no check or is not loaded in phase 1", "FG_WIDTH"},
        {"a row checked at load that phase 1 does not load",
         findProblem(
             std::to_array({sdkRow(sdk::FG_WIDTH, {.check = {.kind = CheckKind::SignedRange, .max = 9},
                                                   .persist = kPersistSaved | kPersistRefusalFailsLoad})})),
         "a row checked at load has no check or is not loaded in phase 1", "FG_WIDTH"},
        {"a register key twice",
         findProblem(registerList(std::array{Reg::BufferXLength, Reg::BufferXOffset, Reg::BufferXLength})),
         "a register key repeats", "BufferXLength"},
        {"a run and a single key after it",
         findProblem(registerList(std::array{Reg::BufferXLength}, Reg::BufferXOffset)), nullptr, nullptr},
        {"a single key that the run holds",
         findProblem(registerList(std::array{Reg::BufferXLength}, Reg::BufferXLength)),
         "a register key repeats", "BufferXLength"},
        {"enumeration tables that share a name with one value",
         findProblem(joinEnumTables(std::array{first, EnumTable{"other", sameNameSameValue}})), nullptr,
         nullptr},
        {"a table listed twice", findProblem(joinEnumTables(std::array{first, first})),
         "a table is listed twice", "firstEntries"},
        {"a value twice in one table",
         findProblem(joinEnumTables(std::array{EnumTable{"twice", valueTwice}})),
         "a value repeats in its table", "EINS"},
        {"a symbolic name with two values",
         findProblem(joinEnumTables(std::array{first, EnumTable{"other", sameNameOtherValue}})),
         "a symbolic name has two values", "ONE"},
        {"an id twice in the SDK list",
         sdk::findProblem(std::to_array<sdk::Parameter>({{1, "FG_A"}, {2, "FG_B"}, {1, "FG_C"}})),
         "an SDK id repeats: the first parameter takes the id of the second", "FG_C", "FG_A"},
        {"SDK ids up to the direct register base",
         sdk::findProblem(std::to_array<sdk::Parameter>({{1, "FG_A"}, {1000000, "FG_B"}})), nullptr, nullptr},
        {"an SDK id that direct register access takes",
         sdk::findProblem(std::to_array<sdk::Parameter>({{1, "FG_A"}, {1000001, "FG_B"}})), kOutOfRange,
         "FG_B"},
        {"an SDK id of 0", sdk::findProblem(std::to_array<sdk::Parameter>({{0, "FG_A"}})), kOutOfRange,
         "FG_A"},
        {"an SDK id too high for its place",
         sdk::findProblem(
             std::to_array<sdk::Parameter>({{1, "FG_A"}, {9, "FG_HIGH"}, {2, "FG_B"}, {3, "FG_C"}})),
         kOutOfOrder, "FG_HIGH"},
        {"an SDK id too low for its place",
         sdk::findProblem(std::to_array<sdk::Parameter>(
             {{1, "FG_A"}, {5, "FG_B"}, {6, "FG_C"}, {2, "FG_LOW"}, {7, "FG_D"}})),
         kOutOfOrder, "FG_LOW"},
        {"a node asked to show a range check the row lacks",
         findProblem(
             std::to_array({nodeShowsCheck(sdkRow(sdk::FG_TIMEOUT, {.tree = {.label = "Timeout"}}))})),
         "nodeShowsCheck: the row has no range check", "FG_TIMEOUT"},
        {"a tree order that places every node once", orderProblem<bothPlaced>(), nullptr, nullptr},
        {"a row with a node left out of the tree order", orderProblem<heightLeftOut>(),
         "tree order: a row with tree attributes is not placed", "FG_HEIGHT"},
        {"a node placed twice", orderProblem<widthTwice>(), "tree order: a row is placed more than once",
         "FG_WIDTH"},
        {"a parameter the applet has no row for", orderProblem<withoutRow>(),
         "tree order: the applet has no row for this parameter", "FG_XOFFSET"},
        {"a row without node attributes placed", orderProblem<withoutNode>(),
         "tree order: the row has no tree attributes", "FG_TIMEOUT"},
    };
    // Each case is checked on all three fields, and the label identifies the failing case in the
    // output.
    for (const Case& c : cases) {
        EXPECT_EQ(text(c.found.problem), text(c.problem)) << c.label;
        EXPECT_EQ(text(c.found.row), text(c.row)) << c.label;
        EXPECT_EQ(text(c.found.heldBy), text(c.heldBy)) << c.label;
    }
}

}  // namespace
