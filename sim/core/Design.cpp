/*
 * Builds and queries one design's catalogue. Parser calls add entries, events, categories, tree
 * nodes and enumeration items, and then finish turns the collected events into descriptors and the
 * categories and nodes into a ParameterTree on one port. Entries live in one vector and are found
 * through three index maps (exact name, upper-cased name, id), plus a list of register positions
 * in catalogue order. The add calls enforce an order: a category's parent, and a node's category
 * and entry, must already exist, and enumeration items need their node. While the tree is built,
 * each node's parsed limits are copied back onto its entry.
 */
#include "sim/core/Design.h"

#include "paraminfo/ParameterTree.h"
#include "sim/core/NumberText.h"

namespace korv::sim {

namespace {

// Every category and parameter of the design tree goes on this one port, and treeRoot reads the
// root back from it.
constexpr std::int32_t kTreePort = 0;

// Folds ASCII letters only and passes other bytes unchanged, so "gain_2" becomes "GAIN_2".
std::string upperCased(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return folded;
}

}  // namespace

Design::Design() = default;
Design::~Design() = default;

const DesignEntry* Design::entryByName(std::string_view entryName) const {
    auto it = indexByName_.find(entryName);
    return it == indexByName_.end() ? nullptr : &entries_[it->second];
}

// Entries "gain" and "Gain" may coexist. "Gain" then matches exactly, while "GAIN" resolves
// through the upper-cased map.
const DesignEntry* Design::entryByNameAnyCase(std::string_view entryName) const {
    if (const DesignEntry* exact = entryByName(entryName)) return exact;
    auto it = indexByUpperName_.find(upperCased(entryName));
    return it == indexByUpperName_.end() ? nullptr : &entries_[it->second];
}

const DesignEntry* Design::entryById(std::int32_t id) const {
    auto it = indexById_.find(id);
    return it == indexById_.end() ? nullptr : &entries_[it->second];
}

// Catalogue index 1 maps to registers_[0], the first register added; 0 and values above the count
// give null.
const DesignEntry* Design::registerByCatalogueIndex(std::int32_t index) const {
    if (index < 1 || index > registerCount()) return nullptr;
    return &entries_[registers_[static_cast<std::size_t>(index - 1)]];
}

// Descriptors exist only after finish, so before it every index gives null.
const AprunEventDescriptor* Design::eventDescriptor(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= eventDescriptors_.size()) return nullptr;
    return &eventDescriptors_[static_cast<std::size_t>(index)];
}

// Null until finish has built the tree.
ParameterNode* Design::treeRoot() const {
    return tree_ ? tree_->rootOfPort(kTreePort) : nullptr;
}

// Ids count each kind separately: adding a register, a parameter and another register gives
// 0x10001, 0x20001 and 0x10002. parameterCount is all entries so far minus the registers. A
// duplicate exact name is refused before any map is touched, so the maps and entries_ stay in
// step.
bool Design::addEntry(DesignEntry entry) {
    if (indexByName_.count(entry.name) != 0) return false;
    std::size_t parameterCount = entries_.size() - registers_.size();
    entry.id = entry.isRegister ? kRegisterIdBase + static_cast<std::int32_t>(registers_.size()) + 1
                                : kParameterIdBase + static_cast<std::int32_t>(parameterCount) + 1;
    std::size_t index = entries_.size();
    // The index is taken before the push_back below, so registers_ points at the entry about to be
    // appended.
    if (entry.isRegister) registers_.push_back(index);
    indexByName_.emplace(entry.name, index);
    indexByUpperName_.emplace(upperCased(entry.name), index);  // the first of names alike in case wins
    indexById_.emplace(entry.id, index);
    entries_.push_back(std::move(entry));
    return true;
}

// Event names are not checked for uniqueness; the position in this list becomes the descriptor
// index.
bool Design::addEvent(std::string eventName, std::int32_t kind) {
    eventNames_.push_back(std::move(eventName));
    eventKinds_.push_back(kind);
    return true;
}

bool Design::hasCategory(std::string_view path) const {
    for (const auto& category : categories_) {
        if (category.path == path) return true;
    }
    return false;
}

// A parent must already be present, so categories arrive parents first. buildTree depends on that
// order when it looks up a parent's node.
bool Design::addCategory(DesignCategory category) {
    if (hasCategory(category.path)) return false;
    if (!category.parentPath.empty() && !hasCategory(category.parentPath)) return false;
    categories_.push_back(std::move(category));
    return true;
}

