// The RGB processing path of trikromframe on the simulated board: the lookup-table switch and its
// access rule, 16-bit tables and curve, white balance, processing depths and the output shift.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "LoadedApplet.h"

namespace {

using namespace korv::trikrom_test;
using korv::typed::IndexedValue;
using korv::typed::ValueArray;

// Parameter ids of the lookup-table switch, its type, the custom table file, the table save file
// and the red and blue entry nodes; the switch and type together govern the access of the four
// processing nodes, and the last of those inverts the curve.
constexpr int kLutEnable = 12030;
constexpr int kLutType = 110017;
constexpr int kLutCustomFile = 300000;
constexpr int kLutSaveFile = 110021;
constexpr int kLutValueRed = 300009;
constexpr int kLutValueBlue = 300011;
constexpr int kProcessingIds[] = {300002, 300003, 300004, 300005};  // gain, gamma, offset, invert
constexpr int kProcessingInvert = 300005;
// kCustom and kProcessing are values of the type at kLutType; kWritable and kReadOnly are access
// numbers as LoadedApplet::access reads them from the tree nodes.
constexpr int kOn = 1, kOff = 0, kCustom = 0, kProcessing = 3;
constexpr int kWritable = 7, kReadOnly = 1;

const char* const kRedLut = "Device1_Process0_LookupTable_R_LUTcontent";
const char* const kSwitch = "Device1_Process0_LookupTable_EnableLUT_Value";

// Each step starts from the state the earlier steps left, so the table is one path. The processing
// nodes are writable only with the switch on and the type processing. The custom-file node is
// writable whenever the type is custom, whatever the switch. The refused value 2 changes neither
// access nor the switch.
TEST_F(TrikromframeTest, SwitchAndTypeDecideWhetherProcessingIsWritable) {
    ASSERT_TRUE(fg.started());
    struct Step {
        int id;
        int value;
        int code;
        int processing;  // access of the four processing nodes afterwards
        int customFile;  // access of the custom-file node afterwards
        int switchWrites;
    };
    // Start: switch off, type processing.
    const Step steps[] = {
        {kLutEnable, kOn, 0, kWritable, kReadOnly, 1},   {kLutType, kCustom, 0, kReadOnly, kWritable, 0},
        {kLutEnable, kOff, 0, kReadOnly, kWritable, 1},  {kLutType, kProcessing, 0, kReadOnly, kReadOnly, 0},
        {kLutEnable, 2, -6000, kReadOnly, kReadOnly, 0}, {kLutEnable, kOn, 0, kWritable, kReadOnly, 1},
    };
    for (const Step& s : steps) {
        fg.clearWrites();
        EXPECT_EQ(fg.setInt(s.id, s.value), s.code) << s.id << "=" << s.value;
        for (const int id : kProcessingIds) EXPECT_EQ(fg.access(id), s.processing) << s.id << "=" << s.value;
        EXPECT_EQ(fg.access(kLutCustomFile), s.customFile) << s.id << "=" << s.value;
        const std::vector<Write> switched = fg.writes(kSwitch);
        ASSERT_EQ(switched.size(), static_cast<size_t>(s.switchWrites)) << s.id << "=" << s.value;
        // A switch change writes its register once, with the parameter's own value; a type change
        // never writes it.
        if (!switched.empty()) {
            EXPECT_EQ(switched[0].value, static_cast<uint64_t>(s.value));
        }
    }
    EXPECT_EQ(fg.getInt(kLutEnable), kOn);
}

// The access follows the new value even when the design refuses the switch; the value itself stays.
TEST_F(TrikromframeTest, RefusedSwitchWriteKeepsTheOldValueAndTheNewAccess) {
    ASSERT_TRUE(fg.started());
    const std::vector<Write> atStart = fg.writes(kSwitch);
    ASSERT_FALSE(atStart.empty());
    constexpr int kRefused = -77;
    // The register id comes from the switch write that the start logged, so the failure is armed
    // on the switch's own register and hits the next write to it.
    ASSERT_EQ(korvSimFailAccess(fg.boardHandle(), atStart[0].id, KORVSIM_WRITE, 1, kRefused), 0);
    EXPECT_EQ(fg.setInt(kLutEnable, kOn), kRefused);
    EXPECT_EQ(fg.getInt(kLutEnable), kOff);
    for (const int id : kProcessingIds) {
        EXPECT_EQ(fg.access(id), kWritable) << id;
    }
}

TEST_F(TrikromframeTest, CurveFillsThreeSixteenBitTablesWhateverTheSwitch) {
    ASSERT_TRUE(fg.started());
    ASSERT_EQ(fg.getInt(kLutEnable), kOff);
    struct Case {
        int invert;
        uint64_t first, second, last;
    };
    // Identity scaled to 16 bits: entry i = trunc(i / 16383 * 65535 + 0.5).
    for (const Case c : {Case{kOn, 65535, 65531, 0}, Case{kOff, 0, 4, 65535}}) {
        fg.clearWrites();
        ASSERT_EQ(fg.setInt(kProcessingInvert, c.invert), 0);
        const std::vector<Write> all = fg.writes();
        // Setting the invert flag rewrites all three colour tables and nothing else, red then
        // green then blue, even with the switch off.
        ASSERT_EQ(all.size(), 3u);
        EXPECT_EQ(all[0].name, kRedLut);
        EXPECT_EQ(all[1].name, "Device1_Process0_LookupTable_G_LUTcontent");
        EXPECT_EQ(all[2].name, "Device1_Process0_LookupTable_B_LUTcontent");
        for (const Write& w : all) {
            ASSERT_EQ(w.elements.size(), 16384u) << w.name;
            EXPECT_EQ(w.elements[0], c.first);
            EXPECT_EQ(w.elements[1], c.second);
            EXPECT_EQ(w.elements[16383], c.last);
        }
    }
}

TEST_F(TrikromframeTest, EntriesAndSlicesTakeSixteenBitValues) {
    ASSERT_TRUE(fg.started());
    struct EntryCase {
        IndexedValue entry;
        int code;
    };
    // The cases are 65535 at the last index 16383, which is accepted; 65536, one past 16 bits; and
    // index 16384, one past the table. A refused entry writes nothing to the red table.
    for (const EntryCase c :
         {EntryCase{{0xffff, 0x3fff}, 0}, EntryCase{{0x10000, 0}, -6000}, EntryCase{{1, 0x4000}, -6000}}) {
        fg.clearWrites();
        IndexedValue entry = c.entry;
        EXPECT_EQ(fg.set(kLutValueRed, &entry, kTypeIndexedValue), c.code)
            << entry.value << "@" << entry.index;
        EXPECT_EQ(fg.writes(kRedLut).size(), c.code == 0 ? 1u : 0u);
    }
    // The get takes the index from the struct passed in and fills its value, so it returns the
    // 65535 the first case stored at 16383.
    IndexedValue readBack{0, 0x3fff};
    ASSERT_EQ(fg.get(kLutValueRed, &readBack, kTypeIndexedValue), 0);
    EXPECT_EQ(readBack.value, 0xffffu);

    // values starts with the largest 16-bit entry and tooLarge holds one past it; only slices the
    // applet accepts reach the blue table's register, each with a single write.
    uint32_t values[2] = {0xffff, 7};
    uint32_t tooLarge[1] = {0x10000};
    struct SliceCase {
        ValueArray slice;
        int code;
    };
    const SliceCase slices[] = {
        {{2, 0x3fff, 1, 0, values}, 0}, {{2, 0x3fff, 2, 0, values}, -6000}, {{2, 0, 0, 0, values}, 0},
        {{5, 0, 1, 0, values}, -2070},  {{2, 0, 1, 0, tooLarge}, -6000},
    };
    for (const SliceCase& c : slices) {
        fg.clearWrites();
        ValueArray slice = c.slice;
        EXPECT_EQ(fg.set(kLutValueBlue, &slice, kTypeValueArray), c.code)
            << c.slice.firstIndex << "+" << c.slice.count << " type " << c.slice.elementType;
        const size_t written = fg.writes("Device1_Process0_LookupTable_B_LUTcontent").size();
        EXPECT_EQ(written, c.code == 0 ? 1u : 0u);
    }
}

TEST_F(TrikromframeTest, WhiteBalanceWritesItsOwnCoefficient) {
    ASSERT_TRUE(fg.started());
    struct Case {
        int id;
        double value;
        int code;
        const char* reg;
    };
    // 3.9990234375 is 4 - 1/1024 and is accepted, while 4.0 and the negative -0.1 are refused
    // without any register write.
    const Case cases[] = {
        {13010, 2.5, 0, "Device1_Process0_WhiteBalance_White_BlueCoefficient"},
        {13000, 3.9990234375, 0, "Device1_Process0_WhiteBalance_White_RedCoefficient"},
        {13030, 3.9990234375, 0, "Device1_Process0_WhiteBalance_White_GreenCoefficient"},
        {13010, 4.0, -6000, nullptr},
        {13030, -0.1, -6000, nullptr},
    };
    for (const Case& c : cases) {
        fg.clearWrites();
        EXPECT_EQ(fg.setDouble(c.id, c.value), c.code) << c.id << "=" << c.value;
        const std::vector<Write> all = fg.writes();
        if (c.reg == nullptr) {
            EXPECT_TRUE(all.empty()) << c.id;
            continue;
        }
        ASSERT_EQ(all.size(), 1u) << c.id;
        EXPECT_EQ(all[0].name, c.reg);
        EXPECT_EQ(all[0].type, kTypeDouble);
        // The coefficient is logged as a double and compared exactly, so the register receives the
        // value unchanged.
        EXPECT_EQ(all[0].real, c.value);
    }
}

TEST_F(TrikromframeTest, DepthsAndTheSixteenBitOutputShift) {
    ASSERT_TRUE(fg.started());
    EXPECT_EQ(fg.getInt(4000), 16);    // FG_PIXELDEPTH
    EXPECT_EQ(fg.getInt(300008), 16);  // FG_LUT_OUT_BITS
    EXPECT_EQ(fg.getInt(300007), 14);  // FG_LUT_IN_BITS
    constexpr int kFormat = 700, kAlignment = 4010, kRight = 0, kLeft = 1;
    struct Case {
        int alignment;
        int format;
        uint64_t shift;  // the design's output stage has 16 bits
    };
    // The alignment is set before the log is cleared, so only the format's writes are inspected;
    // each format change writes the shift register exactly once.
    for (const Case c : {Case{kRight, 6, 0}, Case{kRight, 2, 8}, Case{kLeft, 6, 0}, Case{kLeft, 9, 2}}) {
        ASSERT_EQ(fg.setInt(kAlignment, c.alignment), 0);
        fg.clearWrites();
        ASSERT_EQ(fg.setInt(kFormat, c.format), 0);
        const std::vector<Write> shift = fg.writes("Device1_Process0_OutputFormat_DynamicShift_Shift_Value");
        ASSERT_EQ(shift.size(), 1u) << c.format;
        EXPECT_EQ(shift[0].value, c.shift) << "alignment " << c.alignment << " format " << c.format;
    }
}

TEST_F(TrikromframeTest, LutFileValuesUpToSixteenBitsLoad) {
    ASSERT_TRUE(fg.started());
    IndexedValue entry{0xffff, 5};
    ASSERT_EQ(fg.set(kLutValueRed, &entry, kTypeIndexedValue), 0);
    const std::string path = "trikrom-table.lut";
    ASSERT_EQ(fg.set(kLutSaveFile, path.c_str(), kTypeText), 0);
    const std::string saved = readText(path);
    // The saved table holds entry 5 as a line of its own reading 5,65535; which the next steps
    // edit.
    ASSERT_NE(saved.find("\n5,65535;"), std::string::npos);
    // The custom-file node is read-only while the type is processing, as the access walk above
    // shows, so the type is switched to custom before the file is set.
    ASSERT_EQ(fg.setInt(kLutType, kCustom), 0);

    struct Case {
        std::string file;
        int code;
    };
    std::string tooLarge = saved;
    // Nine characters are exactly that line with its leading newline, so only the value changes,
    // to 65536.
    tooLarge.replace(tooLarge.find("\n5,65535;"), 9, "\n5,65536;");
    for (const Case& c : {Case{saved, 0}, Case{tooLarge, -5001}}) {
        writeText(path, c.file);
        fg.clearWrites();
        EXPECT_EQ(fg.set(kLutCustomFile, path.c_str(), kTypeText), c.code);
        const std::vector<Write> red = fg.writes(kRedLut);
        // A file with one value over 16 bits is refused as a whole and writes nothing to the red
        // table; the unchanged file writes it once, with entry 5 at 65535.
        ASSERT_EQ(red.size(), c.code == 0 ? 1u : 0u);
        if (c.code == 0) {
            EXPECT_EQ(red[0].elements[5], 0xffffu);
        }
    }
    std::remove(path.c_str());
}

// The design states its output stage's bits as text; a one-digit text is the number it shows.
TEST(TrikromframeReadOut, OneDigitMaximumBits) {
    korvSimResetAll();
    int board = 0;
    // The maximum-bits text is preset on the board before the instance starts on it, so the
    // start's read-out of the design sees "8".
    ASSERT_EQ(korvSimPresetText(&board, "Device1_Process0_OutputFormat_FG_FORMAT_MaxBits", "8"), 0);
    korv::testing::AppletInstance fg(korv::testing::testedAppletNamed("trikromframe"), 0, &board);
    ASSERT_TRUE(fg.started());
    EXPECT_EQ(fg.setInt(4010, 1), 0);  // left-aligned
    korvSimClearWriteLog(&board);
    EXPECT_EQ(fg.setInt(700, 2), 0);  // 24 bits
    uint64_t shift = 99;
    // The shift is read from the board's register itself rather than from the write log.
    EXPECT_EQ(korvSimReadInteger(&board, "Device1_Process0_OutputFormat_DynamicShift_Shift_Value", &shift),
              0);
    EXPECT_EQ(shift, 0u) << "8 bits out of an 8-bit stage";
}

}  // namespace
