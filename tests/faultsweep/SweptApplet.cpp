/*
 * Builds, from a started instance's parameter tree and catalogue, the list of parameters a sweep
 * can set and the values to try, and moves typed values in and out of the applet's typed set and
 * get calls. settableParameters walks the leaves of every root, keeps each catalogued id once when
 * its kind maps to a typed value, reads its current value with getValue and asks candidatesFor for
 * values near it and at its limits. setValue and getValue pick the cell the typed call expects
 * from the value's type; describe renders a value for reports.
 */
#include "tests/faultsweep/SweptApplet.h"

#include <cstring>
#include <memory>
#include <set>
#include <sstream>

#include "base/ParameterNode.h"

namespace korv::faultsweep {

namespace {

using typed::IndexedValue;

// Capacity of the shared text buffer in getValue; one more byte is allocated for a forced
// terminator.
constexpr std::size_t kTextCapacity = 1 << 16;

// Depth-first: a node that is not a category is a leaf and is taken as is, while a category's
// children are visited in order, so leaves keep tree order; a null node adds nothing.
void collectLeaves(const ParameterNode* node, std::vector<const ParameterNode*>& leaves) {
    if (node == nullptr) return;
    if (node->kind != ParameterKind::Category) {
        leaves.push_back(node);
        return;
    }
    const CategoryData& category = node->data.category;
    for (std::int32_t i = 0; i < category.childCount; ++i) collectLeaves(category.children[i], leaves);
}

// Roots are chained through nextRoot from the one getParameterInfo(cell, 0) returns; the leaves of
// all roots land in one list, and repeated ids are not dropped here but in settableParameters.
std::vector<const ParameterNode*> treeLeaves(const AppletExports& api, Cell cell) {
    std::vector<const ParameterNode*> leaves;
    for (const ParameterNode* root = static_cast<const ParameterNode*>(api.getParameterInfo(cell, 0));
         root != nullptr; root = root->nextRoot) {
        collectLeaves(root, leaves);
    }
    return leaves;
}

// Catalogue ids by index 0 to count-1; a count of zero or less gives an empty set.
std::set<int> catalogueIds(const AppletExports& api, Cell cell) {
    std::set<int> ids;
    const int count = api.getNrOfParameter(cell);
    for (int i = 0; i < count; ++i) ids.insert(api.getParameterId(cell, i));
    return ids;
}

// The typed value that reads or writes a node of this kind; false for kinds the sweep does not use.
bool zeroValueOf(const ParameterNode& node, TypedValue& value) {
    switch (node.kind) {
        case ParameterKind::Integer:
        case ParameterKind::SignedInteger:
        case ParameterKind::Enumeration:
            value.type = kTypeInt32;
            return true;
        case ParameterKind::Unsigned64:
            value.type = kTypeUInt64;
            return true;
        case ParameterKind::Float:
            value.type = kTypeDouble;
            return true;
        case ParameterKind::String:
            value.type = kTypeText;
            return true;
        case ParameterKind::IntegerArray:
        case ParameterKind::IntegerArrayVariant:
            value.type = kTypeIndexedValue;
            return true;
        // Categories and any other kind end here, and settableParameters skips them.
        default:
            return false;
    }
}

// A candidate is kept only inside [min, max], unlike the current value and not already listed; it
// copies current so type and index stay. With current 5, step 1, min 0, max 5: 6 is out of range,
// 4 and 0 are added, 5 equals current.
void addInteger(std::vector<TypedValue>& out, const TypedValue& current, std::int64_t candidate,
                std::int64_t min, std::int64_t max) {
    if (candidate < min || candidate > max || candidate == current.integer) return;
    for (const TypedValue& known : out) {
        if (known.integer == candidate) return;
    }
    TypedValue value = current;
    value.integer = candidate;
    out.push_back(value);
}

void addReal(std::vector<TypedValue>& out, const TypedValue& current, double candidate, double min,
             double max) {
    // The negated test also rejects a NaN candidate or NaN limits.
    if (!(candidate >= min && candidate <= max) || candidate == current.real) return;
    for (const TypedValue& known : out) {
        if (known.real == candidate) return;
    }
    TypedValue value = current;
    value.real = candidate;
    out.push_back(value);
}

// Candidates near the current value and at the description's limits, each kept by addInteger or
// addReal, then the current value itself.
std::vector<TypedValue> candidatesFor(const ParameterNode& node, const TypedValue& current,
                                      const std::string& folder) {
    std::vector<TypedValue> out;
    switch (node.kind) {
        case ParameterKind::Enumeration: {
            const EnumerationData& entries = node.data.enumeration;
            for (std::int32_t i = 0; i < entries.entryCount; ++i)
                addInteger(out, current, entries.entryValues[i], INT32_MIN, INT32_MAX);
            break;
        }
        case ParameterKind::Integer:
        case ParameterKind::SignedInteger: {
            const IntegerData& limits = node.data.integer;
            const bool isUnsigned = node.kind == ParameterKind::Integer;
            // For the unsigned kind the limits are read as 32-bit unsigned, so a stored -1 becomes
            // 4294967295 rather than a negative bound.
            const std::int64_t min = isUnsigned ? static_cast<std::uint32_t>(limits.min) : limits.min;
            const std::int64_t max = isUnsigned ? static_cast<std::uint32_t>(limits.max) : limits.max;
            // An increment of zero or less falls back to a step of 1.
            const std::int64_t step = limits.inc > 0 ? limits.inc : 1;
            for (std::int64_t candidate : {current.integer + step, current.integer - step, min, max})
                addInteger(out, current, candidate, min, max);
            break;
        }
        case ParameterKind::Unsigned64: {
            const Unsigned64Data& limits = node.data.unsigned64;
            // A maximum above INT64_MAX is clamped so the conversion to the signed candidate type
            // stays positive.
            const auto max = static_cast<std::int64_t>(limits.max > INT64_MAX ? INT64_MAX : limits.max);
            for (std::int64_t candidate : {current.integer + 1, static_cast<std::int64_t>(limits.min), max})
                addInteger(out, current, candidate, static_cast<std::int64_t>(limits.min), max);
            break;
        }
        case ParameterKind::Float: {
            const FloatData& limits = node.data.floating;
            for (double candidate : {current.real + 1.0, current.real / 2.0, (limits.min + limits.max) / 2.0,
                                     limits.min, limits.max})
                addReal(out, current, candidate, limits.min, limits.max);
            break;
        }
        case ParameterKind::String: {
            TypedValue value = current;
            // One path per text parameter, under the folder and named after the parameter; the
            // current text is not appended afterwards.
            value.text = folder + node.sdkName + ".txt";
            out.push_back(value);
            break;
        }
        case ParameterKind::IntegerArray:
        case ParameterKind::IntegerArrayVariant: {
            const IntegerArrayData& limits = node.data.integerArray;
            // The candidates keep current's index, so only that element of the array is written.
            for (std::int64_t candidate : {current.integer + 1, static_cast<std::int64_t>(limits.min),
                                           static_cast<std::int64_t>(limits.max)})
                addInteger(out, current, candidate, limits.min, limits.max);
            break;
        }
        default:
            break;
    }
    // The current value last: a setter also runs in full for the value it holds (an apply entry has
    // no other value).
    if (node.kind != ParameterKind::String) out.push_back(current);
    return out;
}

}  // namespace

std::string describe(const TypedValue& value) {
    std::ostringstream text;
    switch (value.type) {
        case kTypeDouble:
            text << value.real;
            break;
        case kTypeText:
            text << '"' << value.text << '"';
            break;
        case kTypeIndexedValue:
            // Indexed values read as [index]=value.
            text << "[" << value.index << "]=" << value.integer;
            break;
        default:
            text << value.integer;
            break;
    }
    return text.str();
}

int setValue(const AppletExports& api, Cell cell, int id, const TypedValue& value) {
    switch (value.type) {
        case kTypeUInt64: {
            // The signed integer is reinterpreted as the 64-bit unsigned cell the call reads.
            auto cellValue = static_cast<std::uint64_t>(value.integer);
            return api.setParameterWithType(cell, id, &cellValue, 0, value.type);
        }
        case kTypeDouble:
            return api.setParameterWithType(cell, id, &value.real, 0, value.type);
        case kTypeText:
            return api.setParameterWithType(cell, id, value.text.c_str(), 0, value.type);
        case kTypeIndexedValue: {
            // The cell holds the value first, then the index.
            IndexedValue item{static_cast<std::uint32_t>(value.integer), value.index};
            return api.setParameterWithType(cell, id, &item, 0, value.type);
        }
        default: {
            // Every other type, integers and enumerations among them, goes as a 32-bit cell,
            // cutting off the upper bits of the integer.
            auto cellValue = static_cast<std::int32_t>(value.integer);
            return api.setParameterWithType(cell, id, &cellValue, 0, value.type);
        }
    }
}

int getValue(const AppletExports& api, Cell cell, int id, const TypedValue& like, TypedValue& answer) {
    // The answer starts as a copy of like, so type, index and unread fields carry over whatever
    // the call does.
    answer = like;
    int result = 0;
    switch (like.type) {
        case kTypeUInt64: {
            std::uint64_t cellValue = 0;
            result = api.getParameterWithType(cell, id, &cellValue, 0, like.type);
            answer.integer = static_cast<std::int64_t>(cellValue);
            break;
        }
        case kTypeDouble:
            result = api.getParameterWithType(cell, id, &answer.real, 0, like.type);
            break;
        case kTypeText: {
            // Getters are not told the size: the buffer has room for any text of the design.
            static thread_local std::unique_ptr<char[]> buffer(new char[kTextCapacity + 1]);
            // Emptied first so a getter that writes nothing answers an empty text.
            buffer[0] = '\0';
            result = api.getParameterWithType(cell, id, buffer.get(), 0, like.type);
            // The last byte is forced to a terminator in case a getter filled the whole buffer.
            buffer[kTextCapacity] = '\0';
            answer.text = buffer.get();
            break;
        }
        case kTypeIndexedValue: {
            // The index selects the element read; only value is taken back.
            IndexedValue item{0, like.index};
            result = api.getParameterWithType(cell, id, &item, 0, like.type);
            answer.integer = item.value;
            break;
        }
        default: {
            std::int32_t cellValue = 0;
            result = api.getParameterWithType(cell, id, &cellValue, 0, like.type);
            // A 32-bit answer is sign-extended into the integer.
            answer.integer = cellValue;
            break;
        }
    }
    return result;
}

std::vector<SettableParameter> settableParameters(const AppletExports& api, Cell cell,
                                                  const std::string& folder) {
    // Only ids the catalogue lists are swept, since the tree may hold nodes the catalogue does not
    // answer for.
    const std::set<int> catalogued = catalogueIds(api, cell);
    std::vector<SettableParameter> parameters;
    std::set<int> seen;
    for (const ParameterNode* node : treeLeaves(api, cell)) {
        TypedValue like;
        // Skips ids outside the catalogue, ids already taken from an earlier leaf, and kinds with
        // no typed value.
        if (catalogued.count(node->id) == 0 || !seen.insert(node->id).second || !zeroValueOf(*node, like))
            continue;
        TypedValue current;
        // The result is not checked: on a failed read current keeps like's fields, with the
        // integer read as zero for integer types.
        getValue(api, cell, node->id, like, current);
        parameters.push_back(SettableParameter{.id = node->id,
                                               .name = node->sdkName,
                                               .writable = (node->access & kParameterAccessWrite) != 0,
                                               .candidates = candidatesFor(*node, current, folder)});
    }
    return parameters;
}

}  // namespace korv::faultsweep