// Only one tree node is allowed per entry, and its category and entry must already exist.
bool Design::addTreeNode(DesignTreeNode node) {
    if (!hasCategory(node.categoryPath) || entryByName(node.entryName) == nullptr) return false;
    if (treeNodeByEntry_.contains(node.entryName)) return false;
    treeNodeByEntry_.emplace(node.entryName, treeNodes_.size());
    treeNodes_.push_back(std::move(node));
    return true;
}

// Items attach only to an existing Enumeration node, in arrival order, and that order becomes each
// item's index in the tree.
bool Design::addEnumItem(std::string_view entryName, DesignEnumItem item) {
    auto it = treeNodeByEntry_.find(entryName);
    if (it == treeNodeByEntry_.end()) return false;
    DesignTreeNode& node = treeNodes_[it->second];
    if (node.kind != static_cast<std::int32_t>(ParameterKind::Enumeration)) return false;
    node.enumItems.push_back(std::move(item));
    return true;
}

// Descriptor names point into eventNames_, so all events are added before finish. Each call clears
// and rebuilds the descriptors.
bool Design::finish() {
    eventDescriptors_.clear();
    for (std::size_t i = 0; i < eventNames_.size(); ++i) {
        AprunEventDescriptor descriptor{};
        descriptor.index = static_cast<std::int32_t>(i);
        descriptor.name = eventNames_[i].c_str();
        descriptor.kind = eventKinds_[i];
        eventDescriptors_.push_back(descriptor);
    }
    return buildTree();
}

