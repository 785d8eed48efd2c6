#pragma once

// A parsed design: its registers and design parameters ("entries"), its events and its small tree
// of design parameters. Immutable once parsed; shared by every runtime handle and board that uses it.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/aprun/Aprun.h"

struct ParameterNode;
class ParameterTree;

namespace korv::sim {

enum class ValueForm { Integer, Double, Text, Array };

// Register ids count from here in catalogue order; design parameters from the second base. Both
// stay clear of the runtime's own parameter ids.
constexpr std::int32_t kRegisterIdBase = 0x10000;
constexpr std::int32_t kParameterIdBase = 0x20000;

// The bits an integer register of this width keeps.
inline std::uint64_t widthMask(std::int32_t bitWidth) {
    return bitWidth >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bitWidth) - 1;
}

// A number of any value type, exact: an integer by its sign and magnitude, a double as it is.
struct LimitNumber {
    bool isReal = false;
    double real = 0.0;
    bool negative = false;
    std::uint64_t magnitude = 0;
};

// The least and the most value the design's tree gives a scalar design parameter; a typed write
// outside them is refused.
struct EntryLimits {
    LimitNumber min;
    LimitNumber max;
};

struct DesignEntry {
    std::string name;
    std::int32_t id = 0;
    bool isRegister = true;
    ValueForm form = ValueForm::Integer;
    std::int32_t bitWidth = 32;
    bool writable = true;
    std::uint32_t elementCount = 0;    // arrays only
    std::uint32_t textCapacity = 127;  // texts only: characters without the terminator
    std::uint64_t initialInteger = 0;
    double initialDouble = 0.0;
    std::string initialText;
    std::optional<EntryLimits> limits;  // from the entry's tree node, for numeric kinds
};

struct DesignEnumItem {
    std::string label;
    std::int32_t value = 0;
    std::string symbol;  // empty: none
};

struct DesignCategory {
    std::string path;
    std::string parentPath;  // empty for a root
    std::string displayName;
    std::string sdkName;
};

struct DesignTreeNode {
    std::string categoryPath;
    std::string entryName;
    std::int32_t kind = 1;
    std::string displayName;
    std::string minText, maxText, incText;
    std::int32_t access = 1;
    std::int32_t mode = 1;
    std::int32_t exported = 1;
    std::string unit;
    std::string filter;
    std::int32_t elementCount = 0;
    std::vector<DesignEnumItem> enumItems;
};

class Design {
public:
    Design();
    ~Design();
    Design(const Design&) = delete;
    Design& operator=(const Design&) = delete;

    std::string name;
    std::int32_t boardCode = 0;
    std::int32_t appletId = 0;

    const DesignEntry* entryByName(std::string_view entryName) const;
    // The exact name first, else the first entry whose name differs only in letter case.
    const DesignEntry* entryByNameAnyCase(std::string_view entryName) const;
    const DesignEntry* entryById(std::int32_t id) const;
    const DesignEntry* registerByCatalogueIndex(std::int32_t index) const;  // 1-based
    std::int32_t registerCount() const { return static_cast<std::int32_t>(registers_.size()); }
    const std::vector<DesignEntry>& entries() const { return entries_; }
    const AprunEventDescriptor* eventDescriptor(std::int32_t index) const;
    std::size_t eventCount() const { return eventDescriptors_.size(); }
    ParameterNode* treeRoot() const;

    // Parser side.
    bool addEntry(DesignEntry entry);
    bool addEvent(std::string eventName, std::int32_t kind);
    bool addCategory(DesignCategory category);
    bool addTreeNode(DesignTreeNode node);
    bool addEnumItem(std::string_view entryName, DesignEnumItem item);
    bool hasCategory(std::string_view path) const;
    // Builds the event descriptors and the parameter tree; false when the tree cannot be built.
    bool finish();

private:
    bool buildTree();

    std::vector<DesignEntry> entries_;
    std::map<std::string, std::size_t, std::less<>> indexByName_;
    std::map<std::string, std::size_t, std::less<>> indexByUpperName_;
    std::map<std::int32_t, std::size_t> indexById_;
    std::vector<std::size_t> registers_;
    std::vector<std::string> eventNames_;
    std::vector<std::int32_t> eventKinds_;
    std::vector<AprunEventDescriptor> eventDescriptors_;
    std::vector<DesignCategory> categories_;
    std::vector<DesignTreeNode> treeNodes_;
    std::map<std::string, std::size_t, std::less<>> treeNodeByEntry_;  // entry name -> treeNodes_ index
    std::unique_ptr<ParameterTree> tree_;
};

// Parses a design text; null for any malformed input.
std::shared_ptr<Design> parseDesign(std::string_view text);

}  // namespace korv::sim
