#pragma once

#include "generated/common/ParamRow.h"

// Handlers of the output format: the design input that FG_FORMAT selects, the bit alignment and the
// custom right shift, which together give the dynamic shift of the output. A change of alignment or
// custom shift re-runs the whole format sequence.
namespace korv::geometry {

// What a load checks of the output format, the bit alignment and the custom shift standing as their
// shadows: a custom shift the format has room for.
bool outputFormatHoldsInLoad(engine::ParameterEngine& engine);
void setFormat(engine::ParameterEngine& engine, const engine::ParamRow& row, const engine::SetValue& value,
               bool rethrow);
void setBitAlignment(engine::ParameterEngine& engine, const engine::ParamRow& row,
                     const engine::SetValue& value, bool rethrow);
void setCustomBitShiftRight(engine::ParameterEngine& engine, const engine::ParamRow& row,
                            const engine::SetValue& value, bool rethrow);
// The shift a load takes: any that the widest format of the applet has room for.
void checkCustomBitShiftRightInLoad(engine::ParameterEngine& engine, const engine::ParamRow& row,
                                    const engine::SetValue& value);

// Maximum of the FG_CUSTOM_BIT_SHIFT_RIGHT node: bits of the current format minus 1; failures keep it.
void updateCustomBitShiftRightMax(engine::ParameterEngine& engine);

}  // namespace korv::geometry
