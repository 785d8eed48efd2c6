#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "generated/common/ParamRow.h"
#include "generated/common/lut/LutCurve.h"
#include "generated/common/lut/LutProfile.h"

// Handlers of the lookup tables (processing curve, user file, entries and slices) for the applet
// whose profile names a LutProfile. Tables hold 2^inBits unsigned entries of at most 2^outBits - 1.
namespace korv::lut {

using engine::ParameterEngine;
using engine::ParamRow;
using engine::SetValue;

inline constexpr int32_t kLutTypeCustom = 0;      // LUT_TYPE_CUSTOM
inline constexpr int32_t kLutTypeProcessing = 3;  // LUT_TYPE_PROCESSING

// The applet's copy of what it last wrote to each table, in the order of the profile's channels. A
// table that holds the processing curve (or zeros) unchanged shares the process's block of it.
struct LutState {
    struct Table {
        SharedTable entries;
        // Made by this instance. It is changed in place only while nothing else shares it: a saved
        // state and a load's held write share it as they are, and a change copies it first.
        bool own = false;
    };
    std::vector<Table> tables;
};

const engine::LutProfile& lutProfile(ParameterEngine& engine);
uint32_t lutEntryCount(const engine::LutProfile& profile);
uint32_t lutMaximum(const engine::LutProfile& profile);
// One table to change: a shared block is copied first, so that no other holder sees the change.
std::span<uint32_t> lutTable(ParameterEngine& engine, size_t channel);
// One table to read.
std::span<const uint32_t> lutTableView(ParameterEngine& engine, size_t channel);
// The profile channel whose value parameter is the row; kErrNotAvailable when none is.
size_t channelOfRow(ParameterEngine& engine, const ParamRow& row);
// Writes the applet's copy of one table to its register as a slice of 32-bit entries.
void writeWholeTable(ParameterEngine& engine, size_t channel);

// Computes the processing curve into every table and writes them, while FG_LUT_TYPE is processing.
void applyLutGamma(ParameterEngine& engine);
// Loads the tables from a lookup-table file and writes them, while FG_LUT_TYPE is custom and the path
// is not empty.
void loadLutFile(ParameterEngine& engine, const std::string& path);
// Writes the applet's copy of the tables to a lookup-table file; an empty path does nothing.
void saveLutFile(ParameterEngine& engine, const std::string& path);

void setLutType(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
// FG_LUT_ENABLE: writes the switch register and applies the access rule of the processing nodes. The
// tables and the curve stay as they are.
void setLutEnable(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void applyProcessing(ParameterEngine& engine, const ParamRow& row, const SetValue& value);
void applyLutCustomFile(ParameterEngine& engine, const ParamRow& row, const SetValue& value);
void applyLutSaveFile(ParameterEngine& engine, const ParamRow& row, const SetValue& value);

// One entry (IndexedValue) and a slice (ValueArray) of the table the row names.
void setLutValue(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void setLutValueArray(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
void getLutValue(ParameterEngine& engine, const ParamRow& row, void* out);
void getLutValueArray(ParameterEngine& engine, const ParamRow& row, void* out);

void getLutInBits(ParameterEngine& engine, const ParamRow& row, void* out);
void getLutOutBits(ParameterEngine& engine, const ParamRow& row, void* out);

}  // namespace korv::lut
