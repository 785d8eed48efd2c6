/*
 * Answers mosaikframe's Info queries from its Info rows plus sources built from its icon, design
 * image and enumeration tables.
 */
#include "designs/mosaikframe/MosaikframeDesign.h"
#include "generated/common/info/AppletInfoSources.h"
#include "generated/mosaikframe/EnumTables.h"
#include "generated/mosaikframe/InfoTable.h"

namespace korv::mosaikframe {

const engine::InfoProfile infoProfile{
    .rows = infoRows(),
    .sources =
        engine::appletInfoSources<designs::mosaikframeIcon, designs::mosaikframeDesignImage, enumTables>(),
};

// Passes every argument on unchanged and returns whatever answerInfo returns.
int info(int query, int index, unsigned int flag, void* value, void* data) {
    return engine::answerInfo(infoProfile, query, index, flag, value, data);
}

}  // namespace korv::mosaikframe
