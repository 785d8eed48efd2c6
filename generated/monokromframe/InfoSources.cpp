/*
 * Builds the info profile from this applet's info rows and the shared sources bound to its icon,
 * design image and enum tables. info() answers each query by passing it, with that profile, to
 * engine::answerInfo.
 */
#include "designs/monokromframe/MonokromframeDesign.h"
#include "generated/common/info/AppletInfoSources.h"
#include "generated/monokromframe/EnumTables.h"
#include "generated/monokromframe/InfoTable.h"

namespace korv::monokromframe {

const engine::InfoProfile infoProfile{
    .rows = infoRows(),
    .sources = engine::appletInfoSources<designs::monokromframeIcon, designs::monokromframeDesignImage,
                                         enumTables>(),
};

int info(int query, int index, unsigned int flag, void* value, void* data) {
    return engine::answerInfo(infoProfile, query, index, flag, value, data);
}

}  // namespace korv::monokromframe
