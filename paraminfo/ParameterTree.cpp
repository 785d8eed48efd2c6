/*
 * Stores each port's parameter nodes and owns them through a creation-order vector, while roots
 * form a prepended linked list and categories keep growable child arrays. Every adder follows the
 * same path: openPort checks the port, the parent must be a category of the same port, newNode
 * allocates a zeroed node and records it, texts are copied, and appendChild links it last. On any
 * failure discardNewest frees that node before anything points to it. Nodes are freed only by
 * clearPort, through resetPort or the destructor. Enumeration entries are filled afterwards by
 * setEnumEntry.
 */
#include "paraminfo/ParameterTree.h"

#include <bit>
#include <cstring>
#include <new>

#include "base/ErrorCodes.h"

namespace {

using korv::errors::kErrNoMemory;
using korv::errors::kErrNotExisting;

// Yields null both for a null input and when allocation fails, so callers that accept a null text
// use copyOptional to tell the two apart. The terminator is copied too, so "ab" takes 3 bytes.
char* copyText(const char* text) {
    if (text == nullptr) return nullptr;
    const std::size_t length = std::strlen(text);
    char* copy = new (std::nothrow) char[length + 1];
    if (copy != nullptr) std::memcpy(copy, text, length + 1);
    return copy;
}

// Copies a text that may be null; false only when a given text cannot be copied.
bool copyOptional(const char* text, char*& out) {
    out = copyText(text);
    // A null input counts as success with a null copy, while a given text that comes back null
    // means allocation failed.
    return text == nullptr || out != nullptr;
}

// Works on partly allocated data. allocateEntries stores entryCount before allocating, and any of
// the three arrays may then be null, so each array is checked before it is indexed. Entries still
// unset are null, and delete[] of null does nothing.
void freeEnumeration(EnumerationData& data) {
    for (std::int32_t i = 0; i < data.entryCount; ++i) {
        if (data.entryNames != nullptr) delete[] data.entryNames[i];
        if (data.entrySymbols != nullptr) delete[] data.entrySymbols[i];
    }
    delete[] data.entryNames;
    delete[] data.entryValues;
    delete[] data.entrySymbols;
}

// Only the union member that matches the node's kind is freed. For strings and enumerations,
// addParameter resets that member before copying anything, so it holds only owned storage or
// nulls. A category's child array is freed, but not the children, which are freed as entries of
// the port's node vector.
void freeNode(ParameterNode* node) {
    delete[] node->displayName;
    delete[] node->parentName;
    delete[] node->sdkName;
    delete[] node->unit;
    switch (node->kind) {
        case ParameterKind::Category:
            delete[] node->data.category.children;
            break;
        case ParameterKind::String:
            delete[] node->data.string.filter;
            break;
        case ParameterKind::Enumeration:
            freeEnumeration(node->data.enumeration);
            break;
        default:
            break;
    }
    delete node;
}

// Gives the parent one more child slot holding `child` at the parent's next index.
bool appendChild(ParameterNode* parent, ParameterNode* child) {
    CategoryData& category = parent->data.category;
    const std::int32_t count = category.childCount;
    // The array's capacity is the next power of two at or above the count, so it is derived from the
    // count alone and the node layout stays as it is; it grows only when the count reaches it.
    const auto size = static_cast<std::size_t>(count);
    // Growth happens when the count is zero or a power of two. Count 0 allocates 1 slot, count 1
    // allocates 2, count 2 allocates 4, count 3 fits in the 4 slots, and count 4 allocates 8. This
    // relies on a fresh category having a zero count and a null array, which the zeroed node from
    // newNode gives.
    if (size == 0 || std::has_single_bit(size)) {
        ParameterNode** grown = new (std::nothrow) ParameterNode*[std::bit_ceil(size + 1)];
        if (grown == nullptr) return false;
        for (std::int32_t i = 0; i < count; ++i) grown[i] = category.children[i];
        delete[] category.children;
        category.children = grown;
    }
    // nextChildIndex starts at 0 in a zeroed node and is set to the new count after each append,
    // so every child's index equals its position in the array.
    child->index = category.nextChildIndex;
    category.children[count] = child;
    category.childCount = count + 1;
    category.nextChildIndex = count + 1;
    return true;
}

// The arrays are value-initialized, so names and symbols start null and values start at 0.
// freeEnumeration and the delete[] calls in setEnumEntry depend on this. A partial failure returns
// false and leaves the allocated arrays for freeEnumeration.
bool allocateEntries(EnumerationData& data, std::int32_t entryCount) {
    if (entryCount < 0) return false;
    const auto count = static_cast<std::size_t>(entryCount);
    data.entryCount = entryCount;
    data.entryNames = new (std::nothrow) char*[count]();
    data.entryValues = new (std::nothrow) std::int32_t[count]();
    data.entrySymbols = new (std::nothrow) char*[count]();
    return data.entryNames != nullptr && data.entryValues != nullptr && data.entrySymbols != nullptr;
}

}  // namespace

