/*
 * Builds trikromscan's Info answers at compile time and returns them as a span.
 */
#include "generated/trikromscan/InfoTable.h"

#include "generated/common/info/AppletInfoRows.h"

namespace korv::trikromscan {

namespace {

// The description, tags, name and design ids repeat kInfo in Applet.cpp, so a change belongs in
// both. Category Capturesets:Line and answerB00 = 0 are what set these rows apart from
// trikromframe's.
constexpr auto kRows = engine::appletInfoRows(
    {.description = "Captureset with support of StreamDMA technology, 16 bit image processing (per color "
                    "component), white balancing and lookup table(up to 14 Bit) for one CoaXPress RGB line "
                    "scan camera with 1 port (25 Gbps) and supported transfer speed of CXP-1 (1.250 Gbps) to "
                    "CXP-6 (6.250 Gbps).",
     .category = "Capturesets:Line",
     .capabilityTags =
         "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cxp,lag=1",
     .appletName = "trikromscan",
     .version = "2.1.2.5",
     .buildStamp = "2.1.2.5.20180718.091617",
     .firstDesignId = "3b7e9c40-5d21-4f8a-b6c3-0e94d2a17f58",
     .secondDesignId = "c50d1e86-7a3b-49f2-8e15-a2f6b8c90d34",
     .boardCode = kBoardCode,
     .answer350 = 1,
     .queueDepth = 10,
     .answerB00 = 0});

}  // namespace

// The span refers to static storage and stays valid for the whole run.
std::span<const korv::engine::InfoRow> infoRows() {
    return kRows;
}

}  // namespace korv::trikromscan
