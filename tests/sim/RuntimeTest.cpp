// The runtime stand-in: runtime handles, typed access in every value form, the runtime's own
// parameters, handed-out texts, the simulated acquisition and the design-parameter tree.

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/ParameterNode.h"
#include "sim/common/RuntimeIds.h"
#include "sim/common/SimErrors.h"
#include "sim/common/ValueRecords.h"
#include "tests/sim/SimFixture.h"
#include "tests/support/TreeNodes.h"

namespace korv::sim::test {
namespace {

// Entry names of the embedded design used only in this file; the shared ones, such as kXLength and
// kRedLut, come from the fixture. The tests below write YMirror as a one-bit register, read the
// DNA in the 64-bit form, find the temperature read-only and read the build time as text.
constexpr char kYMirror[] = "Device1_Process0_Buffer_0_YMirror";
constexpr char kDna[] = "Device1_Process0_BoardStatus_FpgaDNA";
constexpr char kTemperature[] = "Device1_Process0_BoardStatus_FpgaTemperature";
constexpr char kBuildTime[] = "Device1_Process0_AppletProperties_BuildTime";

using RuntimeTest = SimTest;

// One row of the init-failure table: whether a board and a known design are passed, what failure
// is armed in the simulation, and the error number that lastError must then report.
struct InitCase {
    const char* name;
    bool useBoard;
    bool useDesign;
    std::int32_t armedError;  // armed init failure; 1: none armed
    std::int32_t expectedError;
};

// Both init entry points must return null for each row. The reason must be readable through
// lastError with a null handle, because no handle exists to ask. Then a clean init clears the
// error, and its handle can be freed once only.
TEST_F(RuntimeTest, FailedInitLeavesItsReasonForANullHandle) {
    const InitCase rows[] = {
        {.name = "no board",
         .useBoard = false,
         .useDesign = true,
         .armedError = 1,
         .expectedError = kSimErrorInitFailed},
        {.name = "no design",
         .useBoard = true,
         .useDesign = false,
         .armedError = 1,
         .expectedError = kSimErrorInitFailed},
        {.name = "armed, positive number",
         .useBoard = true,
         .useDesign = true,
         .armedError = 17,
         .expectedError = 17},
        {.name = "armed, no number",
         .useBoard = true,
         .useDesign = true,
         .armedError = 0,
         .expectedError = 0},
    };
    for (const auto& row : rows) {
        // A failure is armed only when armedError is not 1. So the first two rows fail from their
        // missing board or design alone. The last two arm 17 and 0, and the 0 row shows that an
        // armed failure with no number reports 0, not kSimErrorInitFailed.
        korvSimSetInitFailure(row.armedError != 1, row.armedError);
        int unknownDesign = 0;
        void* board = row.useBoard ? &boardA : nullptr;
        // A pointer to a local int is a design the runtime never opened. So the design check fails
        // here, not a null check.
        void* chosenDesign = row.useDesign ? design : &unknownDesign;
        EXPECT_EQ(rt.initSlaveAware("mosaikframe.hap", board, chosenDesign, 0), nullptr) << row.name;
        EXPECT_EQ(rt.lastError(nullptr), row.expectedError) << row.name;
        // Plain init runs after slave-aware init under the same armed state. Row 3 therefore needs
        // the armed failure to last for more than one call.
        EXPECT_EQ(rt.init("mosaikframe.hap", board, chosenDesign), nullptr) << row.name << ": plain init too";
        EXPECT_EQ(rt.lastError(nullptr), row.expectedError) << row.name;
    }
    // Disarms the failure before the successful open, so lastError must drop back to 0.
    korvSimSetInitFailure(0, 0);
    void* handle = rt.init("mosaikframe.hap", &boardA, design);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(rt.lastError(nullptr), 0);
    // The handle keeps the board it was opened on.
    EXPECT_EQ(korvSimBoardOfHandle(handle), &boardA);
    EXPECT_EQ(rt.freeGrabber(handle), 0);
    // This handle came from rt.init, not open(), so TearDown does not free it. The second free is
    // refused as an invalid handle, and the open count of 0 shows that the first free released it.
    EXPECT_EQ(rt.freeGrabber(handle), kSimErrorInvalidHandle);
    EXPECT_EQ(korvSimOpenHandleCount(), 0);
}

// Each entry point checks the handle before anything else. Both a pointer to a local int and a
// null pointer are refused, and parameterInfo, which returns a pointer, answers null instead.
TEST_F(RuntimeTest, UnknownHandlesAreRefusedEverywhere) {
    int notAHandle = 0;
    std::uint32_t value = 0;
    EXPECT_EQ(rt.set(&notAHandle, 1, &value, 0, kValueUInt32), kSimErrorInvalidHandle);
    EXPECT_EQ(rt.get(nullptr, 1, &value, 0, kValueUInt32), kSimErrorInvalidHandle);
    EXPECT_EQ(rt.idByName(&notAHandle, kXLength), kSimErrorInvalidHandle);
    EXPECT_EQ(rt.parameterInfo(&notAHandle, 0), nullptr);
    EXPECT_EQ(rt.lastPicture(&notAHandle, 0, 0), kSimErrorInvalidHandle);
    // With a non-null unknown handle, lastError returns the invalid-handle code itself. Only a
    // null handle reads the init error shown above.
    EXPECT_EQ(rt.lastError(&notAHandle), kSimErrorInvalidHandle);
}

// Each scalar value form is written or read through its own type, and values come back unchanged
// except where the register or the form narrows them.
TEST_F(RuntimeTest, ScalarFormsRoundTrip) {
    void* h = open(&boardA);
    ASSERT_NE(h, nullptr);

    std::uint32_t width = 1024;
    ASSERT_EQ(rt.set(h, idOf(h, kXLength), &width, 0, kValueUInt32), 0);
    std::uint32_t widthBack = 0;
    EXPECT_EQ(rt.get(h, idOf(h, kXLength), &widthBack, 0, kValueUInt32), 0);
    EXPECT_EQ(widthBack, 1024u);

    std::int32_t mirror = 3;  // a one-bit register keeps bit 0
    ASSERT_EQ(rt.set(h, idOf(h, kYMirror), &mirror, 0, kValueInt32), 0);
    std::int32_t mirrorBack = -1;
    EXPECT_EQ(rt.get(h, idOf(h, kYMirror), &mirrorBack, 0, kValueInt32), 0);
    EXPECT_EQ(mirrorBack, 1);

    std::uint64_t dna = 0;
    EXPECT_EQ(rt.get(h, idOf(h, kDna), &dna, 0, kValueUInt64), 0);
    // The expected value is wider than 32 bits, so the 64-bit form must carry every bit.
    EXPECT_EQ(dna, 0x0123456789abcdeu);

    double coefficient = 1.25;
    ASSERT_EQ(rt.set(h, idOf(h, kRedCoefficient), &coefficient, 0, kValueDouble), 0);
    double coefficientBack = 0;
    EXPECT_EQ(rt.get(h, idOf(h, kRedCoefficient), &coefficientBack, 0, kValueDouble), 0);
    EXPECT_EQ(coefficientBack, 1.25);

    // The temperature is a real. Reading it in an integer form drops the fraction, so 47.5 gives
    // 47, not the nearest 48.
    double temperature = 0;
    EXPECT_EQ(rt.get(h, idOf(h, kTemperature), &temperature, 0, kValueDouble), 0);
    EXPECT_EQ(temperature, 47.5);
    std::int32_t temperatureAsInteger = 0;
    EXPECT_EQ(rt.get(h, idOf(h, kTemperature), &temperatureAsInteger, 0, kValueUInt32), 0);
    EXPECT_EQ(temperatureAsInteger, 47);
}

// Texts are copied into the caller's buffer. The debug file path accepts writes, while the build
// time is only read.
TEST_F(RuntimeTest, TextsStayWithinTheDesignsCapacity) {
    void* h = open(&boardA);
    char buildTime[128] = {};
    EXPECT_EQ(rt.get(h, idOf(h, kBuildTime), buildTime, 0, kValueText), 0);
    EXPECT_STREQ(buildTime, "2026-12-12 06:00:00");

    ASSERT_EQ(rt.set(h, idOf(h, kDebugFile), "C:\\images\\inject.raw", 0, kValueText), 0);
    char path[256] = {};
    EXPECT_EQ(rt.get(h, idOf(h, kDebugFile), path, 0, kValueText), 0);
    EXPECT_STREQ(path, "C:\\images\\inject.raw");

    // A 256-character text is over this entry's capacity and is refused with kSimErrorTextTooLong.
    std::string tooLong(256, 'x');
    EXPECT_EQ(rt.set(h, idOf(h, kDebugFile), tooLong.c_str(), 0, kValueText), kSimErrorTextTooLong);
    EXPECT_EQ(rt.lastError(h), kSimErrorTextTooLong);
    // The refused write also set lastError on the handle, and the earlier path is still in place.
    EXPECT_EQ(rt.get(h, idOf(h, kDebugFile), path, 0, kValueText), 0);
    EXPECT_STREQ(path, "C:\\images\\inject.raw") << "a refused write changes nothing";
}

// In the handed-out form, get stores a pointer to a runtime-owned string in the char* the value
// addresses. Each such string must come back through freeString in the same form.
TEST_F(RuntimeTest, HandedOutTextsAreTakenBackOnce) {
    void* h = open(&boardA);
    char* text = nullptr;
    ASSERT_EQ(rt.get(h, idOf(h, kBuildTime), &text, 0, kValueHandedOutText), 0);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "2026-12-12 06:00:00");
    char* count = nullptr;
    // Runtime parameters also answer in handed-out text form, so the DMA count reads as "1".
    ASSERT_EQ(rt.get(h, kRuntimeNrOfDmas, &count, 0, kValueHandedOutText), 0);
    EXPECT_STREQ(count, "1");

