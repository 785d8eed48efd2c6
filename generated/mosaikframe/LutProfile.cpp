#include "generated/mosaikframe/LutProfile.h"

#include "generated/common/SdkParameterIds.h"

namespace korv::mosaikframe {

namespace {

using engine::LutChannel;
using engine::Reg;

constexpr LutChannel kLutChannels[] = {
    {.valueId = sdk::FG_LUT_VALUE_RED, .reg = Reg::LookupTableRLUTcontent, .section = "[red]"},
    {.valueId = sdk::FG_LUT_VALUE_GREEN, .reg = Reg::LookupTableGLUTcontent, .section = "[green]"},
    {.valueId = sdk::FG_LUT_VALUE_BLUE, .reg = Reg::LookupTableBLUTcontent, .section = "[blue]"},
};

constexpr Reg kLutHandlerRegisters[] = {
    Reg::LookupTableRLUTcontent,
    Reg::LookupTableGLUTcontent,
    Reg::LookupTableBLUTcontent,
};

}  // namespace

const engine::LutProfile lutProfile{.inBits = 14, .outBits = 14, .channels = kLutChannels};

const std::span<const engine::Reg> lutHandlerRegisters = kLutHandlerRegisters;

}  // namespace korv::mosaikframe