// A count of zero or less gives a tree without ports, where every port-indexed call returns null
// or does nothing.
ParameterTree::ParameterTree(std::int32_t portCount) : ports(portCount > 0 ? portCount : 0) {}

ParameterTree::~ParameterTree() {
    // Clearing each port frees all nodes, because each port's vector holds every node it created.
    for (std::int32_t port = 0; port < portCount(); ++port) clearPort(port);
}

ParameterNode* ParameterTree::rootOfPort(std::int32_t port) const {
    if (port < 0 || port >= portCount()) return nullptr;
    return ports[port].firstRoot;
}

ParameterNode* ParameterTree::nextRoot(const ParameterNode* node, std::int32_t port) const {
    if (port < 0 || port >= portCount()) return nullptr;
    // For a given node the port number is only range-checked; the link is read from the node
    // itself.
    return node == nullptr ? ports[port].firstRoot : node->nextRoot;
}

const std::vector<ParameterNode*>* ParameterTree::nodesOfPort(std::int32_t port) const {
    if (port < 0 || port >= portCount()) return nullptr;
    return &ports[port].nodes;
}

void ParameterTree::closePort(std::int32_t port) {
    // A closed port refuses new nodes through openPort, but its existing nodes stay readable and
    // can still be changed by the static setters.
    if (port >= 0 && port < portCount()) ports[port].closed = true;
}

void ParameterTree::resetPort(std::int32_t port) {
    if (port < 0 || port >= portCount()) return;
    // Frees all of the port's nodes and then reopens the port, so it can be filled again from an
    // empty state.
    clearPort(port);
    ports[port].closed = false;
}

void ParameterTree::clearPort(std::int32_t port) {
    if (port < 0 || port >= portCount()) return;
    // Child arrays of freed categories point at nodes freed in the same pass, so no node survives
    // to reach them.
    for (ParameterNode* node : ports[port].nodes) freeNode(node);
    ports[port].nodes.clear();
    ports[port].firstRoot = nullptr;
}

ParameterTree::Port* ParameterTree::openPort(std::int32_t port) {
    // Every adder goes through this check, so a port outside the tree or a closed port makes the
    // adder return null before anything is allocated.
    if (port < 0 || port >= portCount() || ports[port].closed) return nullptr;
    return &ports[port];
}

// Allocates a zeroed node and records it in the port; null when memory runs out.
ParameterNode* ParameterTree::newNode(Port& port) {
    try {
        // Room for one more, growing geometrically, so that the push_back below cannot throw.
        if (port.nodes.size() == port.nodes.capacity()) port.nodes.reserve(2 * port.nodes.size() + 16);
    } catch (...) {
        return nullptr;
    }
    // Value-initialization zeroes kind, counts, depth, links and pointers, and appendChild,
    // freeNode and the root list rely on that.
    ParameterNode* node = new (std::nothrow) ParameterNode{};
    // After the reserve above, the push_back can no longer throw, so a node that was allocated
    // always ends up recorded.
    if (node != nullptr) port.nodes.push_back(node);
    return node;
}

