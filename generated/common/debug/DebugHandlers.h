#pragma once

#include "generated/common/ParamRow.h"
#include "generated/common/debug/DebugProfile.h"

// Handlers of the image-injection debug modules that the design read-out found. FG_DEBUGSOURCE
// selects a module; the other handlers reach its registers by names built at each access.
namespace korv::debug {

using engine::ParameterEngine;
using engine::ParamRow;
using engine::SetValue;

void setDebugSource(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void applyDebugInEnable(ParameterEngine& engine, const ParamRow& row, const SetValue& value);
void applyDebugOutEnable(ParameterEngine& engine, const ParamRow& row, const SetValue& value);
void applyDebugFile(ParameterEngine& engine, const ParamRow& row, const SetValue& value);
// A load's check of a debug-file name alone: the design's text holds no longer one.
void checkDebugFileAlone(ParameterEngine& engine, const ParamRow& row, const SetValue& value);
void applyDebugInsert(ParameterEngine& engine, const ParamRow& row, const SetValue& value);
void validateDebugWritePixel(ParameterEngine& engine, const ParamRow& row, const SetValue& value);
void applyDebugWritePixel(ParameterEngine& engine, const ParamRow& row, const SetValue& value);
void applyDebugWriteFlag(ParameterEngine& engine, const ParamRow& row, const SetValue& value);
void applyDebugSaveConfig(ParameterEngine& engine, const ParamRow& row, const SetValue& value);

void getDebugSourceName(ParameterEngine& engine, const ParamRow& row, void* out);
void getDebugInEnable(ParameterEngine& engine, const ParamRow& row, void* out);
void getDebugOutEnable(ParameterEngine& engine, const ParamRow& row, void* out);
void getDebugFile(ParameterEngine& engine, const ParamRow& row, void* out);
void getDebugOutXPos(ParameterEngine& engine, const ParamRow& row, void* out);
void getDebugOutYPos(ParameterEngine& engine, const ParamRow& row, void* out);
void getDebugOutPixel(ParameterEngine& engine, const ParamRow& row, void* out);
void getDebugReady(ParameterEngine& engine, const ParamRow& row, void* out);

// Sets the maximum of the FG_DEBUGOUTPIXEL tree node from the selected module; failures leave it.
void updateDebugOutPixelMax(ParameterEngine& engine);

}  // namespace korv::debug
