/*
 * Implements the status getters, each reading the design on every call. The registers, bank list,
 * port count and register name formats come from the StatusProfile in the engine's profile. This
 * file's own failures are thrown int codes: kErrNotAvailable for a missing profile, an empty bank
 * list or an unexpected detection value, and kErrNotExisting for ports or slices outside
 * cameraPorts. The fill-level getter and both camera-status getters share readOverflow and
 * readFillLevel, so a set overflow bit reports a fill of 100.
 */
#include "generated/common/status/StatusHandlers.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "base/TypedAccess.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/ParameterEngine.h"

namespace korv::status {

namespace {

using engine::Direction;
using engine::kErrNotAvailable;
using engine::kErrNotExisting;

constexpr uint32_t kFullBuffer = 100;  // percent, reported while the buffer has overflowed
constexpr int32_t kCameraDetected = 1;
constexpr uint32_t kPercentPerFillClass = 25;  // the fill class counts quarters of the buffer
constexpr uint32_t kHighestFillClass = 3;

// Every getter goes through here. An applet without a status profile makes each getter throw
// before any register is read.
const engine::StatusProfile& statusProfile(ParameterEngine& engine) {
    const engine::StatusProfile* profile = engine.profile().status;
    if (!profile) throw kErrNotAvailable;
    return *profile;
}

// Only bit 0 of the overflow register carries the flag.
uint32_t readOverflow(ParameterEngine& engine) {
    int32_t overflow = 0;
    engine.readRegister(statusProfile(engine).overflow, &overflow, engine::kTypeInt32);
    return static_cast<uint32_t>(overflow) & 1u;
}

// The fullest bank, or 100 after an overflow. `cell` keeps the maximum of the banks read before a
// failed read.
void readFillLevel(ParameterEngine& engine, void* cell) {
    if (readOverflow(engine) == 1) {
        std::memcpy(cell, &kFullBuffer, sizeof kFullBuffer);
        return;
    }
    const std::span<const engine::Reg> banks = statusProfile(engine).fillLevelBanks;
    if (banks.empty()) throw kErrNotAvailable;
    // The first bank seeds the maximum. With banks reading 10, 40, 30 and 20, the cell ends at 40.
    engine.readRegister(banks.front(), cell, engine::kTypeInt32);
    for (const engine::Reg bank : banks.subspan(1)) {
        uint32_t level = 0;
        engine.readRegister(bank, &level, engine::kTypeInt32);
        uint32_t highest = 0;
        // The cell is untyped caller memory, so it is copied out and back rather than cast.
        std::memcpy(&highest, cell, sizeof highest);
        if (level > highest) std::memcpy(cell, &level, sizeof level);
    }
}

// Bit 0 camera detected, bit 5 overflow, bits 6 and 7 the fill class in quarters of the buffer.
int32_t extendedStatus(ParameterEngine& engine) {
    uint32_t fill = 0;
    readFillLevel(engine, &fill);
    const uint32_t overflow = readOverflow(engine);
    // A fill of 60 gives 60 / 25 = 2. A fill of 100 gives 4, which is capped to 3, so the class
    // fits in two bits.
    const uint32_t fillClass = std::min(fill / kPercentPerFillClass, kHighestFillClass);
    // Doubling the class leaves bit 0 free for the overflow flag, and the shift by 5 moves
    // overflow to bit 5 and the class to bits 6 and 7. For a fill of 60 without overflow: (4 | 0)
    // << 5 = 128, then | 1 = 129.
    return static_cast<int32_t>((((2 * fillClass) | overflow) << 5) | kCameraDetected);
}

void storeInt(void* out, int32_t value) {
    std::memcpy(out, &value, sizeof value);
}

// One power-over-CoaXPress quantity of a port.
enum class PoCxp { Current, Voltage, State };

const char* formatOf(const engine::StatusProfile& profile, PoCxp quantity) {
    switch (quantity) {
        case PoCxp::Current:
            return profile.poCxpCurrentFormat;
        case PoCxp::Voltage:
            return profile.poCxpVoltageFormat;
        case PoCxp::State:
            return profile.poCxpStateFormat;
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

// Reads one real quantity of one port. A current read as 1500 is answered as 1.5.
double readPortReal(ParameterEngine& engine, PoCxp quantity, uint32_t port) {
    double value = 0.0;
    engine.accessBuiltName(Direction::Read, &value, engine::kTypeDouble,
                           formatOf(statusProfile(engine), quantity), port);
    // The design reports the current in milliamperes.
    return quantity == PoCxp::Current ? value / 1000.0 : value;
}

int32_t readPortState(ParameterEngine& engine, uint32_t port) {
    int32_t value = 0;
    engine.accessBuiltName(Direction::Read, &value, engine::kTypeInt32,
                           formatOf(statusProfile(engine), PoCxp::State), port);
    return value;
}

void checkPort(ParameterEngine& engine, uint32_t port) {
    // Ports count from 0, so with one camera port only index 0 passes.
    if (port >= statusProfile(engine).cameraPorts) throw kErrNotExisting;
}

void getPortReal(ParameterEngine& engine, void* out, PoCxp quantity) {
    engine::IndexedDoubleValue record{};
    // Only the index field is taken from the caller's record, read at its offset.
    std::memcpy(&record.index, static_cast<const char*>(out) + offsetof(engine::IndexedDoubleValue, index),
                sizeof record.index);
    checkPort(engine, record.index);
    const double value = readPortReal(engine, quantity, record.index);
    std::memcpy(out, &value, sizeof value);
}

// A slice of ports; its element type must be the one the quantity is stored as.
engine::ValueArray checkedPortSlice(ParameterEngine& engine, const void* out, bool real) {
    engine::ValueArray slice{};
    std::memcpy(&slice, out, sizeof slice);
    const uint32_t ports = statusProfile(engine).cameraPorts;
    // Checked without computing firstIndex + count, which could wrap; count <= ports is tested
    // first, so ports - count cannot underflow. With one port, {first 0, count 1} passes, while
    // {0, 2} and {1, 0} throw.
    if (slice.firstIndex >= ports || slice.count > ports || slice.firstIndex > ports - slice.count) {
        throw kErrNotExisting;
    }
    // An empty slice skips the type and data checks, and the callers' loops then read nothing.
    if (slice.count == 0) return slice;
    const bool typeFits = real ? slice.elementType == static_cast<uint32_t>(engine::kTypeDouble)
                               : slice.elementType == static_cast<uint32_t>(engine::kTypeInt32Alt) ||
                                     slice.elementType == static_cast<uint32_t>(engine::kTypeInt32);
    if (!typeFits || !slice.data) throw kErrNotExisting;
    return slice;
}

void getPortRealArray(ParameterEngine& engine, void* out, PoCxp quantity) {
    const engine::ValueArray slice = checkedPortSlice(engine, out, true);
    for (uint32_t i = 0; i < slice.count; ++i) {
        const double value = readPortReal(engine, quantity, slice.firstIndex + i);
        // Results are packed from the start of data, at index i, not at firstIndex + i.
        std::memcpy(static_cast<double*>(slice.data) + i, &value, sizeof value);
    }
}

}  // namespace

void getAlternativeBoardDetection(ParameterEngine& engine, const ParamRow&, void* out) {
    int32_t detection = 0;
    engine.readRegister(statusProfile(engine).boardDetection, &detection, engine::kTypeInt32);
    // The output holds 0 before the check, so it reads 0 both for a register value of 1 and when
    // an unexpected value throws.
    storeInt(out, 0);
    // The register is active low.
    if (detection == 0) {
        storeInt(out, 1);
    } else if (detection != 1) {
        throw kErrNotAvailable;
    }
}

void getFillLevel(ParameterEngine& engine, const ParamRow&, void* out) {
    readFillLevel(engine, out);
}

void getCamStatusExtended(ParameterEngine& engine, const ParamRow&, void* out) {
    storeInt(out, extendedStatus(engine));
}

void getCamStatus(ParameterEngine& engine, const ParamRow&, void* out) {
    // Bit 0 of the extended value is always kCameraDetected, so this answers 1 whenever the reads
    // succeed.
    storeInt(out, extendedStatus(engine) & 1);
}

void getSystemMonitorChannelCurrent(ParameterEngine& engine, const ParamRow&, void* out) {
    getPortReal(engine, out, PoCxp::Current);
}

void getSystemMonitorChannelCurrentArray(ParameterEngine& engine, const ParamRow&, void* out) {
    getPortRealArray(engine, out, PoCxp::Current);
}

void getSystemMonitorChannelVoltage(ParameterEngine& engine, const ParamRow&, void* out) {
    getPortReal(engine, out, PoCxp::Voltage);
}

void getSystemMonitorChannelVoltageArray(ParameterEngine& engine, const ParamRow&, void* out) {
    getPortRealArray(engine, out, PoCxp::Voltage);
}

void getSystemMonitorChannelState(ParameterEngine& engine, const ParamRow&, void* out) {
    engine::IndexedValue record{};
    // The whole IndexedValue is copied in and written back, so its fields other than value pass
    // through unchanged.
    std::memcpy(&record, out, sizeof record);
    checkPort(engine, record.index);
    record.value = static_cast<uint32_t>(readPortState(engine, record.index));
    std::memcpy(out, &record, sizeof record);
}

void getSystemMonitorChannelStateArray(ParameterEngine& engine, const ParamRow&, void* out) {
    // false selects the 32-bit integer type check.
    const engine::ValueArray slice = checkedPortSlice(engine, out, false);
    for (uint32_t i = 0; i < slice.count; ++i) {
        const int32_t value = readPortState(engine, slice.firstIndex + i);
        std::memcpy(static_cast<int32_t*>(slice.data) + i, &value, sizeof value);
    }
}

}  // namespace korv::status