void ParameterTree::discardNewest(Port& port) {
    // Valid only right after newNode succeeded on this port. The adders call it before the node is
    // linked to a parent or to the root list, so freeing the last vector entry leaves nothing
    // dangling.
    freeNode(port.nodes.back());
    port.nodes.pop_back();
}

ParameterNode* ParameterTree::addCategory(std::int32_t port, ParameterNode* parent, const char* displayName) {
    Port* target = openPort(port);
    if (target == nullptr || displayName == nullptr) return nullptr;
    // A parent on another port, or a parent that is not a category, is refused, so the child lists
    // stay within one port and hold only under categories.
    if (parent != nullptr && (parent->kind != ParameterKind::Category || parent->port != port))
        return nullptr;
    ParameterNode* node = newNode(*target);
    if (node == nullptr) return nullptr;
    node->kind = ParameterKind::Category;
    node->port = port;
    node->displayName = copyText(displayName);
    bool ok = node->displayName != nullptr;
    // The child keeps its own copy of the parent's display name, which freeNode releases
    // separately.
    if (ok && parent != nullptr) ok = copyOptional(parent->displayName, node->parentName);
    // Linking to the parent comes last, so a failed copy is discarded before any other node refers
    // to the new one.
    if (ok && parent != nullptr) ok = appendChild(parent, node);
    if (!ok) {
        discardNewest(*target);
        return nullptr;
    }
    if (parent == nullptr) {
        // Roots are prepended. Adding root A and then root B leaves B first, with B's nextRoot
        // being A and A's previousRoot being B. Roots keep depth 0 from the zeroed node.
        node->nextRoot = target->firstRoot;
        if (target->firstRoot != nullptr) target->firstRoot->previousRoot = node;
        target->firstRoot = node;
    } else {
        node->depth = parent->depth + 1;
    }
    return node;
}

ParameterNode* ParameterTree::addParameter(const ParameterFields& fields, const ParameterKindData& data) {
    Port* target = openPort(fields.port);
    ParameterNode* parent = fields.parent;
    if (target == nullptr || parent == nullptr || fields.displayName == nullptr || fields.sdkName == nullptr)
        return nullptr;
    // Parameters always need a category parent on their own port. Unlike categories, they can
    // never become roots.
    if (parent->kind != ParameterKind::Category || parent->port != fields.port) return nullptr;
    ParameterNode* node = newNode(*target);
    if (node == nullptr) return nullptr;
    node->kind = fields.kind;
    node->data = data;
    // Owned storage is attached only by the steps below, so a failure frees exactly what they made.
    if (fields.kind == ParameterKind::Enumeration) {
        // The enumeration's count is reset to 0 so that an early failure frees nothing.
        // allocateEntries then restores the count from the caller's data.
        node->data.enumeration = EnumerationData{};
    } else if (fields.kind == ParameterKind::String) {
        node->data.string.filter = nullptr;
    }
    node->access = fields.access;
    node->mode = fields.mode;
    node->exported = fields.exported;
    node->id = fields.id;
    node->port = fields.port;
    // Display and SDK names were checked non-null above, so only a null unit can pass here as a
    // null copy.
    bool ok = copyOptional(fields.displayName, node->displayName) &&
              copyOptional(fields.sdkName, node->sdkName) && copyOptional(fields.unit, node->unit);
    if (ok && fields.kind == ParameterKind::Enumeration)
        ok = allocateEntries(node->data.enumeration, data.enumeration.entryCount);
    if (ok && fields.kind == ParameterKind::String)
        ok = copyOptional(data.string.filter, node->data.string.filter);
    if (ok) ok = appendChild(parent, node);
    if (!ok) {
        discardNewest(*target);
        return nullptr;
    }
    return node;
}