namespace {

// Adds one parameter node of the kinds a design tree carries; null for limits that do not parse.
ParameterNode* addTreeParameter(ParameterTree& tree, ParameterNode* parent, const DesignTreeNode& node,
                                const DesignEntry& entry) {
    // The label falls back to the entry name, while the SDK name is always the entry name. The
    // node carries entry.id, so the tree node and the entry share one id.
    const char* label = node.displayName.empty() ? entry.name.c_str() : node.displayName.c_str();
    const char* sdk = entry.name.c_str();
    const char* unit = node.unit.c_str();
    switch (static_cast<ParameterKind>(node.kind)) {
        case ParameterKind::Integer:
        case ParameterKind::SignedInteger: {
            std::int64_t min = 0, max = 0, inc = 1;
            if (!parseSigned(node.minText, min) || !parseSigned(node.maxText, max) ||
                !parseSigned(node.incText, inc))
                return nullptr;
            // Both 32-bit kinds share one path: a pointer to member picks the tree call, and the
            // limits parsed as 64-bit values are cast to 32 bits.
            auto add = static_cast<ParameterKind>(node.kind) == ParameterKind::Integer
                           ? &ParameterTree::addInteger
                           : &ParameterTree::addSignedInteger;
            return (tree.*add)(parent, label, sdk, static_cast<std::int32_t>(min),
                               static_cast<std::int32_t>(max), static_cast<std::int32_t>(inc), node.access,
                               node.mode, node.exported, unit, entry.id, kTreePort);
        }
        case ParameterKind::Integer64: {
            std::int64_t min = 0, max = 0, inc = 1;
            if (!parseSigned(node.minText, min) || !parseSigned(node.maxText, max) ||
                !parseSigned(node.incText, inc))
                return nullptr;
            return tree.addInteger64(parent, label, sdk, min, max, inc, node.access, node.mode, node.exported,
                                     unit, entry.id, kTreePort);
        }
        case ParameterKind::Unsigned64: {
            std::uint64_t min = 0, max = 0, inc = 1;
            if (!parseUnsigned(node.minText, min) || !parseUnsigned(node.maxText, max) ||
                !parseUnsigned(node.incText, inc))
                return nullptr;
            return tree.addUnsigned64(parent, label, sdk, min, max, inc, node.access, node.mode,
                                      node.exported, unit, entry.id, kTreePort);
        }
        case ParameterKind::Float: {
            double min = 0, max = 0, inc = 0;
            if (!parseDouble(node.minText, min) || !parseDouble(node.maxText, max) ||
                !parseDouble(node.incText, inc))
                return nullptr;
            return tree.addFloat(parent, label, sdk, min, max, inc, node.access, node.mode, node.exported,
                                 unit, entry.id, kTreePort);
        }
        case ParameterKind::String:
            return tree.addString(parent, label, sdk, node.filter.empty() ? nullptr : node.filter.c_str(),
                                  node.access, node.mode, node.exported, unit, entry.id, kTreePort);
        // The element count comes from the entry rather than the node, and the increment is fixed
        // at 1, so incText is not read here.
        case ParameterKind::IntegerArray: {
            std::int64_t min = 0, max = 0;
            if (!parseSigned(node.minText, min) || !parseSigned(node.maxText, max)) return nullptr;
            return tree.addIntegerArray(parent, label, sdk, static_cast<std::int32_t>(entry.elementCount),
                                        static_cast<std::int32_t>(min), static_cast<std::int32_t>(max), 1,
                                        node.access, node.mode, node.exported, unit, entry.id, kTreePort);
        }
        // The node is created with its item count first, and then each item is filled by index.
        // Any item the tree refuses makes the whole node count as failed.
        case ParameterKind::Enumeration: {
            auto count = static_cast<std::int32_t>(node.enumItems.size());
            ParameterNode* added = tree.addEnumeration(parent, label, sdk, count, node.access, node.mode,
                                                       node.exported, unit, entry.id, kTreePort);
            for (std::int32_t i = 0; added != nullptr && i < count; ++i) {
                const auto& item = node.enumItems[static_cast<std::size_t>(i)];
                if (ParameterTree::setEnumEntry(added, i, item.label.c_str(), item.value,
                                                item.symbol.empty() ? nullptr : item.symbol.c_str()) != 0)
                    return nullptr;
            }
            return added;
        }
        default:
            return nullptr;
    }
}

// Splits a signed value into sign and magnitude. The two's complement negation gives -5 a
// magnitude of 5 and INT64_MIN a magnitude of 2^63, which fits the unsigned field.
LimitNumber signedLimit(std::int64_t value) {
    const bool negative = value < 0;
    const std::uint64_t bits = static_cast<std::uint64_t>(value);
    return {.negative = negative, .magnitude = negative ? ~bits + 1 : bits};
}

// The limits of a numeric node as its texts give them; none for other kinds or texts that do not parse.
std::optional<EntryLimits> limitsOf(const DesignTreeNode& node) {
    // Only min and max are kept, so the increment plays no part in a write's limits. String,
    // Enumeration and IntegerArray nodes get no limits.
    switch (static_cast<ParameterKind>(node.kind)) {
        case ParameterKind::Integer:
        case ParameterKind::SignedInteger:
        case ParameterKind::Integer64: {
            std::int64_t min = 0, max = 0;
            if (!parseSigned(node.minText, min) || !parseSigned(node.maxText, max)) return std::nullopt;
            return EntryLimits{.min = signedLimit(min), .max = signedLimit(max)};
        }
        case ParameterKind::Unsigned64: {
            std::uint64_t min = 0, max = 0;
            if (!parseUnsigned(node.minText, min) || !parseUnsigned(node.maxText, max)) return std::nullopt;
            return EntryLimits{.min = {.magnitude = min}, .max = {.magnitude = max}};
        }
        case ParameterKind::Float: {
            double min = 0, max = 0;
            if (!parseDouble(node.minText, min) || !parseDouble(node.maxText, max)) return std::nullopt;
            return EntryLimits{.min = {.isReal = true, .real = min}, .max = {.isReal = true, .real = max}};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

// Categories are created in the order they were added, so each parent's node is already in
// categoryNodes, and a root category gets a null parent. Any refused category, SDK name or
// parameter stops the build with false. After each parameter is added, its limits are stored on
// the matching entry, found through indexByName_ because entryByName only yields a const pointer.
// The port is closed only after every node is in.
bool Design::buildTree() {
    tree_ = std::make_unique<ParameterTree>(1);
    std::map<std::string, ParameterNode*, std::less<>> categoryNodes;
    for (const auto& category : categories_) {
        ParameterNode* parent = category.parentPath.empty() ? nullptr : categoryNodes[category.parentPath];
        ParameterNode* node = tree_->addCategory(kTreePort, parent, category.displayName.c_str());
        if (node == nullptr || ParameterTree::setNodeSdkName(node, category.sdkName.c_str()) != 0)
            return false;
        categoryNodes[category.path] = node;
    }
    for (const auto& node : treeNodes_) {
        const DesignEntry* entry = entryByName(node.entryName);
        if (entry == nullptr ||
            addTreeParameter(*tree_, categoryNodes[node.categoryPath], node, *entry) == nullptr)
            return false;
        entries_[indexByName_.find(node.entryName)->second].limits = limitsOf(node);
    }
    tree_->closePort(kTreePort);
    return true;
}

}  // namespace korv::sim
