#pragma once

// The registers that do not load back exactly, as the README lists them (Configuration files): what
// ran before a load decides their value, not the file's values. The load's tests leave them out of the
// registers they compare, and compare every other. Registers an earlier instance left on a board are
// on the README's list too: the tests start every instance on a board of its own (Twins.h).

#include <string>
#include <vector>

#include "tests/load/FileEdits.h"

namespace korv::loadtest {

// Whether a file's value of `key` is `value` (`holds`) or any other.
struct FileCondition {
    const char* key = nullptr;
    const char* value = nullptr;
    bool holds = true;
};

// An entry of the README's list: its registers, each named by the end of its name, and the files in
// which they do not load back (every file where no condition is given; any condition met otherwise).
struct StateDecides {
    const char* readmeName;
    std::vector<const char*> registers;
    std::vector<FileCondition> files;
};

inline const StateDecides kStateDecides[] = {
    {"the area trigger's period register outside the generator mode",
     {"_Generators_Generator_MinimumPeriod_Number"},
     {{.key = "FG_AREATRIGGERMODE", .value = "1", .holds = false}}},
    {"the area trigger's clear, reset and enable registers",
     {"Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode",
      "Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode",
      "Trigger_TriggerCam0_Downscale_Clear_Mode", "Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode",
      "Trigger_TriggerCam0_PulseFormGenerators_Enable_Select",
      "Trigger_TriggerCam0_Generators_EnableQueue_Select"},
     {}},
    {"the trigger queue's registers in the generator mode",
     {"Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number",
      "Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select"},
     {{.key = "FG_AREATRIGGERMODE", .value = "1"}}},
    {"the camera simulator's pixel-frequency registers",
     {"_PixelFrequency_RepeatPat_Divisor", "_PixelFrequency_ActivePixel_Number"},
     {{.key = "FG_CAMERASIMULATOR_SELECT_MODE", .value = "0", .holds = false}}},
    {"the camera simulator's pixel-frequency registers",
     {"_PixelFrequency_SequenceLength_ImageWidth", "_PixelFrequency_RepeatPat_Divisor"},
     {{.key = "FG_CAMERASIMULATOR_SELECT_MODE", .value = "0"}}},
    {"the lookup tables under a custom FG_LUT_TYPE", {"_LUTcontent"}, {{.key = "FG_LUT_TYPE", .value = "0"}}},
    {"the debug modules' file registers", {"_DebugFile"}, {}},
};

inline bool meets(const std::string& file, const std::vector<FileCondition>& conditions) {
    if (conditions.empty()) return true;
    for (const FileCondition& condition : conditions) {
        if ((valueIn(file, condition.key) == condition.value) == condition.holds) return true;
    }
    return false;
}

// Whether the README lists the register as one that does not load back from the file.
inline bool stateDecides(const std::string& name, const std::string& file) {
    for (const StateDecides& entry : kStateDecides) {
        if (!meets(file, entry.files)) continue;
        for (const std::string end : entry.registers) {
            if (name.ends_with(end)) return true;
        }
    }
    return false;
}

}  // namespace korv::loadtest
