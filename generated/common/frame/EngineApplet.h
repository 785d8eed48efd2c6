#pragma once

#include "generated/common/AppletForm.h"
#include "generated/common/RuntimeBlock.h"
#include "generated/common/frame/AppletDefinition.h"
#include "generated/common/frame/EngineLayer.h"
#include "generated/common/info/AppletInfoSources.h"

namespace korv::engine {

// The plug-in's definition of the applet whose form `Form` returns: the engine layer over its profile,
// its Info answers and design image, and the identity every applet here shares but for its name.
template <const AppletForm& (*Form)()>
const applet::AppletDefinition& engineAppletDefinition() {
    static const InfoProfile info{.rows = Form().infoRows, .sources = appletInfoSources<Form>()};
    static const applet::AppletDefinition definition{
        .identity = {.fixedName = Form().profile.appletName,
                     .vendorName = "Korvane GmbH",
                     .version = "2.5",
                     .loadAppletId = 0,
                     .boardCode = kBoardCode},
        .settingsCaseSensitive = Form().settingsCaseSensitive,
        .designImage =
            [] {
                const designs::EmbeddedFile image = Form().design.image();
                return applet::DesignImage{.data = image.data, .size = image.size};
            },
        .createParameterLayer =
            [](applet::AppletInstance& instance) { return createEngineLayer(Form().profile, instance); },
        .runtimeTextIds = runtimeBlockIds,
        .info = [](void* startedBoard, void* startedDesign, int query, int index, unsigned int flag,
                   void* value, void* data) -> int {
            return answerInfo(info, {.board = startedBoard, .design = startedDesign}, query, index, flag,
                              value, data);
        },
    };
    return definition;
}

}  // namespace korv::engine
