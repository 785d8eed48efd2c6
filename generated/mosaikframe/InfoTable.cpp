#include "generated/mosaikframe/InfoTable.h"

#include "generated/common/info/InfoRows.h"

namespace korv::mosaikframe {

using namespace korv::engine;

namespace {

constexpr InfoIdentity kIdentity{
    .description =
        "Captureset with support of StreamDMA technology, 14 bit image processing (per color "
        "component), white balancing and lookup table for one CoaXPress Bayer area scan camera "
        "with 1 port (12.5 Gbps) and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 "
        "(6.250 Gbps).",
    .category = "Capturesets:Area",
    .capabilityTags =
        "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cxp,lag=1",
    .appletName = "mosaikframe",
    .version = "2.1.2.5",
    .buildStamp = "2.1.2.5.20180718.091258",
    .firstDesignId = "6f1c2a3e-9b4d-4c7a-8e21-3d5f7a9b0c12",
    .secondDesignId = "a83e5d71-2c4f-4b9e-9d06-58e1f4c7b2a9",
    .answer0x350 = 0,
    .queueDepth = 10,
    .boardCode = kBoardCode,
};

constexpr auto kRows = infoRowsOf(kIdentity);

}  // namespace

std::span<const korv::engine::InfoRow> infoRows() {
    return kRows;
}

}  // namespace korv::mosaikframe
