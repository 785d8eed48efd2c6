/*
 * Supplies the status settings for the one-port designs: a StatusProfile of the kind the status
 * getters read through the engine's profile, and the list of registers those getters read by key.
 * Both refer to the file's own arrays; those have static storage, so the spans inside stay valid
 * for the whole run.
 */
#include "generated/common/status/SingleCameraStatus.h"

namespace korv::status {

namespace {

using engine::Reg;

// readFillLevel reads the first entry straight into its output and compares the rest against it.
// An empty list makes it throw kErrNotAvailable.
constexpr Reg kFillLevelBanks[] = {
    Reg::BufferDRAMDRAMA0FillLevel,
    Reg::BufferDRAMDRAMA1FillLevel,
    Reg::BufferDRAMDRAMA2FillLevel,
    Reg::BufferDRAMDRAMA3FillLevel,
};

constexpr Reg kStatusHandlerRegisters[] = {
    Reg::OverflowOverflowOccurred,  Reg::BufferDRAMDRAMA0FillLevel, Reg::BufferDRAMDRAMA1FillLevel,
    Reg::BufferDRAMDRAMA2FillLevel, Reg::BufferDRAMDRAMA3FillLevel, Reg::BoardStatusAlternativeBoardDetection,
};

}  // namespace

const engine::StatusProfile singleCameraStatusProfile{
    .overflow = Reg::OverflowOverflowOccurred,
    .fillLevelBanks = kFillLevelBanks,
    .boardDetection = Reg::BoardStatusAlternativeBoardDetection,
    .cameraPorts = 1,
    .poCxpCurrentFormat = "Device1_Process0_BoardStatus_PoCXPCurrentPort_%u",
    .poCxpVoltageFormat = "Device1_Process0_BoardStatus_PoCXPVoltagePort_%u",
    .poCxpStateFormat = "Device1_Process0_BoardStatus_PoCXPStatePort_%u",
};

// The span only refers to the array; it does not copy it.
const std::span<const engine::Reg> singleCameraStatusRegisters = kStatusHandlerRegisters;

}  // namespace korv::status
