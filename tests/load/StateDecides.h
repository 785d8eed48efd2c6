#pragma once

// Registers whose value after a load the state before it decides, as the load's tests leave them out
// of the registers they compare.

#include <string>
#include <vector>

namespace korv::loadtest {

// Registers whose value after a load the state before it decides, each with the reason; a register
// is named by the end of its name. Where a file line is given, only a file that holds it.
struct StateDecides {
    std::vector<const char*> registers;
    const char* fileLine;
    const char* reason;
};

inline const StateDecides kStateDecides[] = {
    {{"_DebugFile"},
     nullptr,
     "FG_DEBUGFILE goes to the debug module that FG_DEBUGSOURCE selects, which files show but never load"},
    {{"_LUTcontent"},
     "FG_LUT_TYPE=0",
     "a lookup-table file with fewer entries than the table replaces only those: the others keep the "
     "values the table held, which files do not hold"},
    {{"Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode",
      "Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode",
      "Trigger_TriggerCam0_Downscale_Clear_Mode", "Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode",
      "Trigger_TriggerCam0_PulseFormGenerators_Enable_Select",
      "Trigger_TriggerCam0_Generators_EnableQueue_Select"},
     nullptr,
     "commands of the trigger's mode machine (hold, release, clear and reset pulses, starts): a load writes "
     "those of the transition from the mode and state before it, which files set but do not load so that "
     "their setters see what they leave"},
    {{"Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number",
      "Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select"},
     nullptr,
     "in generator mode the queue mode reaches its registers only when the mode leaves the generator: until "
     "then they keep what an earlier mode wrote"},
};

inline bool stateDecides(const std::string& name, const std::string& file) {
    for (const StateDecides& entry : kStateDecides) {
        if (entry.fileLine != nullptr) {
            std::string line = "\n";
            line += entry.fileLine;
            line += ';';
            if (file.find(line) == std::string::npos) continue;
        }
        for (const char* end : entry.registers) {
            const std::string tail = end;
            if (name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
                return true;
        }
    }
    return false;
}

}  // namespace korv::loadtest
