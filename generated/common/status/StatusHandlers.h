#pragma once

#include "generated/common/ParamRow.h"
#include "generated/common/status/StatusProfile.h"

// Getters of the board and camera status: every value is read from the design at the request.
// The plain register values need no handler (their rows read their register).
namespace korv::status {

using engine::ParameterEngine;
using engine::ParamRow;

void getAlternativeBoardDetection(ParameterEngine& engine, const ParamRow& row, void* out);
void getFillLevel(ParameterEngine& engine, const ParamRow& row, void* out);
void getCamStatusExtended(ParameterEngine& engine, const ParamRow& row, void* out);
void getCamStatus(ParameterEngine& engine, const ParamRow& row, void* out);

// Power over CoaXPress of one port (IndexedDoubleValue / IndexedValue) or a slice of ports
// (ValueArray of doubles / 32-bit integers).
void getSystemMonitorChannelCurrent(ParameterEngine& engine, const ParamRow& row, void* out);
void getSystemMonitorChannelCurrentArray(ParameterEngine& engine, const ParamRow& row, void* out);
void getSystemMonitorChannelVoltage(ParameterEngine& engine, const ParamRow& row, void* out);
void getSystemMonitorChannelVoltageArray(ParameterEngine& engine, const ParamRow& row, void* out);
void getSystemMonitorChannelState(ParameterEngine& engine, const ParamRow& row, void* out);
void getSystemMonitorChannelStateArray(ParameterEngine& engine, const ParamRow& row, void* out);

}  // namespace korv::status
