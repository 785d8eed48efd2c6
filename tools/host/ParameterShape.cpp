/*
 * Maps a parameter's kind in its description node to the value types the host reads and writes it
 * as, using a fixed table keyed by kind. shapeOf finds the node through describedNodeOfId, treats
 * a parameter without one as a 32-bit integer, and fills in the element count for entries without
 * a natural type. takes then checks a value type against the resulting shape.
 */
#include "tools/host/ParameterShape.h"

#include "base/ParameterNode.h"
#include "tools/host/DescriptionTree.h"

namespace korv::host {
namespace {

struct KindShape {
    ParameterKind kind;
    ParameterShape shape;
};

// Integers take the other sign too: the cell is the same, only the printed reading differs.
const KindShape kKindShapes[] = {
    {ParameterKind::Integer, {"a 32-bit unsigned integer", &kUint32, &kInt32, 0}},
    {ParameterKind::SignedInteger, {"a 32-bit signed integer", &kInt32, &kUint32, 0}},
    {ParameterKind::Enumeration, {"an enumeration", &kInt32, &kUint32, 0}},
    {ParameterKind::String, {"a text", &kText, nullptr, 0}},
    {ParameterKind::Float, {"a floating-point number", &kDouble, nullptr, 0}},
    {ParameterKind::Unsigned64, {"a 64-bit unsigned integer", &kUint64, &kInt64, 0}},
    {ParameterKind::Integer64, {"a 64-bit signed integer", &kInt64, &kUint64, 0}},
    {ParameterKind::IntegerArray, {"an integer array", nullptr, nullptr, 0}},
    {ParameterKind::IntegerArrayVariant, {"an integer array", nullptr, nullptr, 0}},
    {ParameterKind::FloatArray, {"a floating-point array", nullptr, nullptr, 0}},
};

// Reads the float-array member only for FloatArray and the integer-array member for every other
// kind, so it suits array kinds only.
int elementCountOf(const ParameterNode& node) {
    return node.kind == ParameterKind::FloatArray ? node.data.floatArray.elementCount
                                                  : node.data.integerArray.elementCount;
}

}  // namespace

ParameterShape shapeOf(const AppletFunctions& f, Cell cell, int id) {
    constexpr ParameterShape kWithoutNode{"a 32-bit integer without a description node", &kInt32, &kUint32,
                                          0};
    const ParameterNode* node = describedNodeOfId(f, cell, id);
    if (node == nullptr) {
        return kWithoutNode;
    }
    for (const KindShape& known : kKindShapes) {
        if (known.kind == node->kind) {
            ParameterShape shape = known.shape;
            // A null natural type marks the array entries; only they take a count from the node,
            // and other kinds keep 0.
            if (shape.natural == nullptr) {
                shape.elementCount = elementCountOf(*node);
            }
            return shape;
        }
    }
    // No types here, so takes refuses every value type for such a parameter.
    return {"of a kind the host does not know", nullptr, nullptr, 0};
}

bool takes(const ParameterShape& shape, const ValueType& type) {
    // Compares addresses, so only the shared type objects themselves match, not copies with equal
    // fields.
    return &type == shape.natural || &type == shape.alternative;
}

}  // namespace korv::host
