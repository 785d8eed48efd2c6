// The simulated board: one register store per board for runtime handles and direct hardware
// access, the ordered write log, armed failures, presets and reset.

#include <cstring>
#include <string>

#include "interfaces/korvhw/KorvHw.h"
#include "sim/common/RuntimeIds.h"
#include "sim/common/SimErrors.h"
#include "sim/common/ValueRecords.h"
#include "tests/sim/SimFixture.h"

namespace korv::sim::test {
namespace {

// Full design paths, used unchanged as register names for both the runtime's name lookup and
// aprunRegisterIdByName.
constexpr char kYLength[] = "Device1_Process0_Buffer_0_YLength";
// A read-only register: the hardware write in HardwareAccessRefusesWhatItCannotReach expects
// kSimErrorReadOnly, yet a preset can still give it a value.
constexpr char kFillLevel[] = "Device1_Process0_Buffer_0_DRAM_DRAM_A_2_FillLevel";
// A 64-bit writable register, used to show that the hardware path carries more than 32 bits.
constexpr char kWritePixel[] = "Device1_Process0_Debug_Monitor0_Inject_WritePixel";

using BoardTest = SimTest;

// The output starts as 0xdeadbeef, so a get that fails without writing shows that value rather
// than a plausible 0. A failed get is recorded with the register name, but the function still
// returns whatever value it holds.
std::uint32_t readWord(RuntimeFunctions& rt, void* handle, const char* name) {
    std::uint32_t value = 0xdeadbeef;
    EXPECT_EQ(rt.get(handle, rt.idByName(handle, name), &value, 0, kValueUInt32), 0) << name;
    return value;
}

// Handles opened on the same board object read each other's writes. A handle on boardB still reads
// the power-on 0, because each board owns a separate store.
TEST_F(BoardTest, HandlesOnOneBoardShareOneStore) {
    void* first = open(&boardA);
    void* second = open(&boardA);
    void* other = open(&boardB);
    std::uint32_t width = 2048;
    ASSERT_EQ(rt.set(first, idOf(first, kXLength), &width, 0, kValueUInt32), 0);
    EXPECT_EQ(readWord(rt, second, kXLength), 2048u);
    EXPECT_EQ(readWord(rt, other, kXLength), 0u) << "another board keeps its own values";
}

// Hardware access addresses a register by board pointer and design register id rather than by
// runtime handle and runtime id. Writes made on either path are visible on the other.
TEST_F(BoardTest, HardwareAccessSharesTheRuntimesStore) {
    void* h = open(&boardA);
    auto id = static_cast<std::uint32_t>(aprunRegisterIdByName(design, kYLength));
    ASSERT_EQ(korvHwWriteRegister(&boardA, id, 768), 0);
    EXPECT_EQ(readWord(rt, h, kYLength), 768u);

    std::uint32_t height = 1080;
    rt.set(h, idOf(h, kYLength), &height, 0, kValueUInt32);
    std::uint64_t back = 0;
    EXPECT_EQ(korvHwReadRegister(&boardA, id, &back), 0);
    EXPECT_EQ(back, 1080u);

    auto pixel = static_cast<std::uint32_t>(aprunRegisterIdByName(design, kWritePixel));
    // The value needs 57 bits (0x1 followed by fourteen f digits, 1 + 56), so any narrowing to 32
    // bits on the way in or out would fail the comparison.
    ASSERT_EQ(korvHwWriteRegister(&boardA, pixel, 0x1ffffffffffffffu), 0);
    std::uint64_t pixelBack = 0;
    rt.get(h, idOf(h, kWritePixel), &pixelBack, 0, kValueUInt64);
    EXPECT_EQ(pixelBack, 0x1ffffffffffffffu);

    // A double register travels as its 8 bytes.
    auto coefficient = static_cast<std::uint32_t>(aprunRegisterIdByName(design, kRedCoefficient));
    double gain = 2.5;
    std::uint64_t bits = 0;
    // memcpy moves the double's bit pattern into the word without an aliasing cast. Reading back
    // exactly 2.5 shows the runtime reinterprets the bits instead of converting an integer.
    std::memcpy(&bits, &gain, sizeof bits);
    ASSERT_EQ(korvHwWriteRegister(&boardA, coefficient, bits), 0);
    double gainBack = 0;
    rt.get(h, idOf(h, kRedCoefficient), &gainBack, 0, kValueDouble);
    EXPECT_EQ(gainBack, 2.5);
}

// boardA gets a design by being opened; boardB is never opened, so it has no design and answers
// kSimErrorNoDesign.
TEST_F(BoardTest, HardwareAccessRefusesWhatItCannotReach) {
    open(&boardA);
    auto fill = static_cast<std::uint32_t>(aprunRegisterIdByName(design, kFillLevel));
    auto text = static_cast<std::uint32_t>(aprunRegisterIdByName(design, kDebugFile));
    std::uint64_t value = 0;
    EXPECT_EQ(korvHwWriteRegister(&boardA, fill, 1), kSimErrorReadOnly);
    EXPECT_EQ(korvHwReadRegister(&boardA, text, &value), kSimErrorValueType);
    // Register ids are 0x10000 plus a 1-based index (see DesignTest), so 7 names no register.
    EXPECT_EQ(korvHwReadRegister(&boardA, 7, &value), kSimErrorNoSuchParameter);
    EXPECT_EQ(korvHwReadRegister(&boardA, fill, nullptr), kSimErrorNullPointer);
    EXPECT_EQ(korvHwReadRegister(&boardB, fill, &value), kSimErrorNoDesign);
    EXPECT_EQ(korvHwReadRegister(nullptr, fill, &value), kSimErrorInvalidHandle);
}

// Six writes succeed: XLength, the coefficient, the debug file, the LUT slice, the timeout and the
// hardware write. The temperature write is refused and leaves no entry.
TEST_F(BoardTest, WriteLogKeepsEverySuccessfulWriteInOrder) {
    void* h = open(&boardA);
    std::uint32_t width = 1024;
    rt.set(h, idOf(h, kXLength), &width, 0, kValueUInt32);
    double gain = 0.5;
    rt.set(h, idOf(h, kRedCoefficient), &gain, 0, kValueDouble);
    rt.set(h, idOf(h, kDebugFile), "frame.raw", 0, kValueText);
    std::uint32_t table[2] = {11, 12};
    // The slice writes two elements starting at index 40, and the log keeps its first index, its
    // count and its elements.
    ValueArray slice{.elementType = kValueUInt32, .firstIndex = 40, .count = 2, .reserved = 0, .data = table};
    rt.set(h, idOf(h, kRedLut), &slice, 0, kValueArray);
    std::int32_t timeout = 9;
    // kRuntimeTimeout is a runtime id with no design register behind it; the log still records it,
    // under the name FG_TIMEOUT.
    rt.set(h, kRuntimeTimeout, &timeout, 0, kValueUInt32);
    auto fill = static_cast<std::uint32_t>(aprunRegisterIdByName(design, kYLength));
    korvHwWriteRegister(&boardA, fill, 600);
    // FpgaTemperature is read-only (writable 0 in DesignTest), so this write fails and is not
    // logged.
    rt.set(h, idOf(h, "Device1_Process0_BoardStatus_FpgaTemperature"), &gain, 0, kValueDouble);  // refused

    ASSERT_EQ(korvSimWriteLogSize(&boardA), 6u);
    KorvSimWriteRecord r{};
    ASSERT_EQ(korvSimWriteLogEntry(&boardA, 0, &r), 0);
    EXPECT_STREQ(r.name, kXLength);
    EXPECT_EQ(r.id, idOf(h, kXLength));
    EXPECT_EQ(r.integer, 1024u);
    EXPECT_EQ(r.origin, KORVSIM_ORIGIN_RUNTIME);
    korvSimWriteLogEntry(&boardA, 1, &r);
    EXPECT_EQ(r.real, 0.5);
    EXPECT_EQ(r.valueType, kValueDouble);
    korvSimWriteLogEntry(&boardA, 2, &r);
    EXPECT_STREQ(r.text, "frame.raw");
    korvSimWriteLogEntry(&boardA, 3, &r);
    EXPECT_EQ(r.index, 40u);
    ASSERT_EQ(r.count, 2u);
    EXPECT_EQ(r.elements[1], 12u);
    korvSimWriteLogEntry(&boardA, 4, &r);
    EXPECT_STREQ(r.name, "FG_TIMEOUT");
    EXPECT_EQ(r.integer, 9u);
    korvSimWriteLogEntry(&boardA, 5, &r);
    EXPECT_EQ(r.origin, KORVSIM_ORIGIN_HARDWARE);
    EXPECT_EQ(r.integer, 600u);
    // Indices run from 0 to size − 1, so 6 is one past the end.
    EXPECT_EQ(korvSimWriteLogEntry(&boardA, 6, &r), kSimErrorIndexRange);

    // Each board keeps a separate log: clearing boardA's log touches no other board.
    korvSimClearWriteLog(&boardA);
    EXPECT_EQ(korvSimWriteLogSize(&boardA), 0u);
    EXPECT_EQ(korvSimWriteLogSize(&boardB), 0u);
}

// byId arms the failure for XLength's id, or else passes 0 for any id. directions is a bit mask.
// nth 0 fails every matching access; otherwise only the nth matching access (counted from 1)
// fails.
struct FailureCase {
    const char* name;
    bool byId;
    std::int32_t directions;
    std::uint32_t nth;
    // Outcome of write, read, write, read of XLength, then a write of YLength.
    std::int32_t expected[5];
};

TEST_F(BoardTest, ArmedFailuresHitTheChosenAccess) {
    // The armed code comes back unchanged, whatever its sign.
    constexpr std::int32_t kCode = 42;  // positive codes are failures too
    const FailureCase rows[] = {
        {.name = "every write of one id",
         .byId = true,
         .directions = KORVSIM_WRITE,
         .nth = 0,
         .expected = {kCode, 0, kCode, 0, 0}},
        {.name = "second read of one id",
         .byId = true,
         .directions = KORVSIM_READ,
         .nth = 2,
         .expected = {0, 0, 0, kCode, 0}},
        {.name = "third access of any id",
         .byId = false,
         .directions = KORVSIM_WRITE | KORVSIM_READ,
         .nth = 3,
         .expected = {0, 0, kCode, 0, 0}},
        {.name = "every write of any id",
         .byId = false,
         .directions = KORVSIM_WRITE,
         .nth = 0,
         .expected = {kCode, 0, kCode, 0, kCode}},
    };
    for (const auto& row : rows) {
        // Resetting on each row drops the previous row's armed failure and its access counts.
        korvSimResetAll();
        void* h = open(&boardA);
        std::int32_t id = idOf(h, kXLength);
        // An id of 0 arms the failure for every id.
        ASSERT_EQ(korvSimFailAccess(&boardA, row.byId ? id : 0, row.directions, row.nth, kCode), 0);
        std::uint32_t value = 5;
        // A braced initializer list evaluates its elements left to right, so the five accesses
        // happen in the order the expected arrays list them. For example, "second read of one id"
        // fails index 3, the second get.
        std::int32_t results[5] = {
            rt.set(h, id, &value, 0, kValueUInt32), rt.get(h, id, &value, 0, kValueUInt32),
            rt.set(h, id, &value, 0, kValueUInt32), rt.get(h, id, &value, 0, kValueUInt32),
            rt.set(h, idOf(h, kYLength), &value, 0, kValueUInt32)};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(results[i], row.expected[i]) << row.name << ", access " << i;
    }
    auto id = static_cast<std::uint32_t>(aprunRegisterIdByName(design, kXLength));
    korvSimResetAll();
    // With nth 1, only the first read fails with −9; the next read succeeds.
    korvSimFailAccess(&boardA, 0, KORVSIM_READ, 1, -9);
    std::uint64_t value = 0;
    EXPECT_EQ(korvHwReadRegister(&boardA, id, &value), -9) << "direct hardware access fails the same way";
    EXPECT_EQ(korvHwReadRegister(&boardA, id, &value), 0);
}

// The failure fires on the first write of XLength. The set returns the armed code, lastError keeps
// it, the register stays 0 and the log stays empty.
TEST_F(BoardTest, FailedWritesChangeNothingAndAreNotLogged) {
    void* h = open(&boardA);
    std::int32_t id = idOf(h, kXLength);
    korvSimFailAccess(&boardA, id, KORVSIM_WRITE, 1, -1);
    std::uint32_t width = 512;
    EXPECT_EQ(rt.set(h, id, &width, 0, kValueUInt32), -1);
    EXPECT_EQ(rt.lastError(h), -1);
    EXPECT_EQ(readWord(rt, h, kXLength), 0u);
    EXPECT_EQ(korvSimWriteLogSize(&boardA), 0u);
}

// Presets are written before the open, and the start does not overwrite them.
TEST_F(BoardTest, PresetsSurviveTheStartAndResetRestoresPowerOnValues) {
    ASSERT_EQ(korvSimPresetInteger(&boardA, kFillLevel, 80), 0);
    ASSERT_EQ(korvSimPresetText(&boardA, "Device1_Process0_Debug_Entries", "1"), 0);
    ASSERT_EQ(korvSimPresetElement(&boardA, kRedLut, 3, 99), 0);
    void* h = open(&boardA);
    EXPECT_EQ(readWord(rt, h, kFillLevel), 80u);
    char entries[16] = {};
    rt.get(h, idOf(h, "Device1_Process0_Debug_Entries"), entries, 0, kValueText);
    EXPECT_STREQ(entries, "1");
    IndexedValue element{.value = 0, .index = 3};
    rt.get(h, idOf(h, kRedLut), &element, 0, kValueIndexed);
    EXPECT_EQ(element.value, 99u);
    // Index 16383 is the last element of a 16384-element table. Success shows the preset built the
    // whole table at the design's size, not just up to index 3.
    IndexedValue last{.value = 1, .index = 16383};
    EXPECT_EQ(rt.get(h, idOf(h, kRedLut), &last, 0, kValueIndexed), 0)
        << "the preset table has the design's size";

    // A preset can give a value to a register that the runtime refuses to write.
    EXPECT_EQ(korvSimPresetDouble(&boardA, "Device1_Process0_BoardStatus_FpgaTemperature", 91.0), 0);
    double temperature = 0;
    EXPECT_EQ(korvSimReadDouble(&boardA, "Device1_Process0_BoardStatus_FpgaTemperature", &temperature), 0);
    EXPECT_EQ(temperature, 91.0);
    // FillLevel is an integer register, so a text preset is a type mismatch.
    EXPECT_EQ(korvSimPresetText(&boardA, kFillLevel, "x"), kSimErrorValueType);
    // Sixteen characters exceed the 15-character capacity by one.
    EXPECT_EQ(korvSimPresetText(&boardA, "Device1_Process0_Debug_Entries", "0123456789abcdef"),
              kSimErrorTextTooLong)
        << "the count texts hold 15 characters";

    std::uint32_t width = 4096;
    rt.set(h, idOf(h, kXLength), &width, 0, kValueUInt32);
    // nth 0 on reads arms a failure for every read of any id. The readWord below succeeding with 0
    // shows that the reset removed it.
    korvSimFailAccess(&boardA, 0, KORVSIM_READ, 0, -3);
    // The reset brings back the design's power-on values: XLength 0, FillLevel 0 despite its
    // preset, RamAddressWidth 27 and Debug_Entries "2" in place of its preset "1". It also empties
    // the write log. The handle h stays usable afterwards.
    ASSERT_EQ(korvSimResetBoard(&boardA), 0);
    std::uint64_t value = 1;
    EXPECT_EQ(korvSimReadInteger(&boardA, kXLength, &value), 0);
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(readWord(rt, h, kFillLevel), 0u) << "armed failures are gone too";
    EXPECT_EQ(korvSimReadInteger(&boardA, "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamAddressWidth", &value),
              0);
    EXPECT_EQ(value, 27u);
    char text[8] = {};
    EXPECT_EQ(korvSimReadText(&boardA, "Device1_Process0_Debug_Entries", text, sizeof text), 0);
    EXPECT_STREQ(text, "2");
    EXPECT_EQ(korvSimWriteLogSize(&boardA), 0u);
}

}  // namespace
}  // namespace korv::sim::test