    // Freeing is matched by pointer and not by id. The first free succeeds; a second free of the
    // same pointer and a pointer never handed out both give kSimErrorUnknownString.
    EXPECT_EQ(rt.freeString(h, kRuntimeNrOfDmas, count, 0, kValueHandedOutText), 0);
    EXPECT_EQ(rt.freeString(h, kRuntimeNrOfDmas, count, 0, kValueHandedOutText), kSimErrorUnknownString);
    EXPECT_EQ(rt.freeString(h, 0, "not ours", 0, kValueHandedOutText), kSimErrorUnknownString);
    // The wrong value type is refused before the pointer is looked up: text stays handed out, and
    // the next line frees it with id 0.
    EXPECT_EQ(rt.freeString(h, 0, text, 0, kValueText), kSimErrorValueType);
    EXPECT_EQ(rt.freeString(h, 0, text, 0, kValueHandedOutText), 0);
    // A text still handed out when the handle is freed goes with it (checked by the leak sanitizer).
    char* kept = nullptr;
    EXPECT_EQ(rt.get(h, idOf(h, kBuildTime), &kept, 0, kValueHandedOutText), 0);
}

// What a benchmark replays: every call in order, with the bytes its value pointer addressed and the
// read whose handed-out text a free takes back.
TEST_F(RuntimeTest, CallLogKeepsTheCallsInOrderWithTheirValues) {
    void* h = open(&boardA);
    // These ids are resolved before the log starts, so they do not appear in it. Only the XLength
    // lookup below becomes entry 0.
    const std::int32_t lutId = idOf(h, kRedLut);
    const std::int32_t buildTimeId = idOf(h, kBuildTime);
    // Turning the log on empties it, as checked at the end. From here it holds exactly the calls
    // made until it is turned off.
    korvSimKeepCallLog(1);
    const std::int32_t widthId = idOf(h, kXLength);
    const std::uint32_t width = 640;
    ASSERT_EQ(rt.set(h, widthId, &width, 0, kValueUInt32), 0);
    std::uint32_t lut[3] = {7, 8, 9};
    // Writes three table elements starting at index 2.
    const ValueArray slice{
        .elementType = kValueUInt32, .firstIndex = 2, .count = 3, .reserved = 0, .data = lut};
    ASSERT_EQ(rt.set(h, lutId, &slice, 0, kValueArray), 0);
    char* text = nullptr;
    ASSERT_EQ(rt.get(h, buildTimeId, &text, 0, kValueHandedOutText), 0);
    ASSERT_EQ(rt.freeString(h, buildTimeId, text, 0, kValueHandedOutText), 0);
    korvSimKeepCallLog(0);
    ASSERT_EQ(rt.set(h, widthId, &width, 0, kValueUInt32), 0);

    // The five entries are the idByName lookup, the scalar set, the array set, the handed-out get
    // and its free. The set made after turning the log off is absent.
    ASSERT_EQ(korvSimCallLogSize(), 5u) << "nothing after the log is turned off";
    KorvSimCallRecord record{};
    ASSERT_EQ(korvSimCallLogEntry(0, &record), 0);
    EXPECT_EQ(record.call, KORVSIM_CALL_ID_BY_NAME);
    EXPECT_STREQ(record.name, kXLength);
    // For a lookup record, result holds the id the lookup returned.
    EXPECT_EQ(record.result, widthId);
    ASSERT_EQ(korvSimCallLogEntry(1, &record), 0);
    EXPECT_EQ(record.call, KORVSIM_CALL_SET);
    EXPECT_EQ(record.id, widthId);
    // valueSize is the byte size of the scalar form, which is 4 for a uint32, and value holds
    // those bytes.
    ASSERT_EQ(record.valueSize, sizeof width);
    EXPECT_EQ(std::memcmp(record.value, &width, sizeof width), 0);
    ASSERT_EQ(korvSimCallLogEntry(2, &record), 0);
    EXPECT_EQ(record.valueType, kValueArray);
    // For an array set, elements holds the bytes of the slice's data, here 3 times 4 bytes,
    // besides the ValueArray record itself.
    ASSERT_EQ(record.elementsSize, sizeof lut);
    EXPECT_EQ(std::memcmp(record.elements, lut, sizeof lut), 0);
    ASSERT_EQ(korvSimCallLogEntry(3, &record), 0);
    EXPECT_EQ(record.call, KORVSIM_CALL_GET);
    EXPECT_EQ(record.valueType, kValueHandedOutText);
    ASSERT_EQ(korvSimCallLogEntry(4, &record), 0);
    EXPECT_EQ(record.call, KORVSIM_CALL_FREE_STRING);
    // handOutCall links the free to entry 3, the get that handed the text out.
    EXPECT_EQ(record.handOutCall, 3);
    // Index 5 is one past the last entry.
    EXPECT_EQ(korvSimCallLogEntry(5, &record), kSimErrorIndexRange);

    korvSimKeepCallLog(1);
    EXPECT_EQ(korvSimCallLogSize(), 0u) << "turning the log on empties it";
    korvSimKeepCallLog(0);
}

// Table elements are addressed one at a time with IndexedValue or as a slice with ValueArray. The
// red LUT holds 16384 elements, indices 0 to 16383.
TEST_F(RuntimeTest, IndexedAndArrayFormsAddressTableElements) {
    void* h = open(&boardA);
    const std::int32_t lut = idOf(h, kRedLut);

    // Writes the last index. For get, the index is taken from the record passed in and its value
    // field is filled.
    IndexedValue entry{.value = 0x3fff, .index = 16383};
    ASSERT_EQ(rt.set(h, lut, &entry, 0, kValueIndexed), 0);
    IndexedValue entryBack{.value = 0, .index = 16383};
    EXPECT_EQ(rt.get(h, lut, &entryBack, 0, kValueIndexed), 0);
    EXPECT_EQ(entryBack.value, 0x3fffu);

    std::vector<std::uint32_t> table(16384);
    for (std::uint32_t i = 0; i < table.size(); ++i) table[i] = i;
    ValueArray whole{
        .elementType = kValueUInt32, .firstIndex = 0, .count = 16384, .reserved = 0, .data = table.data()};
    // Fills the whole table with element i equal to i, so any slice read back shows its own
    // indices.
    ASSERT_EQ(rt.set(h, lut, &whole, 0, kValueArray), 0);

    // Reads with 64-bit elements a table written with 32-bit ones: indices 100 to 102 give 100,
    // 101 and 102.
    std::uint64_t slice[3] = {};
    ValueArray part{.elementType = kValueUInt64, .firstIndex = 100, .count = 3, .reserved = 0, .data = slice};
    EXPECT_EQ(rt.get(h, lut, &part, 0, kValueArray), 0);
    EXPECT_EQ(slice[0], 100u);
    EXPECT_EQ(slice[2], 102u);

    // The elements of this array are IndexedValue records. Afterwards, the probe at index 1 must
    // read 9.
    IndexedValue items[2] = {{.value = 7, .index = 5}, {.value = 9, .index = 1}};
    ValueArray records{
        .elementType = kValueIndexed, .firstIndex = 0, .count = 2, .reserved = 0, .data = items};
    ASSERT_EQ(rt.set(h, lut, &records, 0, kValueArray), 0);
    IndexedValue probe{.value = 0, .index = 1};
    rt.get(h, lut, &probe, 0, kValueIndexed);
    EXPECT_EQ(probe.value, 9u);

    struct Refused {
        const char* name;
        ValueArray slice;
        std::int32_t code;
    };
    // 16380 plus 5 runs past the end at 16384. A first index of 0xffffffff plus 2 would wrap to 1
    // in 32 bits, so the range check cannot rest on that sum. The other rows cover null data and
    // text, which is no element type.
    const Refused refused[] = {
        {.name = "slice past the end",
         .slice = {kValueUInt32, 16380, 5, 0, table.data()},
         .code = kSimErrorIndexRange},
        {.name = "first index wraps",
         .slice = {kValueUInt32, 0xffffffffu, 2, 0, table.data()},
         .code = kSimErrorIndexRange},
        {.name = "null data", .slice = {kValueUInt32, 0, 1, 0, nullptr}, .code = kSimErrorNullPointer},
        {.name = "text elements", .slice = {kValueText, 0, 1, 0, table.data()}, .code = kSimErrorValueType},
    };
    for (const auto& row : refused) {
        ValueArray slice = row.slice;
        EXPECT_EQ(rt.set(h, lut, &slice, 0, kValueArray), row.code) << row.name;
    }
    // Index 16384 is one past the last element.
    IndexedValue outside{.value = 1, .index = 16384};
    EXPECT_EQ(rt.set(h, lut, &outside, 0, kValueIndexed), kSimErrorIndexRange);
    std::uint32_t scalar = 0;
    // A table refuses the plain scalar form.
    EXPECT_EQ(rt.get(h, lut, &scalar, 0, kValueUInt32), kSimErrorValueType);
}

// Each call breaks one rule, and each rule has its own code.
TEST_F(RuntimeTest, RefusesWhatTheDesignDoesNotAllow) {
    void* h = open(&boardA);
    double value = 1.0;
    std::uint32_t word = 0;
    EXPECT_EQ(rt.set(h, idOf(h, kTemperature), &value, 0, kValueDouble), kSimErrorReadOnly);
    EXPECT_EQ(rt.set(h, 12345, &word, 0, kValueUInt32), kSimErrorNoSuchParameter);
    // The fourth argument selects the DMA. The design has one, so only index 0 exists.
    EXPECT_EQ(rt.set(h, idOf(h, kXLength), &word, 1, kValueUInt32), kSimErrorIndexRange) << "one DMA only";
    EXPECT_EQ(rt.set(h, idOf(h, kXLength), nullptr, 0, kValueUInt32), kSimErrorNullPointer);
    EXPECT_EQ(rt.set(h, idOf(h, kXLength), &word, 0, kValueText), kSimErrorValueType);
    // lastError keeps the code of the most recent failing call, here the text entry read as an
    // integer.
    EXPECT_EQ(rt.get(h, idOf(h, kBuildTime), &word, 0, kValueUInt32), kSimErrorValueType);
    EXPECT_EQ(rt.lastError(h), kSimErrorValueType);
}

// A design parameter described with limits takes a write of any numeric type within them, bounds
// included, and refuses one outside them, leaving the value it had.
TEST_F(RuntimeTest, RefusesValuesOutsideTheLimitsOfTheDesignTree) {
    constexpr char kShift[] = "Device1_Process0_OutputFormat_DynamicShift_Shift_Value";  // -16 to 16
    // One write attempt, with taken saying whether it must succeed.
    struct Case {
        const char* entry;
        std::int32_t type;
        std::int64_t integer;  // for the integer types, in the type's width
        double real;           // for kValueDouble
        bool taken;
    };
    // 0xFFFFFFFF read unsigned is 4294967295, and -1 as uint64 is 2^64-1; both are far above 16.
    // 16.5 lies just past the bound. For the coefficient, 8.0 is taken while 8.001, -0.5 and the
    // integers -1 and 9 are refused.
    const Case cases[] = {
        {kShift, kValueInt32, 16, 0, true},
        {kShift, kValueInt32, -16, 0, true},
        {kShift, kValueInt32, 17, 0, false},
        {kShift, kValueInt32, -17, 0, false},
        {kShift, kValueUInt32, 0xFFFFFFFF, 0, false},  // the bits of -1, read unsigned
        {kShift, kValueInt64, -16, 0, true},
        {kShift, kValueUInt64, -1, 0, false},
        {kShift, kValueDouble, 0, 16.5, false},
        {kRedCoefficient, kValueDouble, 0, 8.0, true},
        {kRedCoefficient, kValueDouble, 0, 8.001, false},
        {kRedCoefficient, kValueDouble, 0, -0.5, false},
        {kRedCoefficient, kValueInt32, -1, 0, false},
        {kRedCoefficient, kValueUInt32, 9, 0, false},
    };
    void* h = open(&boardA);
    for (const Case& c : cases) {
        const std::int32_t id = idOf(h, c.entry);
        double before = 0.0;
        // Reading as double before and after lets one comparison serve every written form.
        ASSERT_EQ(rt.get(h, id, &before, 0, kValueDouble), kSimOk);
        // Keeps the low 32 bits, so -16 becomes 0xFFFFFFF0, which reads back as -16 in the Int32
        // form.
        const auto word = static_cast<std::uint32_t>(c.integer);
        // The pointer must address a value of the form's width: the double, the 32-bit word for
        // the 32-bit forms, or the full int64 for the 64-bit ones.
        const void* value = c.type == kValueDouble ? static_cast<const void*>(&c.real)
                            : (c.type == kValueInt32 || c.type == kValueUInt32)
                                ? static_cast<const void*>(&word)
                                : static_cast<const void*>(&c.integer);
        const std::int32_t result = rt.set(h, id, value, 0, c.type);
        double after = 0.0;
        ASSERT_EQ(rt.get(h, id, &after, 0, kValueDouble), kSimOk);
        if (c.taken) {
            EXPECT_EQ(result, kSimOk) << c.entry << " type " << c.type << " " << c.integer << " " << c.real;
        } else {
            EXPECT_EQ(result, kSimErrorOutsideLimits)
                << c.entry << " type " << c.type << " " << c.integer << " " << c.real;
            // A refused write leaves the earlier value.
            EXPECT_EQ(after, before) << c.entry;
        }
    }
}

// A runtime parameter id with the value a fresh handle reports for it.
struct RuntimeValueCase {
    const char* name;
    std::int32_t id;
    std::int64_t expected;
};

TEST_F(RuntimeTest, AnswersItsOwnParameters) {
    void* h = open(&boardA);
    const RuntimeValueCase rows[] = {
        {.name = "FG_TIMEOUT", .id = kRuntimeTimeout, .expected = 1000000},
        {.name = "FG_APC_STOP_TIMEOUT", .id = kRuntimeApcStopTimeout, .expected = 5},
        {.name = "FG_NR_OF_DMAS", .id = kRuntimeNrOfDmas, .expected = 1},
        {.name = "FG_NR_OF_CAMS", .id = kRuntimeNrOfCams, .expected = 1},
        {.name = "FG_DMA_PORT", .id = kRuntimeDmaPort, .expected = 0},
        {.name = "FG_CAM_PORT", .id = kRuntimeCamPort, .expected = 0},
        {.name = "FG_TRANSFER_LEN", .id = kRuntimeTransferLen, .expected = 0},
        {.name = "FG_DMASTATUS", .id = kRuntimeDmaStatus, .expected = 0},
    };
    for (const auto& row : rows) {
        std::int64_t value = -1;
        // Each parameter is read in the 64-bit form, whatever its own width.
        EXPECT_EQ(rt.get(h, row.id, &value, 0, kValueInt64), 0) << row.name;
        EXPECT_EQ(value, row.expected) << row.name;
    }
    std::int32_t timeout = 30;
    // The timeout accepts a write, while the DMA count is refused as read-only.
    EXPECT_EQ(rt.set(h, kRuntimeTimeout, &timeout, 0, kValueUInt32), 0);
    std::int32_t timeoutBack = 0;
    rt.get(h, kRuntimeTimeout, &timeoutBack, 0, kValueUInt32);
    EXPECT_EQ(timeoutBack, 30);
    std::int32_t dmas = 4;
    EXPECT_EQ(rt.set(h, kRuntimeNrOfDmas, &dmas, 0, kValueUInt32), kSimErrorReadOnly);
}

// While an acquisition runs, each lastPicture call moves on by one picture. waitPicture moves
// straight to the number it is asked for, and the acquisition ends at its count.
TEST_F(RuntimeTest, AcquisitionAdvancesUntilItsPictureCount) {
    void* h = open(&boardA);
    // Before any acquisition, the picture number is 0 and stop has nothing to stop.
    EXPECT_EQ(rt.lastPicture(h, 0, 0), 0);
    EXPECT_EQ(rt.stop(h, 0, 0, 0), kSimErrorNotRunning);
    EXPECT_EQ(rt.lastError(h), kSimErrorNotRunning);
    // The arguments are DMA 0 and a count of 5 pictures. A second start while running is refused.
    ASSERT_EQ(rt.acquire(h, 0, 5, 0, 0), 0);
    EXPECT_EQ(rt.acquire(h, 0, 5, 0, 0), kSimErrorAlreadyRunning);
    std::int32_t dmaStatus = 0;
    // The DMA status reads 1 while the acquisition runs.
    rt.get(h, kRuntimeDmaStatus, &dmaStatus, 0, kValueUInt32);
    EXPECT_EQ(dmaStatus, 1);

    // Two polls give 1 and then 2.
    EXPECT_EQ(rt.lastPicture(h, 0, 0), 1);
    EXPECT_EQ(rt.lastPicture(h, 0, 0), 2);
    EXPECT_EQ(rt.waitPicture(h, 4, 0, 1, 0), 4);
    EXPECT_EQ(rt.status(h, kStatusLastPicture, 0, 0, 0), 4);
    // 6 lies beyond the count of 5, so the wait times out instead of blocking. By then the
    // acquisition has stopped at picture 5.
    EXPECT_EQ(rt.waitPicture(h, 6, 0, 1, 0), kSimErrorTimeout) << "beyond the pictures asked for";
    EXPECT_EQ(rt.lastPicture(h, 0, 0), 5);
    EXPECT_EQ(rt.status(h, kStatusRunning, 0, 0, 0), 0) << "the acquisition ends with its last picture";
    EXPECT_EQ(rt.lastPicture(h, 0, 0), 5);

    // The acquisition can start again after ending on its own.
    ASSERT_EQ(rt.acquire(h, 0, 0, 0, 0), 0) << "a count of 0 runs until stopped";
    EXPECT_EQ(rt.waitPicture(h, 1000, 0, 1, 0), 1000);
    std::int64_t transferLength = 0;
    rt.get(h, kRuntimeTransferLen, &transferLength, 0, kValueInt64);
    // After pictures have been transferred, the transfer length is positive.
    EXPECT_GT(transferLength, 0);
    EXPECT_EQ(rt.stop(h, 0, 0, 0), 0);
    // DMA index 1 does not exist with one DMA.
    EXPECT_EQ(rt.acquire(h, 1, 5, 0, 0), kSimErrorIndexRange);
    // 99 is no status id.
    EXPECT_EQ(rt.status(h, 99, 0, 0, 0), kSimErrorNoSuchParameter);
    EXPECT_EQ(rt.appletId(h, nullptr), 0x4d46);
}

// An exact match is tried first. If none is found, the name is compared without regard to case, so
// a different name, such as one with an extra S, still resolves to 0.
TEST_F(RuntimeTest, NamesResolveInAnyCaseWhereNoEntryMatchesExactly) {
    void* h = open(&boardA);
    const std::int32_t id = idOf(h, kXLength);
    ASSERT_GT(id, 0);
    EXPECT_EQ(idOf(h, "DEVICE1_PROCESS0_BUFFER_0_XLENGTH"), id) << "upper-cased, as a settings key";
    EXPECT_EQ(idOf(h, "device1_process0_buffer_0_xlength"), id);
    EXPECT_EQ(idOf(h, "DEVICE1_PROCESS0_BUFFER_0_XLENGTHS"), 0);
    EXPECT_EQ(aprunRegisterIdByName(design, "DEVICE1_PROCESS0_BUFFER_0_XLENGTH"), 0)
        << "the design runtime's register catalogue stays exact";
}

TEST_F(RuntimeTest, DesignParameterTreeDescribesDesignEntries) {
    void* h = open(&boardA);
    // A second argument of 0 yields the root of the tree, while 1 yields null.
    auto* root = static_cast<const ParameterNode*>(rt.parameterInfo(h, 0));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(rt.parameterInfo(h, 1), nullptr);
    int roots = 0;
    // The roots are chained through nextRoot. There are three, each a category with an sdkName.
    for (const ParameterNode* node = root; node != nullptr; node = node->nextRoot) {
        EXPECT_EQ(node->kind, ParameterKind::Category);
        EXPECT_NE(node->sdkName, nullptr);
        ++roots;
    }
    EXPECT_EQ(roots, 3);

    // findTreeNode looks a node up by the id the runtime gives for the name.
    const ParameterNode* pixel =
        korv::testing::findTreeNode(root, idOf(h, "Device1_Process0_Debug_Monitor0_PixelValue"));
    ASSERT_NE(pixel, nullptr);
    EXPECT_EQ(pixel->kind, ParameterKind::Integer);
    EXPECT_EQ(pixel->data.integer.max, 16383);
    EXPECT_STREQ(pixel->sdkName, "Device1_Process0_Debug_Monitor0_PixelValue");

    const ParameterNode* mode =
        korv::testing::findTreeNode(root, idOf(h, "Device1_Process0_Debug_Monitor0_OperationMode"));
    ASSERT_NE(mode, nullptr);
    // An enumeration carries parallel arrays of names, values and symbols. A symbol may be null,
    // as the fourth one is.
    ASSERT_EQ(mode->data.enumeration.entryCount, 4);
    EXPECT_STREQ(mode->data.enumeration.entryNames[2], "Monitor");
    EXPECT_EQ(mode->data.enumeration.entryValues[2], 2);
    EXPECT_EQ(mode->data.enumeration.entrySymbols[3], nullptr);

    // Every node of the tree names an entry the runtime resolves to that very id.
    const ParameterKind expectedKinds[] = {ParameterKind::String,        ParameterKind::Float,
                                           ParameterKind::Unsigned64,    ParameterKind::Integer64,
                                           ParameterKind::SignedInteger, ParameterKind::IntegerArray};
    const char* names[] = {"Device1_Process0_Debug_Entries",
                           kTemperature,
                           kDna,
                           "Device1_Process0_Statistics_TransferredBytes",
                           "Device1_Process0_OutputFormat_DynamicShift_Shift_Value",
                           kRedLut};
    // Each node has the expected kind, and resolving its sdkName gives back its own id, so the
    // tree and the runtime agree on ids.
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const ParameterNode* node = korv::testing::findTreeNode(root, idOf(h, names[i]));
        ASSERT_NE(node, nullptr) << names[i];
        EXPECT_EQ(node->kind, expectedKinds[i]) << names[i];
        EXPECT_EQ(idOf(h, node->sdkName), node->id) << names[i];
    }
}

