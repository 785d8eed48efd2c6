/*
 * Joins trikromscan's Info rows with its icon, design image and enumeration tables, and answers
 * every Info query from them.
 */
#include "designs/trikromscan/TrikromscanDesign.h"
#include "generated/common/info/AppletInfoSources.h"
#include "generated/trikromscan/EnumTables.h"
#include "generated/trikromscan/InfoTable.h"

namespace korv::trikromscan {

const engine::InfoProfile infoProfile{
    .rows = infoRows(),
    .sources =
        engine::appletInfoSources<designs::trikromscanIcon, designs::trikromscanDesignImage, enumTables>(),
};

// The query, index, flag and buffers pass unchanged to answerInfo.
int info(int query, int index, unsigned int flag, void* value, void* data) {
    return engine::answerInfo(infoProfile, query, index, flag, value, data);
}

}  // namespace korv::trikromscan
