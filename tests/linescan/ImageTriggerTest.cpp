// Image trigger, flash and software trigger through each line-scan applet, with the image-trigger
// registers that the geometry writes after its buffer group.
#include <cstddef>
#include <iterator>

#include "LineScanFixture.h"
#include "generated/common/ErrorCodes.h"

namespace korv::linescan_testing {
namespace {

using engine::kErrOutOfRange;
// Returned by writes made to fail through failWrites; the tests expect set to hand it back
// unchanged.
constexpr int kFailure = -77;

class ImageTrigger : public LineScanFixture {};
// Runs every test below once for each line-scan applet.
KORV_INSTANTIATE_FOR_LINESCAN_APPLETS(ImageTrigger);

// Input-side nodes whose access level follows the trigger mode: 1 in free run, 7 in every other
// mode listed in ModeCase.
const int32_t kInputNodes[] = {sdk::FG_IMGTRIGGERINSRC, sdk::FG_IMGTRIGGERINPOLARITY,
                               sdk::FG_IMGTRIGGERGATEDELAY, sdk::FG_IMGTRIGGERDEBOUNCING};

// Expected register writes and node access levels after setting one trigger mode.
struct ModeCase {
    const char* name;
    int32_t mode;
    Writes writes;
    int32_t inputAccess;
    int32_t asyncHeightAccess;
};

// Height 512, y offset 16 and async height 1024 are set first so each mode's YLength shows which
// height it takes: 512 in most modes, the async height in mode 8, and 8388607 with MaxGatedHeight
// 1 in mode 6.
TEST_P(ImageTrigger, ModesWriteModeGateAndImageRegisters) {
    ASSERT_EQ(set(sdk::FG_HEIGHT, 512), 0);
    ASSERT_EQ(set(sdk::FG_YOFFSET, 16), 0);
    ASSERT_EQ(set(sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 1024), 0);
    // Every mode writes the same six registers in the same order, with YOffset written 0 before
    // YLength and then set back to the shadow's 16. Modes 2 and 8 both map to register value 1,
    // modes 5 and 6 to 2, and only mode 8 opens the async height node.
    const ModeCase cases[] = {
        {"free run",
         0,
         {{"ImgTriggerMode", 0},
          {"MaxGatedHeight", 0},
          {"YOffset", 0},
          {"YLength", 512},
          {"YOffset", 16},
          {"ImageHeight_ImageHeight", 512}},
         1,
         1},
        {"async trigger",
         2,
         {{"ImgTriggerMode", 1},
          {"MaxGatedHeight", 0},
          {"YOffset", 0},
          {"YLength", 512},
          {"YOffset", 16},
          {"ImageHeight_ImageHeight", 512}},
         7,
         1},
        {"async multi buffer",
         8,
         {{"ImgTriggerMode", 1},
          {"MaxGatedHeight", 0},
          {"YOffset", 0},
          {"YLength", 1024},
          {"YOffset", 16},
          {"ImageHeight_ImageHeight", 512}},
         7,
         7},
        {"gated",
         5,
         {{"ImgTriggerMode", 2},
          {"MaxGatedHeight", 0},
          {"YOffset", 0},
          {"YLength", 512},
          {"YOffset", 16},
          {"ImageHeight_ImageHeight", 512}},
         7,
         1},
        {"gated multi buffer",
         6,
         {{"ImgTriggerMode", 2},
          {"MaxGatedHeight", 1},
          {"YOffset", 0},
          {"YLength", 8388607},
          {"YOffset", 16},
          {"ImageHeight_ImageHeight", 512}},
         7,
         1},
    };
    // The cases run in sequence on one instance, each starting from the mode the previous case
    // left.
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        clearWrites();
        ASSERT_EQ(set(sdk::FG_IMGTRIGGERMODE, c.mode), 0);
        EXPECT_EQ(writes(), c.writes);
        for (int32_t id : kInputNodes) EXPECT_EQ(access(id), c.inputAccess) << id;
        EXPECT_EQ(access(sdk::FG_IMGTRIGGER_ASYNC_HEIGHT), c.asyncHeightAccess);
        EXPECT_EQ(getInt(sdk::FG_IMGTRIGGERMODE), c.mode);
    }
}

// Each rejected value must return kErrOutOfRange, write nothing and leave the read-back value as
// it was; the accepted modes are 0, 2, 5, 6 and 8, so 1, 3, 4, 7 and 9 are refused.
TEST_P(ImageTrigger, ValuesOutsideTablesAndRangesChangeNothing) {
    const struct {
        const char* name;
        int32_t id;
        int32_t value;
    } cases[] = {
        {"mode 1", sdk::FG_IMGTRIGGERMODE, 1},
        {"mode 3", sdk::FG_IMGTRIGGERMODE, 3},
        {"mode 4", sdk::FG_IMGTRIGGERMODE, 4},
        {"mode 7", sdk::FG_IMGTRIGGERMODE, 7},
        {"mode 9", sdk::FG_IMGTRIGGERMODE, 9},
        {"async height 0", sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 0},
        {"async height above", sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 0x1000001},
        {"gate delay above", sdk::FG_IMGTRIGGERGATEDELAY, 0x10000},
        {"gate delay negative", sdk::FG_IMGTRIGGERGATEDELAY, -1},
        {"flash delay above", sdk::FG_STROBEPULSEDELAY, 0x10000},
        {"flash delay negative", sdk::FG_STROBEPULSEDELAY, -1},
        {"software pulse 0", sdk::FG_SENDSOFTWARETRIGGER, 0},
        {"source -2", sdk::FG_IMGTRIGGERINSRC, -2},
        {"software level 2", sdk::FG_SETSOFTWARETRIGGER, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t before = getInt(c.id);
        clearWrites();
        EXPECT_EQ(set(c.id, c.value), kErrOutOfRange);
        EXPECT_TRUE(writes().empty());
        EXPECT_EQ(getInt(c.id), before);
    }
    // Debouncing is a double node, so its bound is checked through setDouble; 30.001 is refused
    // while 0.112 passes in the next test.
    EXPECT_EQ(setDouble(sdk::FG_IMGTRIGGERDEBOUNCING, 30.001), kErrOutOfRange);
}

TEST_P(ImageTrigger, SettersWriteTheirRegisters) {
    // Source -1 selects the software input (4 with select 0); other sources write 2 with an input
    // select taken from the value, 19 mapping to 11 and 7 to 7. Flash polarity is inverted on its
    // way to the register, so 1 writes 0.
    const SetterWrites cases[] = {
        {"software source",
         sdk::FG_IMGTRIGGERINSRC,
         -1,
         {{"ImgTrgInSource", 4}, {"InputSignal_ImgTrgInSource_Input_Select", 0}}},
        {"front GPI 3",
         sdk::FG_IMGTRIGGERINSRC,
         19,
         {{"ImgTrgInSource", 2}, {"InputSignal_ImgTrgInSource_Input_Select", 11}}},
        {"GPI 7",
         sdk::FG_IMGTRIGGERINSRC,
         7,
         {{"ImgTrgInSource", 2}, {"InputSignal_ImgTrgInSource_Input_Select", 7}}},
        {"flash high active", sdk::FG_FLASH_POLARITY, 1, {{"FlashPolarity", 0}}},
        {"flash low active", sdk::FG_FLASH_POLARITY, 0, {{"FlashPolarity", 1}}},
        {"software level high", sdk::FG_SETSOFTWARETRIGGER, 1, {{"SoftwareTrgInput", 1}}},
        {"gate delay", sdk::FG_IMGTRIGGERGATEDELAY, 0xFFFF, {{"ImgTrgDelay", 65535}}},
        {"flash delay", sdk::FG_STROBEPULSEDELAY, 0xFFFF, {{"FlashDelay", 65535}}},
        {"image trigger off", sdk::FG_IMGTRIGGERON, 0, {{"ImgTriggerEnable", 0}}},
        {"flash off", sdk::FG_FLASHON, 0, {{"FlashEnable", 0}}},
        {"input low active", sdk::FG_IMGTRIGGERINPOLARITY, 1, {{"ImgTrgInPolarity", 1}}},
        {"software pulse", sdk::FG_SENDSOFTWARETRIGGER, 1, {{"SoftwareTrgPulse", 1}}},
    };
    expectSetterWrites(cases);
    // The image-trigger debouncing has its own time register and leaves the prescaler alone.
    clearWrites();
    ASSERT_EQ(setDouble(sdk::FG_IMGTRIGGERDEBOUNCING, 0.112), 0);
    EXPECT_EQ(writes(), Writes{Write("ImgTrgDebouncingTime", 0.112)});
}

// In mode 2 the async height is only stored; entering mode 8 then writes the stored 2048 as
// YLength at index 3, after the mode, MaxGatedHeight and the zeroed YOffset.
TEST_P(ImageTrigger, AsyncHeightReachesTheDesignOnlyInTheMultiBufferMode) {
    ASSERT_EQ(set(sdk::FG_IMGTRIGGERMODE, 2), 0);
    clearWrites();
    ASSERT_EQ(set(sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 2048), 0);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(getInt(sdk::FG_IMGTRIGGER_ASYNC_HEIGHT), 2048);

    ASSERT_EQ(set(sdk::FG_IMGTRIGGERMODE, 8), 0);
    EXPECT_EQ(writes()[3], Write("YLength", 2048));
    ASSERT_EQ(set(sdk::FG_YOFFSET, 8), 0);
    clearWrites();
    // Within mode 8 a new async height rewrites only the YOffset, YLength, YOffset triple,
    // restoring the y offset 8 set just before; 0x1000000 is the top of its accepted range.
    ASSERT_EQ(set(sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, 0x1000000), 0);
    EXPECT_EQ(writes(), (Writes{{"YOffset", 0}, {"YLength", 16777216}, {"YOffset", 8}}));
}

// The geometry writes its buffer group first, its image height last, then the image-trigger registers.
TEST_P(ImageTrigger, GeometryRewritesTheImageTriggerRegisters) {
    // Mode 6 fixes YLength at 8388607, so the tail shows the trigger block following the buffer
    // group whatever the height.
    ASSERT_EQ(set(sdk::FG_IMGTRIGGERMODE, 6), 0);
    const struct {
        const char* name;
        int32_t id;
        int32_t value;
        Writes tail;
    } cases[] = {
        {"height",
         sdk::FG_HEIGHT,
         100,
         {{"Buffer_0_YLength", 100},
          {"YOffset", 0},
          {"YLength", 8388607},
          {"YOffset", 0},
          {"ImageHeight_ImageHeight", 100}}},
        {"y offset",
         sdk::FG_YOFFSET,
         4,
         {{"Buffer_0_YLength", 100},
          {"YOffset", 0},
          {"YLength", 8388607},
          {"YOffset", 4},
          {"ImageHeight_ImageHeight", 100}}},
    };
    // The second case keeps the height 100 left by the first, which its expected tail relies on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearWrites();
        ASSERT_EQ(set(c.id, c.value), 0);
        const Writes all = writes();
        ASSERT_GE(all.size(), c.tail.size());
        // Only the last tail.size() writes are compared; the ASSERT_GE above keeps the iterator
        // subtraction inside the vector.
        EXPECT_EQ(Writes(all.end() - static_cast<std::ptrdiff_t>(c.tail.size()), all.end()), c.tail);
    }
}

// Values that a configuration file left unchecked in the shadows: a mode outside the table stops the
// geometry's image-trigger step, and a geometry the registers cannot hold stops the mode and the
// asynchronous height, before any write of the block.
TEST_P(ImageTrigger, UncheckedShadowsNeverReachTheDesign) {
    struct Case {
        const char* name;
        FileEdits file;
        int32_t id;
        int32_t value;
    };
    const Case cases[] = {
        {"mode outside its table", {{"FG_IMGTRIGGERMODE", "3"}}, sdk::FG_HEIGHT, 100},
        {"height above the line limit", {{"FG_HEIGHT", "8388608"}}, sdk::FG_IMGTRIGGERMODE, 2},
        {"async height 0", {{"FG_IMGTRIGGER_ASYNC_HEIGHT", "0"}}, sdk::FG_IMGTRIGGERMODE, 8},
        {"negative y offset",
         {{"FG_IMGTRIGGERMODE", "8"}, {"FG_YOFFSET", "-1"}},
         sdk::FG_IMGTRIGGER_ASYNC_HEIGHT,
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // loadEdited puts the edited values into the shadows without their range checks; the input
        // nodes' access levels are recorded so a refused set can be shown not to change them.
        loadEdited(c.file);
        int32_t inputAccess[std::size(kInputNodes)];
        for (size_t i = 0; i < std::size(kInputNodes); ++i) inputAccess[i] = access(kInputNodes[i]);
        const int32_t before = getInt(c.id);
        // The set fails on another node's shadow, not on the value passed: 100, 2, 8 and 10 are
        // each valid on their own.
        EXPECT_EQ(set(c.id, c.value), kErrOutOfRange);
        EXPECT_EQ(getInt(c.id), before);
        EXPECT_TRUE(blockWrites().empty());
        for (size_t i = 0; i < std::size(kInputNodes); ++i) EXPECT_EQ(access(kInputNodes[i]), inputAccess[i]);
    }
}

// The YLength write of the trigger block fails: the three writes before it stay recorded and are
// not undone, and the mode shadow returns to 0, but the async height node keeps the access 7 that
// mode 8 gave it.
TEST_P(ImageTrigger, FailedWriteKeepsNodesAndEarlierRegistersAndRestoresTheMode) {
    failWrites("Device1_Process0_Trigger_Trigger_YLength", kFailure);
    EXPECT_EQ(set(sdk::FG_IMGTRIGGERMODE, 8), kFailure);
    EXPECT_EQ(writes(), (Writes{{"ImgTriggerMode", 1}, {"MaxGatedHeight", 0}, {"YOffset", 0}}));
    EXPECT_EQ(getInt(sdk::FG_IMGTRIGGERMODE), 0);
    EXPECT_EQ(access(sdk::FG_IMGTRIGGER_ASYNC_HEIGHT), 7);
    // The geometry setter restores its own shadow when the image-trigger step fails.
    EXPECT_EQ(set(sdk::FG_HEIGHT, 10), kFailure);
    // The YLength failure is still armed, so the height set fails in the same step and its shadow
    // keeps the earlier 1024.
    EXPECT_EQ(getInt(sdk::FG_HEIGHT), 1024);
}

// Sending the same pulse twice writes twice, so equal values are not skipped; the busy node
// refuses writes, and its read reflects the register value preset afterwards rather than a stored
// shadow.
TEST_P(ImageTrigger, SoftwarePulseWritesOnEveryCallAndBusyIsReadLive) {
    ASSERT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 1), 0);
    ASSERT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 1), 0);
    EXPECT_EQ(writes(), (Writes{{"SoftwareTrgPulse", 1}, {"SoftwareTrgPulse", 1}}));
    EXPECT_EQ(set(sdk::FG_IMGTRIGGER_IS_BUSY, 1), engine::kErrReadOnly);
    preset("Device1_Process0_Trigger_Trigger_ImgTrgIsBusy", 1);
    EXPECT_EQ(getInt(sdk::FG_IMGTRIGGER_IS_BUSY), 1);
}

}  // namespace
}  // namespace korv::linescan_testing
