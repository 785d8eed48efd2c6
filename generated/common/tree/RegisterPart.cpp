/*
 * Lists the design's registers under a "Direct Register Access" root category, one parameter node
 * per catalogue index from 1 to count. Each node's id is the register id shifted by
 * kDirectRegisterIdBase. A register whose id or bit width cannot be represented is reported
 * through the optional log and left out. Widths above 32 bits get 64-bit unsigned nodes and the
 * rest 32-bit integer nodes, each ranging from 0 to 2^width - 1 with step 1.
 */
#include <string>

#include "base/TypedAccess.h"
#include "generated/common/tree/TreeBuilder.h"

namespace korv::engine {
namespace {

constexpr std::int32_t kExported = 1;
constexpr std::int32_t kRegisterMode = 1;
constexpr std::int32_t kAccessReadOnly = 1;
constexpr std::int32_t kAccessReadWrite = 7;

// Without a log callback the report is dropped and the register is still left out.
void report(const TreeBuildInputs& inputs, const std::string& text) {
    constexpr int kLogLevelDesign = 4;
    if (inputs.log) {
        inputs.log(kLogLevelDesign, text);
    }
}

void addRegister(const TreeBuildInputs& inputs, ParameterNode* root, std::int32_t index) {
    const RegisterCatalog& registers = *inputs.registers;
    const std::string name = registers.name(index);
    const std::int32_t registerId = registers.idByName(name);
    // An id below 1 means the design has no such register, as in the catalogue's "DRA_" names.
    const std::int64_t id = std::int64_t{registerId} + kDirectRegisterIdBase;
    if (registerId < 1 || id > INT32_MAX) {
        report(inputs,
               "register '" + name + "' has id " + std::to_string(registerId) + " out of range; not listed");
        return;
    }
    const std::int32_t width = registers.bitWidth(registerId);
    const auto maximum = registerMaximum(width);
    if (!maximum) {
        report(inputs,
               "register '" + name + "' has unsupported bit width " + std::to_string(width) + "; not listed");
        return;
    }
    // Example: register "Gain" of 12 bits gets the label "Gain (12)", the SDK name "DRA_Gain" and
    // the maximum 4095.
    const std::string label = name + " (" + std::to_string(width) + ")";
    const std::string sdkName = "DRA_" + name;
    const std::int32_t access = registers.writable(registerId) ? kAccessReadWrite : kAccessReadOnly;
    ParameterNode* node = nullptr;
    // For width 32 the maximum 4294967295 goes to addInteger as the 32-bit word -1, with the same
    // bits.
    if (width > 32) {
        node = inputs.tree->addUnsigned64(root, label.c_str(), sdkName.c_str(), 0, *maximum, 1, access,
                                          kRegisterMode, kExported, nullptr, static_cast<std::int32_t>(id),
                                          kTreePort);
    } else {
        node = inputs.tree->addInteger(root, label.c_str(), sdkName.c_str(), 0,
                                       static_cast<std::int32_t>(*maximum), 1, access, kRegisterMode,
                                       kExported, nullptr, static_cast<std::int32_t>(id), kTreePort);
    }
    if (node != nullptr) {
        inputs.enterNode(static_cast<std::int32_t>(id), node);
    }
}

}  // namespace

void buildRegisterPart(const TreeBuildInputs& inputs) {
    ParameterNode* root = inputs.tree->addCategory(kTreePort, nullptr, kRegisterRootName);
    // The root category is made before the catalogue is checked, so without a catalogue it stays
    // empty.
    if (root == nullptr || inputs.registers == nullptr) {
        return;
    }
    const std::int32_t count = inputs.registers->count();
    for (std::int32_t index = 1; index <= count; ++index) {
        addRegister(inputs, root, index);
    }
}

}  // namespace korv::engine