// Design information entries read as the texts given in the rows.
TEST_F(RuntimeTest, DesignInformationReadsAsTheStartUpExpects) {
    void* h = open(&boardA);
    struct TextCase {
        const char* name;
        const char* expected;
    };
    const TextCase rows[] = {
        {.name = "Device1_Process0_Debug_Entries", .expected = "2"},
        {.name = "Device1_Process0_Debug_Type0", .expected = "Inject"},
        {.name = "Device1_Process0_Debug_Type1", .expected = "InjectMonitor"},
        {.name = "Device1_Process0_Debug_Path1", .expected = "Debug_Monitor0"},
        {.name = "Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs", .expected = "5"},
        {.name = "Device1_Process0_OutputFormat_FG_FORMAT_MaxBits", .expected = "16"},
        {.name = "Device1_Process0_OutputFormat_FG_FORMAT_Input2", .expected = "FG_COL36"},
        {.name = "Device1_Process0_OutputFormat_FG_FORMAT_InputFlag4", .expected = "1"},
    };
    for (const auto& row : rows) {
        char text[128] = {};
        EXPECT_EQ(rt.get(h, idOf(h, row.name), text, 0, kValueText), 0) << row.name;
        EXPECT_STREQ(text, row.expected) << row.name;
    }
    // Each of these monitor entries must resolve to an id above 0.
    for (const char* suffix :
         {"_OperationMode", "_DebugFile", "_Insert", "_Inject_WritePixel", "_Inject_WriteFlag", "_XPosition",
          "_YPosition", "_PixelValue", "_Inject_ReadyForInjection"}) {
        std::string name = std::string("Device1_Process0_Debug_Monitor0") + suffix;
        EXPECT_GT(idOf(h, name.c_str()), 0) << name;
    }
    // These board status and output format entries must also resolve.
    for (const char* name :
         {"Device1_Process0_BoardStatus_PoCXPCurrentPort_0",
          "Device1_Process0_BoardStatus_PoCXPVoltagePort_0", "Device1_Process0_BoardStatus_PoCXPStatePort_0",
          "Device1_Process0_OutputFormat_Convert4_VirtualTrash_EnableTrash_Value"}) {
        EXPECT_GT(idOf(h, name), 0) << name;
    }
}

// saveConfig writes name=value lines, so the file must contain the XLength value just set.
TEST_F(RuntimeTest, SavesItsConfiguration) {
    void* h = open(&boardA);
    std::uint32_t width = 640;
    rt.set(h, idOf(h, kXLength), &width, 0, kValueUInt32);
    const std::string path = "sim-test-runtime.cfg";
    ASSERT_EQ(rt.saveConfig(h, path.c_str()), 0);
    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    EXPECT_NE(content.str().find(std::string(kXLength) + "=640\n"), std::string::npos);
    file.close();
    // Removes the file so the working folder keeps nothing between runs.
    std::remove(path.c_str());
    // A null path gives kSimErrorNullPointer, and a path in a missing folder gives kSimErrorFile.
    EXPECT_EQ(rt.saveConfig(h, nullptr), kSimErrorNullPointer);
    EXPECT_EQ(rt.saveConfig(h, "no-such-folder/x.cfg"), kSimErrorFile);
}

}  // namespace
}  // namespace korv::sim::test