ParameterNode* ParameterTree::addInteger(ParameterNode* parent, const char* displayName, const char* sdkName,
                                         std::int32_t min, std::int32_t max, std::int32_t inc,
                                         std::int32_t access, std::int32_t mode, std::int32_t exported,
                                         const char* unit, std::int32_t id, std::int32_t port) {
    ParameterKindData data{};
    data.integer = IntegerData{.min = min, .max = max, .inc = inc};
    // The braces fill ParameterFields in declaration order: kind, parent, display name, SDK name,
    // access, mode, exported, unit, id, port.
    return addParameter(
        {ParameterKind::Integer, parent, displayName, sdkName, access, mode, exported, unit, id, port}, data);
}

ParameterNode* ParameterTree::addSignedInteger(ParameterNode* parent, const char* displayName,
                                               const char* sdkName, std::int32_t min, std::int32_t max,
                                               std::int32_t inc, std::int32_t access, std::int32_t mode,
                                               std::int32_t exported, const char* unit, std::int32_t id,
                                               std::int32_t port) {
    ParameterKindData data{};
    data.integer = IntegerData{.min = min, .max = max, .inc = inc};
    return addParameter(
        {ParameterKind::SignedInteger, parent, displayName, sdkName, access, mode, exported, unit, id, port},
        data);
}

ParameterNode* ParameterTree::addInteger64(ParameterNode* parent, const char* displayName,
                                           const char* sdkName, std::int64_t min, std::int64_t max,
                                           std::int64_t inc, std::int32_t access, std::int32_t mode,
                                           std::int32_t exported, const char* unit, std::int32_t id,
                                           std::int32_t port) {
    ParameterKindData data{};
    data.integer64 = Integer64Data{.min = min, .max = max, .inc = inc};
    return addParameter(
        {ParameterKind::Integer64, parent, displayName, sdkName, access, mode, exported, unit, id, port},
        data);
}

ParameterNode* ParameterTree::addUnsigned64(ParameterNode* parent, const char* displayName,
                                            const char* sdkName, std::uint64_t min, std::uint64_t max,
                                            std::uint64_t inc, std::int32_t access, std::int32_t mode,
                                            std::int32_t exported, const char* unit, std::int32_t id,
                                            std::int32_t port) {
    ParameterKindData data{};
    data.unsigned64 = Unsigned64Data{.min = min, .max = max, .inc = inc};
    return addParameter(
        {ParameterKind::Unsigned64, parent, displayName, sdkName, access, mode, exported, unit, id, port},
        data);
}

ParameterNode* ParameterTree::addFloat(ParameterNode* parent, const char* displayName, const char* sdkName,
                                       double min, double max, double inc, std::int32_t access,
                                       std::int32_t mode, std::int32_t exported, const char* unit,
                                       std::int32_t id, std::int32_t port) {
    ParameterKindData data{};
    data.floating = FloatData{.min = min, .max = max, .inc = inc};
    return addParameter(
        {ParameterKind::Float, parent, displayName, sdkName, access, mode, exported, unit, id, port}, data);
}

ParameterNode* ParameterTree::addEnumeration(ParameterNode* parent, const char* displayName,
                                             const char* sdkName, std::int32_t entryCount,
                                             std::int32_t access, std::int32_t mode, std::int32_t exported,
                                             const char* unit, std::int32_t id, std::int32_t port) {
    // A negative count is refused here before any node is made; allocateEntries also rejects it.
    if (entryCount < 0) return nullptr;
    ParameterKindData data{};
    data.enumeration.entryCount = entryCount;
    return addParameter(
        {ParameterKind::Enumeration, parent, displayName, sdkName, access, mode, exported, unit, id, port},
        data);
}

ParameterNode* ParameterTree::addString(ParameterNode* parent, const char* displayName, const char* sdkName,
                                        const char* filter, std::int32_t access, std::int32_t mode,
                                        std::int32_t exported, const char* unit, std::int32_t id,
                                        std::int32_t port) {
    ParameterKindData data{};
    data.string.filter = const_cast<char*>(filter);  // copied by addParameter, never written through
    return addParameter(
        {ParameterKind::String, parent, displayName, sdkName, access, mode, exported, unit, id, port}, data);
}

