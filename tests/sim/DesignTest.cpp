// The design runtime: opening the mosaikframe design, its register catalogue and events, every
// applet's design against the registers and events its tables name, and the rejection of malformed
// designs.

#include <cstring>
#include <random>
#include <set>
#include <string>

#include "interfaces/korvhw/KorvHw.h"
#include "sim/common/SimErrors.h"
#include "tests/sim/SimFixture.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestedProfiles.h"

namespace korv::sim::test {
namespace {

// The board code in kHeader, and the one the mosaikframe design opens for.
constexpr std::int32_t kBoardCode = 1877;

using DesignRuntimeTest = SimTest;

// Opening from a file checks the board code: 1878 is refused, as are a missing file and a null
// path.
TEST_F(DesignRuntimeTest, OpensTheDesignFileOnlyForItsBoardCode) {
    const std::string file = korv::testing::testStageBinFolder() + "/mosaikframe.hap";
    AprunDesignHandle fromFile = aprunOpenDesignFile(file.c_str(), kBoardCode, 1);
    ASSERT_NE(fromFile, nullptr) << file;
    EXPECT_EQ(aprunRegisterCount(fromFile), aprunRegisterCount(design));
    EXPECT_EQ(aprunOpenDesignFile(file.c_str(), 1878, 1), nullptr);
    EXPECT_EQ(aprunOpenDesignFile("missing.hap", kBoardCode, 1), nullptr);
    EXPECT_EQ(aprunOpenDesignFile(nullptr, kBoardCode, 1), nullptr);

    // Two designs are open: the fixture's and fromFile. The refused opens add nothing to the
    // count.
    EXPECT_EQ(korvSimOpenDesignCount(), 2);
    EXPECT_EQ(aprunReleaseDesign(fromFile), 0);
    // A second release of the same handle fails, and the count drops only once.
    EXPECT_NE(aprunReleaseDesign(fromFile), 0) << "a design is released once";
    EXPECT_EQ(korvSimOpenDesignCount(), 1);
}

// Every register the profile names resolves to the same positive id through the design and through
// the runtime handle, and has a nonzero bit width.
TEST_F(DesignRuntimeTest, CatalogueCarriesEveryRegisterTheAppletResolves) {
    void* handle = open(&boardA);
    ASSERT_NE(handle, nullptr);
    const engine::AppletProfile& profile = korv::testing::testedProfileNamed("mosaikframe");
    for (const engine::RegisterRow& row : profile.registers) {
        std::int32_t id = aprunRegisterIdByName(design, row.path);
        EXPECT_GT(id, 0) << row.path;
        EXPECT_EQ(idOf(handle, row.path), id) << row.path << ": runtime and design runtime agree on ids";
        EXPECT_GT(aprunRegisterBitWidth(design, id), 0) << row.path;
    }
    std::int32_t count = aprunRegisterCount(design);
    ASSERT_GE(count, static_cast<std::int32_t>(profile.registers.size()));
    // Ids map one-to-one onto 1-based indices as 0x10000 + i. Index 0 and count + 1 return null
    // names.
    for (std::int32_t i = 1; i <= count; ++i) {
        const char* name = aprunRegisterName(design, i);
        ASSERT_NE(name, nullptr) << i;
        EXPECT_EQ(aprunRegisterIdByName(design, name), 0x10000 + i);
    }
    EXPECT_EQ(aprunRegisterName(design, 0), nullptr);
    EXPECT_EQ(aprunRegisterName(design, count + 1), nullptr);
    EXPECT_EQ(aprunRegisterIdByName(design, "Device1_Process0_NoSuchRegister"), 0);
    EXPECT_EQ(aprunRegisterIdByName(design, nullptr), 0);
    EXPECT_EQ(idOf(handle, "Device1_Process0_NoSuchRegister"), 0);
    EXPECT_EQ(aprunRegisterCount(nullptr), 0) << "an unknown design handle is no design";
}

struct RegisterFacts {
    const char* name;
    std::int32_t bitWidth;
    std::int32_t writable;
};

TEST_F(DesignRuntimeTest, RegistersReportWidthAndWritability) {
    const RegisterFacts rows[] = {
        {.name = "Device1_Process0_Buffer_0_XLength", .bitWidth = 32, .writable = 1},
        {.name = "Device1_Process0_Buffer_0_YMirror", .bitWidth = 1, .writable = 1},
        {.name = "Device1_Process0_BoardStatus_FpgaDNA", .bitWidth = 57, .writable = 0},
        {.name = "Device1_Process0_BoardStatus_FpgaTemperature", .bitWidth = 64, .writable = 0},
        {.name = "Device1_Process0_LookupTable_R_LUTcontent", .bitWidth = 14, .writable = 1},
        {.name = "Device1_Process0_Debug_Monitor0_Inject_WritePixel", .bitWidth = 64, .writable = 1},
    };
    for (const auto& row : rows) {
        std::int32_t id = aprunRegisterIdByName(design, row.name);
        EXPECT_EQ(aprunRegisterBitWidth(design, id), row.bitWidth) << row.name;
        EXPECT_EQ(aprunRegisterWritable(design, id), row.writable) << row.name;
    }
    // 5 lies below the 0x10000 id range.
    EXPECT_EQ(aprunRegisterBitWidth(design, 5), 0) << "not a register id";
    // Debug_Entries is readable through the runtime (see BoardTest) but has no register id.
    EXPECT_EQ(aprunRegisterIdByName(design, "Device1_Process0_Debug_Entries"), 0)
        << "design parameters are not registers";
}

// The descriptor is read as the applet reads it: a name pointer at byte 8, an int32 kind at 20.
struct RawEvent {
    const char* name;
    std::int32_t kind;
};

// memcpy reads the fields at their byte offsets, with no alignment or type assumptions about the
// raw descriptor.
RawEvent readDescriptor(const void* descriptor) {
    RawEvent event{};
    std::memcpy(&event.name, static_cast<const char*>(descriptor) + 8, sizeof event.name);
    std::memcpy(&event.kind, static_cast<const char*>(descriptor) + 20, sizeof event.kind);
    return event;
}

// The profile's events come first, in its order, each of kind 1. Then come two events of the
// design's own: FrameInjected of kind 1 and one of kind 0. After them, and for −1, the descriptor
// is null.
TEST_F(DesignRuntimeTest, EventDescriptorsListTheNamedEventsThenTheDesignsOwn) {
    std::int32_t index = 0;
    for (const engine::EventRow& expected : korv::testing::testedProfileNamed("mosaikframe").events) {
        const void* descriptor = aprunEventDescriptor(design, index++);
        ASSERT_NE(descriptor, nullptr) << expected.designPath;
        RawEvent event = readDescriptor(descriptor);
        EXPECT_STREQ(event.name, expected.designPath);
        EXPECT_EQ(event.kind, 1) << expected.designPath;
    }
    RawEvent published = readDescriptor(aprunEventDescriptor(design, index++));
    EXPECT_STREQ(published.name, "Device1_Process0_Debug_Monitor0_FrameInjected");
    EXPECT_EQ(published.kind, 1);
    RawEvent hidden = readDescriptor(aprunEventDescriptor(design, index++));
    EXPECT_EQ(hidden.kind, 0);
    EXPECT_EQ(aprunEventDescriptor(design, index), nullptr);
    EXPECT_EQ(aprunEventDescriptor(design, -1), nullptr);
}

struct MalformedDesign {
    const char* name;
    const char* text;
};

// A complete header, carrying boardcode=1877, for the cases that need a valid start.
const char kHeader[] = "design name=d boardcode=1877\n";

// Every applet's design carries each register and event its tables name.
class AppletDesign : public ::testing::TestWithParam<korv::testing::TestedProfile> {};

// Each profile's image is opened and checked against the registers and events it names.
// Descriptors with a null name are skipped when collecting event names.
TEST_P(AppletDesign, CarriesEveryRegisterAndEventItsAppletNames) {
    const auto image = GetParam().designImage();
    AprunDesignHandle opened = aprunOpenDesignImage(image.data, image.size, 1);
    ASSERT_NE(opened, nullptr);
    const engine::AppletProfile& profile = GetParam().profile();
    for (const engine::RegisterRow& row : profile.registers) {
        EXPECT_GT(aprunRegisterIdByName(opened, row.path), 0) << row.path;
    }
    std::set<std::string> events;
    // The condition declares the descriptor, so the loop stops at the first null one.
    for (std::int32_t index = 0; const void* descriptor = aprunEventDescriptor(opened, index); ++index) {
        const RawEvent event = readDescriptor(descriptor);
        if (event.name != nullptr) events.insert(event.name);
    }
    for (const engine::EventRow& row : profile.events) {
        EXPECT_EQ(events.count(row.designPath), 1u) << row.designPath;
    }
    EXPECT_EQ(aprunReleaseDesign(opened), 0);
}

KORV_INSTANTIATE_FOR_PROFILES(AppletDesign);

// Each row breaks one rule of the text format. These are plain TESTs with no fixture design, so
// the open count must stay 0.
TEST(DesignFormat, MalformedDesignsFailToOpen) {
    const MalformedDesign rows[] = {
        {.name = "empty", .text = ""},
        {.name = "no header", .text = "register name=a\n"},
        {.name = "header twice", .text = "design name=d\ndesign name=e\n"},
        {.name = "unknown directive", .text = "design name=d\nwire name=a\n"},
        {.name = "unknown key", .text = "design name=d\nregister name=a colour=red\n"},
        {.name = "duplicate key", .text = "design name=d\nregister name=a name=b\n"},
        {.name = "duplicate register", .text = "design name=d\nregister name=a\nregister name=a\n"},
        {.name = "register without name", .text = "design name=d\nregister width=8\n"},
        {.name = "width 65", .text = "design name=d\nregister name=a width=65\n"},
        {.name = "width not a number", .text = "design name=d\nregister name=a width=8bit\n"},
        {.name = "value past 64 bits", .text = "design name=d\nregister name=a value=18446744073709551616\n"},
        {.name = "array without elements", .text = "design name=d\nregister name=a form=array\n"},
        {.name = "elements on an integer", .text = "design name=d\nregister name=a elements=4\n"},
        {.name = "text over its capacity",
         .text = "design name=d\nparameter name=a form=text capacity=2 value=abc\n"},
        {.name = "unterminated quote", .text = "design name=d\nparameter name=a form=text value=\"abc\n"},
        {.name = "quote inside a value", .text = "design name=d\nregister name=a\"b\n"},
        {.name = "control character", .text = "design name=d\nparameter name=a form=text value=a\x01z\n"},
        {.name = "node without category",
         .text = "design name=d\nregister name=a\nnode category=C entry=a\n"},
        {.name = "node without entry", .text = "design name=d\ncategory path=C\nnode category=C entry=a\n"},
        {.name = "category without parent", .text = "design name=d\ncategory path=A/B\n"},
        {.name = "bad node limits",
         .text = "design name=d\nregister name=a\ncategory path=C\nnode category=C entry=a min=x\n"},
        {.name = "enum for no enumeration", .text = "design name=d\nenum entry=a label=x value=1\n"},
        {.name = "event kind not a number", .text = "design name=d\nevent name=e kind=one\n"},
    };
    for (const auto& row : rows) {
        std::string text = row.text;
        EXPECT_EQ(aprunOpenDesignImage(text.data(), text.size(), 1), nullptr) << row.name;
    }
    // The size is passed explicitly, so the NUL lies inside the image instead of ending it.
    std::string withNul = std::string(kHeader) + "register name=a" + std::string(1, '\0') + "\n";
    EXPECT_EQ(aprunOpenDesignImage(withNul.data(), withNul.size(), 1), nullptr) << "embedded NUL";
    EXPECT_EQ(aprunOpenDesignImage(nullptr, 10, 1), nullptr);
    EXPECT_EQ(korvSimOpenDesignCount(), 0);
}

// The image has a leading comment line, CRLF line endings, a hex value, access=ro (giving writable
// 0) and a quoted text with a space. The parameter does not count as a register, so the count is 1
// and there are no events.
TEST(DesignFormat, MinimalDesignOpensWithCommentsAndCrLf) {
    std::string text = std::string("# a comment\r\n") + kHeader +
                       "register name=a width=8 value=0x1f access=ro\r\n"
                       "parameter name=p form=text value=\"two words\"\r\n";
    AprunDesignHandle opened = aprunOpenDesignImage(text.data(), text.size(), 1);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(aprunRegisterCount(opened), 1);
    EXPECT_EQ(aprunRegisterWritable(opened, aprunRegisterIdByName(opened, "a")), 0);
    EXPECT_EQ(aprunEventDescriptor(opened, 0), nullptr);
    aprunReleaseDesign(opened);
}

// Mangled copies of the real design must open or fail cleanly, never crash.
TEST(DesignFormat, MangledImagesNeverCrash) {
    auto image = designs::mosaikframeDesignImage();
    // The fixed seed makes all 200 rounds repeat identically on every run.
    std::mt19937 random(1877);
    for (int round = 0; round < 200; ++round) {
        std::string text(reinterpret_cast<const char*>(image.data), static_cast<std::size_t>(image.size));
        // The image is cut to 0 .. size − 1 bytes, so it is never whole and may be empty. Then up
        // to four random positions are overwritten with random bytes.
        text.resize(random() % text.size());
        for (int flips = 0; flips < 4 && !text.empty(); ++flips) {
            text[random() % text.size()] = static_cast<char>(random() % 256);
        }
        AprunDesignHandle opened = aprunOpenDesignImage(text.data(), text.size(), 1);
        // Any design that opens is released, so an unreleased design would show in the final
        // count.
        if (opened != nullptr) aprunReleaseDesign(opened);
    }
    EXPECT_EQ(korvSimOpenDesignCount(), 0);
}

}  // namespace
}  // namespace korv::sim::test
