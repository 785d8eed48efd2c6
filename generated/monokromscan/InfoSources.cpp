/*
 * Answers Info queries for monokromscan. infoProfile pairs the Info rows with sources built from
 * the design's icon, its design image and its enumeration tables. info() passes every query, with
 * its arguments unchanged, to engine::answerInfo and returns that result.
 */
#include "designs/monokromscan/MonokromscanDesign.h"
#include "generated/common/info/AppletInfoSources.h"
#include "generated/monokromscan/EnumTables.h"
#include "generated/monokromscan/InfoTable.h"

namespace korv::monokromscan {

const engine::InfoProfile infoProfile{
    .rows = infoRows(),
    .sources =
        engine::appletInfoSources<designs::monokromscanIcon, designs::monokromscanDesignImage, enumTables>(),
};

int info(int query, int index, unsigned int flag, void* value, void* data) {
    return engine::answerInfo(infoProfile, query, index, flag, value, data);
}

}  // namespace korv::monokromscan
