#pragma once

#include "generated/common/ParamRow.h"

// Line trigger, ExSync generation and shaft encoder: setters with more than one write, node access
// and limit updates. The plain ones are rows with a check and a register.
namespace korv::linescan {

using engine::ParameterEngine;
using engine::ParamRow;
using engine::SetValue;

void setLineTriggerMode(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setLineTriggerInSrc(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setShaftEncoderInSrc(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setLineTriggerDebouncing(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                              bool rethrow);
void setShaftEncoderOn(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setShaftEncoderMode(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setLinePeriode(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setLineExposure(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
// What a load checks of the exposure and the delay: the range the other rows' settings can leave to them.
void checkLineExposureInLoad(ParameterEngine& engine, const ParamRow& row, const SetValue& value);
void checkLineTriggerDelayInLoad(ParameterEngine& engine, const ParamRow& row, const SetValue& value);

// Validation of the delay against the period shadow.
void validateLineTriggerDelay(ParameterEngine& engine, const ParamRow& row, const SetValue& value);
// The ExSync and flash polarity registers take the inverse of the SDK level.
void applyInvertedLevel(ParameterEngine& engine, const ParamRow& row, const SetValue& value);

// Node maxima of the exposure and the delay; nothing they meet is passed on.
void updateLineExposureMax(ParameterEngine& engine);
void updateLineTriggerDelayMax(ParameterEngine& engine);

}  // namespace korv::linescan
