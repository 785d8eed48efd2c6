/*
 * Builds trikromframe's Info answers at compile time and hands them out as a span.
 */
#include "generated/trikromframe/InfoTable.h"

#include "generated/common/info/AppletInfoRows.h"

namespace korv::trikromframe {

namespace {

// The description, tags, name, design ids, answer350 and queueDepth repeat kInfo in Applet.cpp, so
// a change belongs in both. The buildStamp begins with the version text and ends with the stamp
// that Applet.cpp passes to buildStampAt.
constexpr auto kRows = engine::appletInfoRows(
    {.description = "Captureset with support of StreamDMA technology, 16 bit image processing (per color "
                    "component), white balancing and lookup table(up to 14 Bit) for one CoaXPress RGB area "
                    "scan camera with 1 port (25 Gbps) and supported transfer speed of CXP-1 (1.250 Gbps) to "
                    "CXP-6 (6.250 Gbps).",
     .category = "Capturesets:Area",
     .capabilityTags =
         "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cxp,lag=1",
     .appletName = "trikromframe",
     .version = "2.1.2.5",
     .buildStamp = "2.1.2.5.20180718.091439",
     .firstDesignId = "8b8143bb-a71b-402d-a17b-8a45e31d9f3f",
     .secondDesignId = "e8b7b48d-a5ec-4504-9289-512f33eb7415",
     .boardCode = kBoardCode,
     .answer350 = 1,
     .queueDepth = 10});

}  // namespace

// The span points into static storage and stays valid for the whole run.
std::span<const korv::engine::InfoRow> infoRows() {
    return kRows;
}

}  // namespace korv::trikromframe
