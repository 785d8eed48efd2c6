#pragma once

#include <cstdint>

#include "generated/common/ParamRow.h"

// Image trigger, flash and software trigger: the setters beyond one write, and the image-trigger
// registers that the geometry setters write as well.
namespace korv::linescan {

using engine::ParameterEngine;
using engine::ParamRow;
using engine::SetValue;

void setImgTriggerMode(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setImgTriggerAsyncHeight(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                              bool rethrow);
void setImgTriggerInSrc(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);

// Writes the image-trigger offset and length and the image height for a y offset, a height and an
// image trigger mode, after the buffer geometry: the offset cleared, the length, the offset, the
// height. A mode outside the table, or a value the registers cannot hold (a y offset above 0x7FFFFF,
// a height of 0 or above 0x7FFFFF, an asynchronous height of 0 or above 0x1000000), is -6000 before
// anything is written; a failed write is thrown and the later ones are not made. Callers keep their
// setter contract around it.
void writeImageTriggerRegisters(ParameterEngine& engine, int32_t yOffset, int32_t height, int32_t mode);

}  // namespace korv::linescan
