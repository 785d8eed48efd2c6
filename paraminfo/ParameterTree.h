#pragma once

// Per-port forest of ParameterNode records. The tree owns every node and every text in it; nodes stay
// valid until their port is reset or the tree is destroyed. No lock: the tree is filled during start-up
// and later only scalar fields of existing nodes change.

#include <cstdint>
#include <vector>

#include "base/ParameterNode.h"

class ParameterTree {
public:
    explicit ParameterTree(std::int32_t portCount);
    ~ParameterTree();
    ParameterTree(const ParameterTree&) = delete;
    ParameterTree& operator=(const ParameterTree&) = delete;

    std::int32_t portCount() const { return static_cast<std::int32_t>(ports.size()); }

    // First root of a port; null for an empty port or a port outside the tree.
    ParameterNode* rootOfPort(std::int32_t port) const;
    // The root after `node`, or the first root when `node` is null; null for a port outside the tree.
    ParameterNode* nextRoot(const ParameterNode* node, std::int32_t port) const;
    // All nodes of a port, categories and parameters, in creation order.
    const std::vector<ParameterNode*>* nodesOfPort(std::int32_t port) const;

    void closePort(std::int32_t port);
    void resetPort(std::int32_t port);
    // Frees every node of the port; the port's root is cleared with them so that nothing dangles.
    void clearPort(std::int32_t port);

    // Without a parent the category becomes the port's new first root (roots are prepended).
    ParameterNode* addCategory(std::int32_t port, ParameterNode* parent, const char* displayName);

    // Parameter adders: parent, display name and SDK name are required, unit may be null.
    // Every refusal (port outside the tree or closed, missing parent or name, no memory) is null.
    ParameterNode* addInteger(ParameterNode* parent, const char* displayName, const char* sdkName,
                              std::int32_t min, std::int32_t max, std::int32_t inc, std::int32_t access,
                              std::int32_t mode, std::int32_t exported, const char* unit, std::int32_t id,
                              std::int32_t port);
    ParameterNode* addSignedInteger(ParameterNode* parent, const char* displayName, const char* sdkName,
                                    std::int32_t min, std::int32_t max, std::int32_t inc, std::int32_t access,
                                    std::int32_t mode, std::int32_t exported, const char* unit,
                                    std::int32_t id, std::int32_t port);
    ParameterNode* addInteger64(ParameterNode* parent, const char* displayName, const char* sdkName,
                                std::int64_t min, std::int64_t max, std::int64_t inc, std::int32_t access,
                                std::int32_t mode, std::int32_t exported, const char* unit, std::int32_t id,
                                std::int32_t port);
    ParameterNode* addUnsigned64(ParameterNode* parent, const char* displayName, const char* sdkName,
                                 std::uint64_t min, std::uint64_t max, std::uint64_t inc, std::int32_t access,
                                 std::int32_t mode, std::int32_t exported, const char* unit, std::int32_t id,
                                 std::int32_t port);
    ParameterNode* addFloat(ParameterNode* parent, const char* displayName, const char* sdkName, double min,
                            double max, double inc, std::int32_t access, std::int32_t mode,
                            std::int32_t exported, const char* unit, std::int32_t id, std::int32_t port);
    // Entries start empty (null texts, value 0); fill them with setEnumEntry.
    ParameterNode* addEnumeration(ParameterNode* parent, const char* displayName, const char* sdkName,
                                  std::int32_t entryCount, std::int32_t access, std::int32_t mode,
                                  std::int32_t exported, const char* unit, std::int32_t id,
                                  std::int32_t port);
    ParameterNode* addString(ParameterNode* parent, const char* displayName, const char* sdkName,
                             const char* filter, std::int32_t access, std::int32_t mode,
                             std::int32_t exported, const char* unit, std::int32_t id, std::int32_t port);
    // The step of the array adders is accepted and not stored.
    ParameterNode* addIntegerArray(ParameterNode* parent, const char* displayName, const char* sdkName,
                                   std::int32_t elementCount, std::int32_t min, std::int32_t max,
                                   std::int32_t inc, std::int32_t access, std::int32_t mode,
                                   std::int32_t exported, const char* unit, std::int32_t id,
                                   std::int32_t port);
    ParameterNode* addIntegerArrayVariant(ParameterNode* parent, const char* displayName, const char* sdkName,
                                          std::int32_t elementCount, std::int32_t min, std::int32_t max,
                                          std::int32_t inc, std::int32_t access, std::int32_t mode,
                                          std::int32_t exported, const char* unit, std::int32_t id,
                                          std::int32_t port);
    ParameterNode* addFloatArray(ParameterNode* parent, const char* displayName, const char* sdkName,
                                 std::int32_t elementCount, double min, double max, double inc,
                                 std::int32_t access, std::int32_t mode, std::int32_t exported,
                                 const char* unit, std::int32_t id, std::int32_t port);

    // 0, kErrNoMemory when a text cannot be copied, kErrNotExisting for a node that
    // is not an enumeration, an index outside its entries or a null display text.
    static std::int32_t setEnumEntry(ParameterNode* node, std::int32_t entryIndex, const char* displayText,
                                     std::int32_t value, const char* symbol);

    // Replaces the node's SDK name with a copy (null clears it): 0, kErrNoMemory, or
    // kErrNotExisting for a null node. Used on categories, which addCategory leaves unnamed.
    static std::int32_t setNodeSdkName(ParameterNode* node, const char* sdkName);

private:
    struct Port {
        ParameterNode* firstRoot = nullptr;
        std::vector<ParameterNode*> nodes;
        bool closed = false;
    };

    struct ParameterFields {
        ParameterKind kind;
        ParameterNode* parent;
        const char* displayName;
        const char* sdkName;
        std::int32_t access;
        std::int32_t mode;
        std::int32_t exported;
        const char* unit;
        std::int32_t id;
        std::int32_t port;
    };

    Port* openPort(std::int32_t port);
    ParameterNode* addParameter(const ParameterFields& fields, const ParameterKindData& data);
    ParameterNode* newNode(Port& port);
    void discardNewest(Port& port);

    std::vector<Port> ports;
};
