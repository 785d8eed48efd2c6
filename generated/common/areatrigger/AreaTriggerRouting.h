#pragma once

#include "generated/common/ParamRow.h"

// Trigger input (source, polarity, debounce, statistics) and output routing (camera trigger, camera
// control lines, outputs, front outputs, output statistics, trigger-output event) of the area
// trigger block. Handlers serving a family of parameters take the member from the row's id.
namespace korv::areatrigger {

using engine::ParameterEngine;
using engine::ParamRow;
using engine::SetValue;

void setTriggerInDebounce(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setTriggerInSrc(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setTriggerInPolarity(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setTriggerInStatsSource(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                             bool rethrow);
void setTriggerInStatsPolarity(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                               bool rethrow);
void setTriggerInStatsPulseCountClear(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                                      bool rethrow);
void setTriggerInStatsMinMaxFrequencyClear(ParameterEngine& engine, const ParamRow& row,
                                           const SetValue& value, bool rethrow);
void setTriggerCameraOutSelect(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                               bool rethrow);
void setTriggerCameraGpo(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setTriggerOutSelect(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setTriggerOutStatsSource(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                              bool rethrow);
void setTriggerOutStatsPulseCountClear(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                                       bool rethrow);
void setTriggerOutputEventSelect(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                                 bool rethrow);

void getTriggerInDebounce(ParameterEngine& engine, const ParamRow& row, void* out);
void getGpi(ParameterEngine& engine, const ParamRow& row, void* out);
void getFrontGpi(ParameterEngine& engine, const ParamRow& row, void* out);
void getTriggerInStatsPulseCount(ParameterEngine& engine, const ParamRow& row, void* out);
void getTriggerInStatsFrequency(ParameterEngine& engine, const ParamRow& row, void* out);
void getTriggerInStatsMinFrequency(ParameterEngine& engine, const ParamRow& row, void* out);
void getTriggerInStatsMaxFrequency(ParameterEngine& engine, const ParamRow& row, void* out);
void getTriggerOutStatsPulseCount(ParameterEngine& engine, const ParamRow& row, void* out);
void getTriggerOutSelect(ParameterEngine& engine, const ParamRow& row, void* out);

}  // namespace korv::areatrigger
