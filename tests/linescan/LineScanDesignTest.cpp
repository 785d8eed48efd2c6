// The block's design fragment against the block's tables: every register of the two runs and every
// event is in the design, registers the block only reads are read only, and the fields hold the
// largest values the handlers write.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "LineScanFragment.h"
#include "generated/linescan/LineScanEvents.h"
#include "generated/linescan/LineScanParams.h"
#include "generated/linescan/LineScanRegisters.h"
#include "interfaces/aprun/Aprun.h"

namespace {

using namespace korv;

class LineScanDesign : public ::testing::Test {
protected:
    std::string text = std::string("design name=linescantest boardcode=1877\n") + kLineScanFragment;
    AprunDesignHandle design = aprunOpenDesignImage(text.data(), text.size(), 1);

    void TearDown() override {
        if (design != nullptr) aprunReleaseDesign(design);
    }

    static std::string pathOf(engine::Reg key) { return engine::registerPath(key); }

    int32_t idOf(engine::Reg key) const { return aprunRegisterIdByName(design, pathOf(key).c_str()); }
};

TEST_F(LineScanDesign, HoldsEveryRegisterWithTheAccessTheBlockNeeds) {
    ASSERT_NE(design, nullptr);
    std::set<engine::Reg> readOnly;
    for (const engine::ParamRow& row : linescan::lineScanTriggerParams) {
        if (row.access == engine::Access::ReadOnly && row.reg != engine::Reg::None) readOnly.insert(row.reg);
    }
    EXPECT_EQ(readOnly.size(), 11u);  // the busy flag, the input word and the analysers
    const std::set<engine::Reg> all(std::begin(linescan::kLineScanRegisterKeys),
                                    std::end(linescan::kLineScanRegisterKeys));
    EXPECT_EQ(all.size(), std::size(linescan::lineScanImageHeightRegisters) +
                              std::size(linescan::lineScanTriggerRegisters));
    for (engine::Reg key : all) {
        const std::string path = pathOf(key);
        SCOPED_TRACE(path);
        ASSERT_FALSE(path.empty());
        const int32_t id = idOf(key);
        ASSERT_GT(id, 0);
        EXPECT_EQ(aprunRegisterWritable(design, id) != 0, readOnly.count(key) == 0);
    }
}

TEST_F(LineScanDesign, FieldsHoldTheLargestValuesWritten) {
    ASSERT_NE(design, nullptr);
    const struct {
        engine::Reg key;
        int32_t bits;
    } cases[] = {
        {engine::Reg::TriggerTriggerYLength, 25},                 // up to 0x1000000 lines
        {engine::Reg::TriggerTriggerYOffset, 23},                 // up to 0x7FFFFF
        {engine::Reg::ImageHeightImageHeight, 23},                // up to 0x7FFFFF
        {engine::Reg::TriggerInputsDebounce8PrescalePeriod, 11},  // 1250 steps
        {engine::Reg::TriggerTriggerEncoderCompensationCount, 20},
        {engine::Reg::TriggerAnalyzerDifferenceStatus, 33},
        {engine::Reg::TriggerOutputMappingSelectGPOSelect0SelectSignalSelect, 6},  // inputs up to 36
    };
    for (const auto& c : cases) {
        EXPECT_EQ(aprunRegisterBitWidth(design, idOf(c.key)), c.bits) << pathOf(c.key);
    }
}

TEST_F(LineScanDesign, CarriesEveryEventOfTheBlock) {
    ASSERT_NE(design, nullptr);
    std::set<std::string> names;
    for (int32_t i = 0; i < 64; ++i) {
        const AprunEventDescriptor* event = aprunEventDescriptor(design, i);
        if (event == nullptr) break;
        names.insert(event->name);
    }
    EXPECT_EQ(names.size(), linescan::kLineScanEventCount);
    for (const engine::EventRow& row : linescan::lineScanEvents)
        EXPECT_EQ(names.count(row.designPath), 1u) << row.designPath;
}

}  // namespace
