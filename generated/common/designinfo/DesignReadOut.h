#pragma once

#include <cstdint>

#include "generated/common/ParameterEngine.h"

// What a design tells about itself at start: its image-injection debug modules and the inputs of its
// output-format stage. The read-out runs once per instance, after the description tree is built and
// before the defaults; the debug and output-format handlers read what it found through
// `engine.state<DesignInfo>()`.
namespace korv::designinfo {

inline constexpr int kDesignInfoSlots = 16;
inline constexpr int kDesignTextSize = 128;

struct DebugModuleEntry {
    int32_t kind = 0;  // 0 "Inject", 1 "InjectMonitor"
    char name[kDesignTextSize] = {};
    char path[kDesignTextSize] = {};
};

struct OutputFormatInput {
    int32_t formatCode = 0;
    int32_t bits = 0;
    bool used = false;
    int32_t trashEnableId = 0;  // id of the input's trash-enable design parameter; 0 when not used
};

// Every member starts defined: a read-out that ends early leaves the rest at these values.
struct DesignInfo {
    int32_t debugModuleCount = 0;
    DebugModuleEntry debugModules[kDesignInfoSlots];
    int32_t outputFormatInputCount = 0;
    int32_t outputFormatMaxBits = 0;
    OutputFormatInput outputFormatInputs[kDesignInfoSlots];
};

// The steps every applet's read-out shares: the debug modules, the output-format inputs, then the
// camera simulator's start values (when the applet has a simulator). The first failure is thrown as
// its code and skips every later step.
void readDesignDescription(engine::ParameterEngine& engine);

// The read-out of an applet without further design start-up (the line-scan applets): the shared
// steps, reporting nothing; a failure ends it.
void readDesignInfo(engine::ParameterEngine& engine);

}  // namespace korv::designinfo
