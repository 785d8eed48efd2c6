#pragma once

#include <cstdint>
#include <span>

#include "generated/common/ParamRow.h"

// The area-trigger mode machine: the setters of the area trigger mode and the trigger state, the
// register steps of each change, and the access of the trigger parameters' tree nodes per mode.
namespace korv::areatrigger {

using engine::ParameterEngine;
using engine::ParamRow;
using engine::SetValue;

void setAreaTriggerMode(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setTriggerState(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);

// Makes the steps of a change of mode or state, then sets the access of the trigger nodes for the
// new mode. Throws the code of a failed write or generator operation; later steps are not made.
void applyTriggerTransition(ParameterEngine& engine, int32_t oldMode, int32_t oldState, int32_t newMode,
                            int32_t newState);

// Access 7 on every trigger node; the second form then shows the software trigger read only.
void enableTriggerParameters(ParameterEngine& engine);
void enableTriggerParametersNoSoftwareTrigger(ParameterEngine& engine);

// The SDK ids of the trigger nodes whose access follows the mode, in the order they are set.
std::span<const int32_t> triggerNodeIds();

}  // namespace korv::areatrigger
