#pragma once

#include "generated/common/ParamRow.h"

// Trigger input (source, polarity, debounce, statistics) and output routing (camera trigger, camera
// control lines, outputs, front outputs, output statistics, trigger-output event) of the area
// trigger block. Handlers serving a family of parameters take the member from the row's id.
namespace korv::areatrigger {

using engine::ParameterEngine;
using engine::ParamRow;
using engine::SetValue;

// Setters that write the row's register: a value of the row's table as it is, a trigger input with
// the front inputs moved onto the design's numbers, and a pulse for "apply" (1), the one value of a
// clear parameter.
void setTableValue(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setInputSource(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setApplyPulse(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);

void setTriggerInDebounce(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setTriggerInStatsMinMaxFrequencyClear(ParameterEngine& engine, const ParamRow& row,
                                           const SetValue& value, bool rethrow);
void setTriggerCameraOutSelect(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                               bool rethrow);
void setTriggerCameraGpo(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setTriggerOutSelect(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);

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
