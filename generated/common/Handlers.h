#pragma once

#include "generated/common/ParamRow.h"

// Handlers shared by every applet's tables.
namespace korv::engine {

// Forwards the value to the runtime library under the row's own id (DMA index 0, value type 2).
void applyRuntimeForward(ParameterEngine& engine, const ParamRow& row, const SetValue& value);

// Reads a 32-bit value from the runtime library under the row's own id (DMA index 0, value type 2).
void getRuntimeInt32(ParameterEngine& engine, const ParamRow& row, void* out);

// Image selector: the position stays below the period; both compare unsigned.
// The period and the position of the image selector, each checked against the other's setting.
void validateImgSelectPeriod(ParameterEngine& engine, const ParamRow& row, const SetValue& value);
void validateImgSelect(ParameterEngine& engine, const ParamRow& row, const SetValue& value);
// What a load checks of the selected image and its period standing as their shadows.
bool imageSelectionHoldsInLoad(ParameterEngine& engine);

// Copies the applet's fixed name followed by ".hap" into the caller's buffer.
void getHapFile(ParameterEngine& engine, const ParamRow& row, void* out);

}  // namespace korv::engine
