// Output routing, signal analysers, custom signal events and the legacy digital I/O through each
// line-scan applet: select and inversion values, applied pairs, and the analysers' read-outs.
#include "LineScanFixture.h"
#include "generated/common/ErrorCodes.h"
#include "generated/linescan/SignalRouting.h"

namespace korv::linescan_testing {
namespace {

using engine::kErrNotAvailable;
using engine::kErrOutOfRange;
constexpr int kFailure = -77;
constexpr int32_t kGnd = 4;
constexpr int32_t kVcc = 5;

class SignalRouting : public LineScanFixture {};
KORV_INSTANTIATE_FOR_LINESCAN_APPLETS(SignalRouting);

// The table shows codes mapping to a select index. Polarity 1 gives invert 0 and polarity 0 gives
// invert 1; the case for code 2008 with polarity 7 shows that a polarity of 7 also leaves the
// output uninverted. Ground and supply ignore polarity: kGnd is always select 0 with invert 0, and
// kVcc is select 0 with invert 1.
TEST(SignalSourceSelect, MapsCodesToInputsAndLevelsToInversion) {
    const struct {
        int32_t source;
        int32_t polarity;
        uint32_t select;
        uint32_t invert;
    } cases[] = {
        {kGnd, 0, 0, 0},  {kGnd, 1, 0, 0},  {kVcc, 0, 0, 1},  {kVcc, 1, 0, 1},
        {2000, 1, 1, 0},  {2000, 0, 1, 1},  {2001, 1, 2, 0},  {2002, 1, 3, 0},
        {2007, 1, 4, 0},  {2008, 7, 5, 0},  {1001, 1, 21, 0}, {1071, 1, 28, 0},
        {1081, 1, 29, 0}, {1111, 0, 32, 1}, {2100, 1, 33, 0}, {2103, 1, 36, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const linescan::SignalSelect select = linescan::signalSourceSelect(c.source, c.polarity);
        EXPECT_EQ(select.select, c.select);
        EXPECT_EQ(select.invert, c.invert);
    }
    // Code 1002 has no entry in the map, so signalSourceSelect throws an int rather than returning
    // a pair.
    EXPECT_THROW(linescan::signalSourceSelect(1002, 1), int);
}

// The cases run in order on one instance, so each case sees the state the cases before it applied.
// The polarity case for GPO 0 still writes select 22, the select that source 1011 in the case
// before it applied; a fresh instance holds 2002, which selects 3. Ground on GPO 4 keeps invert 0
// even after polarity 0 is set.
TEST_P(SignalRouting, SourceAndPolarityWriteBothRegistersOfTheirOutput) {
    const SetterWrites cases[] = {
        {"GPO 0 on GPI 1",
         sdk::FG_TRIGGEROUT_GPO_0_SOURCE,
         1011,
         {{"OutputMapping_SelectGPO_Select0_SelectSignal_Select", 22},
          {"OutputMapping_SelectGPO_Select0_Polarity_Invert", 0}}},
        {"GPO 0 low active",
         sdk::FG_TRIGGEROUT_GPO_0_POLARITY,
         0,
         {{"OutputMapping_SelectGPO_Select0_SelectSignal_Select", 22},
          {"OutputMapping_SelectGPO_Select0_Polarity_Invert", 1}}},
        {"GPO 4 ground whatever the level",
         sdk::FG_TRIGGEROUT_GPO_4_SOURCE,
         kGnd,
         {{"OutputMapping_SelectGPO_Select4_SelectSignal_Select", 0},
          {"OutputMapping_SelectGPO_Select4_Polarity_Invert", 0}}},
        {"GPO 4 low active stays ground",
         sdk::FG_TRIGGEROUT_GPO_4_POLARITY,
         0,
         {{"OutputMapping_SelectGPO_Select4_SelectSignal_Select", 0},
          {"OutputMapping_SelectGPO_Select4_Polarity_Invert", 0}}},
        {"front GPO 1 on FVAL",
         sdk::FG_TRIGGEROUT_FRONT_GPO_1_SOURCE,
         2008,
         {{"OutputMapping_SelectFrontGPO_Select1_SelectSignal_Select", 5},
          {"OutputMapping_SelectFrontGPO_Select1_Polarity_Invert", 0}}},
        {"camera trigger on flash",
         sdk::FG_TRIGGERCAMERA_SOURCE,
         2002,
         {{"OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select", 3},
          {"OutputMapping_CamTrigger0_SelectTrigger_Polarity_Invert", 0}}},
        {"analyser 1 on frame end",
         sdk::FG_SIGNAL_ANALYZER_1_SOURCE,
         2103,
         {{"Analyzer_Analyzer1_Select_SelectSignal_Select", 36},
          {"Analyzer_Analyzer1_Select_Polarity_Invert", 0}}},
        {"event 0 on line start low",
         sdk::FG_CUSTOM_SIGNAL_EVENT_0_POLARITY,
         0,
         {{"Events_SelectCustomSignalEvent0_SelectSignal_Select", 1},
          {"Events_SelectCustomSignalEvent0_Polarity_Invert", 1}}},
    };
    expectSetterWrites(cases);
}

TEST_P(SignalRouting, EachOutputTakesOnlyItsOwnTable) {
    // Codes 2100 to 2103 belong only to the analyser and custom event tables, so the GPO and
    // camera trigger setters reject them with kErrOutOfRange.
    EXPECT_EQ(set(sdk::FG_TRIGGEROUT_GPO_3_SOURCE, 2100), kErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_TRIGGERCAMERA_SOURCE, 2101), kErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_TRIGGEROUT_GPO_3_POLARITY, 2), kErrOutOfRange);
    // A rejected value is checked before any register is touched, so nothing is written.
    EXPECT_TRUE(writes().empty());
    for (int32_t source : {2100, 2101, 2102, 2103}) {
        EXPECT_EQ(set(sdk::FG_SIGNAL_ANALYZER_0_SOURCE, source), 0);
        EXPECT_EQ(set(sdk::FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, source), 0);
    }
}

// The getters answer what the design holds: a failed write leaves the applied pair, while the
// select register written before the failure keeps its value.
TEST_P(SignalRouting, FailedWriteLeavesTheAppliedValue) {
    // Injecting a failure on the invert register lets the select register, which is written first,
    // take 21 for source 1001. The source getter still answers the applied 2002.
    failWrites("Device1_Process1_Trigger_OutputMapping_SelectGPO_Select0_Polarity_Invert", kFailure);
    EXPECT_EQ(set(sdk::FG_TRIGGEROUT_GPO_0_SOURCE, 1001), kFailure);
    EXPECT_EQ(writes(), Writes{Write("OutputMapping_SelectGPO_Select0_SelectSignal_Select", 21)});
    EXPECT_EQ(getInt(sdk::FG_TRIGGEROUT_GPO_0_SOURCE), 2002);
    // The polarity combines with the applied source, not the refused one.
    clearFailures();
    clearWrites();
    // The next write of polarity 0 pairs with the applied source 2002, which selects 3, not with
    // the refused 1001.
    ASSERT_EQ(set(sdk::FG_TRIGGEROUT_GPO_0_POLARITY, 0), 0);
    EXPECT_EQ(writes()[0], Write("OutputMapping_SelectGPO_Select0_SelectSignal_Select", 3));
}

TEST_P(SignalRouting, CameraTriggerCombinesWithItsShadow) {
    ASSERT_EQ(set(sdk::FG_TRIGGERCAMERA_POLARITY, 0), 0);
    clearWrites();
    ASSERT_EQ(set(sdk::FG_TRIGGERCAMERA_SOURCE, 2001), 0);
    // The polarity set to 0 earlier sits in the shadow, so the new source's second write inverts.
    EXPECT_EQ(writes()[1], Write("OutputMapping_CamTrigger0_SelectTrigger_Polarity_Invert", 1));
    // A source that only a configuration file can leave in the shadow has no design input.
    loadEdited({{"FG_TRIGGERCAMERA_SOURCE", "3"}, {"FG_TRIGGERCAMERA_POLARITY", "0"}});
    // The loaded shadow source 3 has no select code, so pairing a polarity with it fails with
    // kErrNotAvailable. Nothing is written and the polarity getter keeps 0.
    EXPECT_EQ(set(sdk::FG_TRIGGERCAMERA_POLARITY, 1), kErrNotAvailable);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(getInt(sdk::FG_TRIGGERCAMERA_POLARITY), 0);
}

TEST_P(SignalRouting, LegacyOutputDrivesGpo3AndGpo7) {
    const std::string gpo3 = "OutputMapping_SelectGPO_Select3_";
    const std::string gpo7 = "OutputMapping_SelectGPO_Select7_";
    // The legacy output drives two pins. Bit 0 drives GPO 3 and bit 1 drives GPO 7, each as supply
    // when the bit is set and ground when it is clear. For example, 2 puts GPO 3 on ground and GPO
    // 7 on supply, and the default 3 means both pins are on supply.
    EXPECT_EQ(getInt(sdk::FG_DIGIO_OUTPUT), 3);
    ASSERT_EQ(set(sdk::FG_DIGIO_OUTPUT, 2), 0);
    EXPECT_EQ(writes(), (Writes{{gpo3 + "SelectSignal_Select", 0},
                                {gpo3 + "Polarity_Invert", 0},
                                {gpo7 + "SelectSignal_Select", 0},
                                {gpo7 + "Polarity_Invert", 1}}));
    EXPECT_EQ(getInt(sdk::FG_DIGIO_OUTPUT), 2);
    EXPECT_EQ(getInt(sdk::FG_TRIGGEROUT_GPO_3_SOURCE), kGnd);

    ASSERT_EQ(set(sdk::FG_TRIGGEROUT_GPO_7_SOURCE, 1001), 0);
    // GPO 7 on an input rather than a level can't be read as bits, so the getter answers -1.
    EXPECT_EQ(getInt(sdk::FG_DIGIO_OUTPUT), -1);

    clearWrites();
    // Writing -1 is accepted but writes nothing. The accepted range is -1 to 3.
    ASSERT_EQ(set(sdk::FG_DIGIO_OUTPUT, -1), 0);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(getInt(sdk::FG_DIGIO_OUTPUT), -1);
    EXPECT_EQ(set(sdk::FG_DIGIO_OUTPUT, 4), kErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_DIGIO_OUTPUT, -2), kErrOutOfRange);
}

