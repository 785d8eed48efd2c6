/*
 * Joins trikromframe's Info rows with its icon, design image and enumeration tables, and answers
 * every Info query from them.
 */
#include "designs/trikromframe/TrikromframeDesign.h"
#include "generated/common/info/AppletInfoSources.h"
#include "generated/trikromframe/EnumTables.h"
#include "generated/trikromframe/InfoTable.h"

namespace korv::trikromframe {

// infoRows() reads a constexpr array, so it holds its values before this dynamic initializer runs.
const engine::InfoProfile infoProfile{
    .rows = infoRows(),
    .sources =
        engine::appletInfoSources<designs::trikromframeIcon, designs::trikromframeDesignImage, enumTables>(),
};

int info(int query, int index, unsigned int flag, void* value, void* data) {
    return engine::answerInfo(infoProfile, query, index, flag, value, data);
}

}  // namespace korv::trikromframe
