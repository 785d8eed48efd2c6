#pragma once

// monokromframe started through its exports on a simulated board: the instance helper of the
// configuration-file tests, the board's write log and the parameter tree as a host sees them.

#include <cstdint>
#include <optional>
#include <string>

#include "base/ParameterNode.h"
#include "tests/endtoend/EndToEnd.h"
#include "tests/support/TextFiles.h"
#include "tests/support/TreeNodes.h"
#include "tests/support/WriteLog.h"

namespace korv::monokromframe_test {

using korv::testing::readText;
using korv::testing::replaced;
using korv::testing::withoutLine;
using korv::testing::writeText;

// monokromframe loaded as a host loads it, and an instance of it on its own simulated board.
inline const korv::testing::AppletExports& exports() {
    return korv::testing::exportsOf(korv::testing::testedAppletNamed("monokromframe"));
}

class Instance : public korv::endtoend::Instance {
public:
    explicit Instance(int flags = 0)
        : korv::endtoend::Instance(flags, korv::testing::testedAppletNamed("monokromframe")) {}
};

// A board freshly powered before the instance of a fixture starts: declare it before the instance.
struct FreshBoard {
    FreshBoard() { korvSimResetAll(); }
};

// The last value the instance wrote to a design register since the log was cleared.
inline std::optional<korv::testing::Write> lastWrite(Instance& fg, const std::string& name) {
    std::optional<korv::testing::Write> last;
    for (const korv::testing::Write& write : korv::testing::loggedWrites(fg.boardHandle())) {
        if (write.name == name) last = write;
    }
    return last;
}

inline int writeCount(Instance& fg, const std::string& name) {
    int count = 0;
    for (const korv::testing::Write& write : korv::testing::loggedWrites(fg.boardHandle())) {
        if (write.name == name) ++count;
    }
    return count;
}

// The node of an SDK parameter in the instance's tree of port 0, or null.
inline const ParameterNode* treeNode(Instance& fg, const char* sdkName) {
    return korv::testing::findTreeNode(
        static_cast<const ParameterNode*>(fg.api.getParameterInfo(fg.cell(), 0)), sdkName);
}

}  // namespace korv::monokromframe_test