namespace {

ParameterKindData integerArrayData(std::int32_t elementCount, std::int32_t min, std::int32_t max) {
    ParameterKindData data{};
    // zero is always 0 and minCopy repeats min; the step argument is never used.
    data.integerArray =
        IntegerArrayData{.min = min, .max = max, .elementCount = elementCount, .zero = 0, .minCopy = min};
    return data;
}

}  // namespace

ParameterNode* ParameterTree::addIntegerArray(ParameterNode* parent, const char* displayName,
                                              const char* sdkName, std::int32_t elementCount,
                                              std::int32_t min, std::int32_t max, std::int32_t /*inc*/,
                                              std::int32_t access, std::int32_t mode, std::int32_t exported,
                                              const char* unit, std::int32_t id, std::int32_t port) {
    return addParameter(
        {ParameterKind::IntegerArray, parent, displayName, sdkName, access, mode, exported, unit, id, port},
        integerArrayData(elementCount, min, max));
}

ParameterNode* ParameterTree::addIntegerArrayVariant(ParameterNode* parent, const char* displayName,
                                                     const char* sdkName, std::int32_t elementCount,
                                                     std::int32_t min, std::int32_t max, std::int32_t /*inc*/,
                                                     std::int32_t access, std::int32_t mode,
                                                     std::int32_t exported, const char* unit, std::int32_t id,
                                                     std::int32_t port) {
    return addParameter({ParameterKind::IntegerArrayVariant, parent, displayName, sdkName, access, mode,
                         exported, unit, id, port},
                        integerArrayData(elementCount, min, max));
}

ParameterNode* ParameterTree::addFloatArray(ParameterNode* parent, const char* displayName,
                                            const char* sdkName, std::int32_t elementCount, double min,
                                            double max, double /*inc*/, std::int32_t access,
                                            std::int32_t mode, std::int32_t exported, const char* unit,
                                            std::int32_t id, std::int32_t port) {
    ParameterKindData data{};
    data.floatArray =
        FloatArrayData{.min = min, .max = max, .elementCount = elementCount, .zero = 0, .minCopy = min};
    return addParameter(
        {ParameterKind::FloatArray, parent, displayName, sdkName, access, mode, exported, unit, id, port},
        data);
}

std::int32_t ParameterTree::setEnumEntry(ParameterNode* node, std::int32_t entryIndex,
                                         const char* displayText, std::int32_t value, const char* symbol) {
    // A null display text is refused, while a null symbol is allowed and leaves the entry's symbol
    // null.
    if (node == nullptr || node->kind != ParameterKind::Enumeration || displayText == nullptr) {
        return kErrNotExisting;
    }
    EnumerationData& data = node->data.enumeration;
    if (entryIndex < 0 || entryIndex >= data.entryCount) return kErrNotExisting;
    char* name = copyText(displayText);
    char* symbolCopy = nullptr;
    // Both texts are copied before the entry is touched, so a failed copy leaves the old entry
    // unchanged. If the name copy fails, the symbol is not copied at all.
    if (name == nullptr || !copyOptional(symbol, symbolCopy)) {
        delete[] name;
        return kErrNoMemory;
    }
    // Replacing an entry that was already set frees its old texts, so setting an index twice does
    // not leak.
    delete[] data.entryNames[entryIndex];
    delete[] data.entrySymbols[entryIndex];
    data.entryNames[entryIndex] = name;
    data.entrySymbols[entryIndex] = symbolCopy;
    data.entryValues[entryIndex] = value;
    return 0;
}

// Works on any node kind. The new text is copied before the old one is freed, so a failed copy
// keeps the previous name, and a null text clears the name.
std::int32_t ParameterTree::setNodeSdkName(ParameterNode* node, const char* sdkName) {
    if (node == nullptr) return kErrNotExisting;
    char* copy = nullptr;
    if (!copyOptional(sdkName, copy)) return kErrNoMemory;
    delete[] node->sdkName;
    node->sdkName = copy;
    return 0;
}
