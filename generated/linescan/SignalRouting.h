#pragma once

#include <cstdint>

#include "generated/common/ParamRow.h"

// Output signal routing (camera trigger, GPO 0 to 7, front GPO 0 and 1), signal analysers, custom
// signal events and the legacy digital output. Each routed output has a source and a polarity
// parameter that together select one design signal and an inversion.
namespace korv::linescan {

using engine::ParameterEngine;
using engine::ParamRow;
using engine::SetValue;

// The design's multiplexer input and inversion of a signal code; -2031 for a code it has no input for.
struct SignalSelect {
    uint32_t select;
    uint32_t invert;
};
SignalSelect signalSourceSelect(int32_t source, int32_t polarity);

// One setter and one getter for every source and every polarity; the output follows from the row's id.
void setRoutedSource(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setRoutedPolarity(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void getRoutedSource(ParameterEngine& engine, const ParamRow& row, void* out);
void getRoutedPolarity(ParameterEngine& engine, const ParamRow& row, void* out);

void setDigioOutput(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void getDigioOutput(ParameterEngine& engine, const ParamRow& row, void* out);
void setSignalAnalyzerClear(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                            bool rethrow);
void getPulseCountDifference(ParameterEngine& engine, const ParamRow& row, void* out);

}  // namespace korv::linescan