// GPO 3 switched before GPO 7 failed stays switched; the answer follows the outputs.
TEST_P(SignalRouting, PartialLegacyOutputKeepsWhatWasApplied) {
    failWrites("Device1_Process1_Trigger_OutputMapping_SelectGPO_Select7_SelectSignal_Select", kFailure);
    EXPECT_EQ(set(sdk::FG_DIGIO_OUTPUT, 0), kFailure);
    EXPECT_EQ(getInt(sdk::FG_TRIGGEROUT_GPO_3_SOURCE), kGnd);
    EXPECT_EQ(getInt(sdk::FG_TRIGGEROUT_GPO_7_SOURCE), kVcc);
    // GPO 3 reached ground before the GPO 7 write failed, and GPO 7 stayed on supply. Reading the
    // pins back gives 2.
    EXPECT_EQ(getInt(sdk::FG_DIGIO_OUTPUT), 2);
}

TEST_P(SignalRouting, AnalyserClearPulsesAndReadOuts) {
    // The clear setter accepts only 1, which it writes as a pulse of 1 followed by 0.
    EXPECT_EQ(set(sdk::FG_SIGNAL_ANALYZER_CLEAR, 0), kErrOutOfRange);
    ASSERT_EQ(set(sdk::FG_SIGNAL_ANALYZER_CLEAR, 1), 0);
    EXPECT_EQ(writes(), (Writes{{"Analyzer_Clear_Value", 1}, {"Analyzer_Clear_Value", 0}}));

    presetReal("Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodMax", 12.5);
    preset("Device1_Process1_Trigger_Analyzer_Analyzer1_PulseCountSignal_Status", 77);
    preset("Device1_Process1_Trigger_Inputs_InputStatus_Status", 0x805);
    EXPECT_EQ(getDouble(sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MAX), 12.5);
    EXPECT_EQ(getInt(sdk::FG_SIGNAL_ANALYZER_1_PULSE_COUNT), 77);
    EXPECT_EQ(getInt(sdk::FG_DIGIO_INPUT), 0x805);
    for (int32_t id :
         {sdk::FG_DIGIO_INPUT, sdk::FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT,
          sdk::FG_SIGNAL_ANALYZER_1_PULSE_COUNT, sdk::FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE}) {
        // Each of these read-outs comes from a status register, so every setter for them returns
        // kErrReadOnly.
        EXPECT_EQ(set(id, 0), engine::kErrReadOnly) << id;
    }
}

// The design's counter is 33 bits wide, with bit 32 as the sign. For example, 0x1FFFFFFFF becomes
// -1 and 0x100000000 becomes -2^32, while 0xFFFFFFFF, whose bit 32 is clear, stays 4294967295.
TEST_P(SignalRouting, PulseCountDifferenceIsSignExtendedFromBit32) {
    const struct {
        uint64_t design;
        int64_t answer;
    } cases[] = {
        {0x1FFFFFFFFull, -1},
        {0x1ull, 1},
        {0x100000000ull, -4294967296LL},
        {0xFFFFFFFFull, 4294967295LL},
    };
    for (const auto& c : cases) {
        preset("Device1_Process1_Trigger_Analyzer_Difference_Status", static_cast<int64_t>(c.design));
        EXPECT_EQ(getAs<int64_t>(sdk::FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE, engine::kTypeInt64),
                  c.answer)
            << c.design;
    }
}

}  // namespace
}  // namespace korv::linescan_testing
