#pragma once

#include <cstdint>
#include <span>

#include "generated/common/RegisterKeys.h"
#include "generated/common/SdkParameterIds.h"

namespace korv::engine {

// A table whose file id is its position among the applet's tables (red 0, green 1, blue 2).
inline constexpr int32_t kLutFileIdByPosition = -1;

// One lookup table of an applet: the SDK parameter of its entries, its design register and the
// section that holds it in a lookup-table file.
struct LutChannel {
    sdk::Parameter value;                   // FG_LUT_VALUE_RED, ...
    Reg reg;                                // the table's content register
    const char* section;                    // "[red]", ..., "[gray]"
    int32_t fileId = kLutFileIdByPosition;  // "id" key of the section in a file
    // The help text and tree label of the table's values.
    const char* valueHelp = nullptr;
    const char* valueLabel = nullptr;
};

// The red, green and blue tables of the colour designs, in the order of their file sections.
inline constexpr LutChannel kRgbLutChannels[] = {
    {.value = sdk::FG_LUT_VALUE_RED,
     .reg = Reg::LookupTableRLUTcontent,
     .section = "[red]",
     .valueHelp = "Field with red LUT Values.",
     .valueLabel = "Red LUT Values"},
    {.value = sdk::FG_LUT_VALUE_GREEN,
     .reg = Reg::LookupTableGLUTcontent,
     .section = "[green]",
     .valueHelp = "Field with green LUT Values.",
     .valueLabel = "Green LUT Values"},
    {.value = sdk::FG_LUT_VALUE_BLUE,
     .reg = Reg::LookupTableBLUTcontent,
     .section = "[blue]",
     .valueHelp = "Field with blue LUT Values.",
     .valueLabel = "Blue LUT Values"},
};

// The one table of the gray designs: FG_LUT_VALUE and the "[gray]" section, which files number 3.
inline constexpr LutChannel kGrayLutChannels[] = {
    {.value = sdk::FG_LUT_VALUE,
     .reg = Reg::LookupTableLookupTableLUTcontent,
     .section = "[gray]",
     .fileId = 3,
     .valueHelp = "Field with LUT Values.",
     .valueLabel = "LUT Values"},
};

// The register of the design's switch for the tables and the curve (FG_LUT_ENABLE).
inline constexpr Reg kLutSwitchRegister = Reg::LookupTableEnableLUTValue;

// What the lookup-table handlers of one applet vary: the tables and their bit depths. A table has
// 2^inBits entries, each at most 2^outBits - 1. One table is written as a gray file, three as a
// red, green and blue file.
struct LutProfile {
    uint32_t inBits;
    uint32_t outBits;
    std::span<const LutChannel> channels;
    // The design has a switch for the tables and the curve (FG_LUT_ENABLE): the processing
    // parameters are then writable only while it is on and the type is processing.
    bool hasSwitch = false;
};

}  // namespace korv::engine
