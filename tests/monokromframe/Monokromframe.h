#pragma once

// monokromframe started through its exports on a simulated board: the instance helper of the
// configuration-file tests, the board's write log and the parameter tree as a host sees them.

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "paraminfo/ParameterNode.h"
#include "tests/endtoend/EndToEnd.h"

namespace korv::monokromframe_test {

using korv::endtoend::Instance;

// A board freshly powered before the instance of a fixture starts: declare it before the instance.
struct FreshBoard {
    FreshBoard() { korvSimResetAll(); }
};

// The last value the instance wrote to a design register since the log was cleared.
inline std::optional<KorvSimWriteRecord> lastWrite(Instance& fg, const std::string& name) {
    std::optional<KorvSimWriteRecord> last;
    for (uint32_t i = 0; i < korvSimWriteLogSize(&fg.board); ++i) {
        KorvSimWriteRecord record{};
        if (korvSimWriteLogEntry(&fg.board, i, &record) == 0 && record.name && name == record.name)
            last = record;
    }
    return last;
}

inline int writeCount(Instance& fg, const std::string& name) {
    int count = 0;
    for (uint32_t i = 0; i < korvSimWriteLogSize(&fg.board); ++i) {
        KorvSimWriteRecord record{};
        if (korvSimWriteLogEntry(&fg.board, i, &record) == 0 && record.name && name == record.name) ++count;
    }
    return count;
}

inline const ParameterNode* findNode(const ParameterNode* node, const char* sdkName) {
    for (; node != nullptr; node = node->nextRoot) {
        if (node->kind == ParameterKind::Category) {
            for (int32_t i = 0; i < node->data.category.childCount; ++i) {
                const ParameterNode* child = node->data.category.children[i];
                if (child->kind == ParameterKind::Category) {
                    ParameterNode copy = *child;  // search the subtree without following its roots
                    copy.nextRoot = nullptr;
                    if (const ParameterNode* found = findNode(&copy, sdkName)) return found;
                } else if (child->sdkName && std::strcmp(child->sdkName, sdkName) == 0) {
                    return child;
                }
            }
        }
    }
    return nullptr;
}

// The node of an SDK parameter in the instance's tree of port 0, or null.
inline const ParameterNode* treeNode(Instance& fg, const char* sdkName) {
    return findNode(Fg_getParameterInfo(&fg.fg, 0), sdkName);
}

}  // namespace korv::monokromframe_test
