#pragma once

// What an instance answers for each parameter its description tree shows: the result code and the
// value of a GET in the parameter's own type, whole tables included. Two readings compare equal
// exactly when every parameter answers the same, so an operation that must change nothing, or an
// instance that must look fresh, is checked against a reading taken before.

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "base/ParameterNode.h"
#include "base/TypedAccess.h"
#include "tests/support/AppletLibrary.h"

namespace korv::testing {

// A parameter of the tree that the catalogue lists, with the type that reads it.
struct DescribedParameter {
    int id = 0;
    std::string name;
    int type = typed::kTypeInt32;
    std::uint32_t elements = 0;  // entries of a table, read whole
};

struct ParameterAnswer {
    int result = 0;
    std::string value;  // the bytes the GET wrote

    bool operator==(const ParameterAnswer&) const = default;
};

using ParameterAnswers = std::vector<ParameterAnswer>;

namespace detail {

inline void collectLeaves(const ParameterNode* node, std::vector<const ParameterNode*>& leaves) {
    if (node == nullptr) return;
    if (node->kind != ParameterKind::Category) {
        leaves.push_back(node);
        return;
    }
    for (std::int32_t i = 0; i < node->data.category.childCount; ++i)
        collectLeaves(node->data.category.children[i], leaves);
}

// The type that reads a node of this kind; 0 for kinds typed access does not read.
inline int readingType(const ParameterNode& node) {
    switch (node.kind) {
        case ParameterKind::Integer:
        case ParameterKind::SignedInteger:
        case ParameterKind::Enumeration:
            return typed::kTypeInt32;
        case ParameterKind::Unsigned64:
            return typed::kTypeUInt64;
        case ParameterKind::Float:
            return typed::kTypeDouble;
        case ParameterKind::String:
            return typed::kTypeText;
        case ParameterKind::IntegerArray:
        case ParameterKind::IntegerArrayVariant:
            return typed::kTypeValueArray;
        default:
            return 0;
    }
}

}  // namespace detail

// Builds the instance's tree (a tree built early changes nothing the instance answers).
inline std::vector<DescribedParameter> describedParameters(const AppletExports& api, Cell cell) {
    std::set<int> catalogued;
    for (int i = 0, count = api.getNrOfParameter(cell); i < count; ++i)
        catalogued.insert(api.getParameterId(cell, i));
    std::vector<const ParameterNode*> leaves;
    for (auto* root = static_cast<const ParameterNode*>(api.getParameterInfo(cell, 0)); root != nullptr;
         root = root->nextRoot) {
        detail::collectLeaves(root, leaves);
    }
    std::vector<DescribedParameter> parameters;
    std::set<int> seen;
    for (const ParameterNode* node : leaves) {
        const int type = detail::readingType(*node);
        if (type == 0 || catalogued.count(node->id) == 0 || !seen.insert(node->id).second) continue;
        const bool table = type == typed::kTypeValueArray;
        parameters.push_back(DescribedParameter{
            .id = node->id,
            .name = node->sdkName,
            .type = type,
            .elements = table ? static_cast<std::uint32_t>(node->data.integerArray.elementCount) : 0u});
    }
    return parameters;
}

inline ParameterAnswer readAnswer(const AppletExports& api, Cell cell, const DescribedParameter& parameter) {
    // Getters are not told the size: room for any text of the design, and for any scalar.
    static thread_local std::vector<char> buffer(1 << 16);
    ParameterAnswer answer;
    if (parameter.type == typed::kTypeValueArray) {
        std::vector<std::uint32_t> entries(parameter.elements);
        typed::ValueArray array{.elementType = 2,
                                .firstIndex = 0,
                                .count = parameter.elements,
                                .reserved = 0,
                                .data = entries.data()};
        answer.result = api.getParameterWithType(cell, parameter.id, &array, 0, parameter.type);
        answer.value.assign(reinterpret_cast<const char*>(entries.data()),
                            entries.size() * sizeof entries[0]);
        return answer;
    }
    std::memset(buffer.data(), 0, 16);
    answer.result = api.getParameterWithType(cell, parameter.id, buffer.data(), 0, parameter.type);
    buffer.back() = '\0';
    if (parameter.type == typed::kTypeText) {
        answer.value = buffer.data();
    } else {
        answer.value.assign(buffer.data(), parameter.type == typed::kTypeInt32 ? 4 : 8);
    }
    return answer;
}

inline ParameterAnswers readAnswers(const AppletExports& api, Cell cell,
                                    const std::vector<DescribedParameter>& parameters) {
    ParameterAnswers answers;
    answers.reserve(parameters.size());
    for (const DescribedParameter& parameter : parameters)
        answers.push_back(readAnswer(api, cell, parameter));
    return answers;
}

// The names of the parameters whose answers differ between two readings of the same list.
inline std::vector<std::string> changedParameters(const std::vector<DescribedParameter>& parameters,
                                                  const ParameterAnswers& before,
                                                  const ParameterAnswers& after) {
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < parameters.size() && i < before.size() && i < after.size(); ++i) {
        if (!(before[i] == after[i])) changed.push_back(parameters[i].name);
    }
    return changed;
}

}  // namespace korv::testing
