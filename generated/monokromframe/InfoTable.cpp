/*
 * Holds the applet's info rows as one constant that engine::appletInfoRows builds. infoRows()
 * returns a span over that static storage, so the span stays valid for the program's lifetime.
 */
#include "generated/monokromframe/InfoTable.h"

#include "generated/common/info/AppletInfoRows.h"

namespace korv::monokromframe {

namespace {

// The description, capability tags, name, build stamp time and design ids repeat those in
// Applet.cpp's kInfo. Changing them in one place alone would make the two sources answer
// differently.
constexpr auto kRows = engine::appletInfoRows(
    {.description = "Captureset with support of StreamDMA technology, 16 bit image processing, lookup table "
                    "for one CoaXPress Gray area scan camera with 1 port (12.5 Gbps) and supported transfer "
                    "speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).",
     .category = "Capturesets:Area",
     .capabilityTags =
         "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cxp,lag=1",
     .appletName = "monokromframe",
     .version = "2.1.2.5",
     .buildStamp = "2.1.2.5.20180718.091349",
     .firstDesignId = "f451d625-3763-4026-be96-5ed937e164fc",
     .secondDesignId = "29187173-2e95-4d4c-a586-887e6fb1210e",
     .boardCode = kBoardCode,
     .answer350 = 0,
     .queueDepth = 9});

}  // namespace

std::span<const korv::engine::InfoRow> infoRows() {
    return kRows;
}

}  // namespace korv::monokromframe
