/*
 * Builds mosaikframe's Info rows once at compile time from constant strings and hands them out as
 * a span.
 */
#include "generated/mosaikframe/InfoTable.h"

#include "generated/common/info/AppletInfoRows.h"

namespace korv::mosaikframe {

using namespace korv::engine;

namespace {

// The adjacent literals are joined into one string with no separator added, so every piece except
// the last must end with its own space.
constexpr const char* kDescription =
    "Captureset with support of StreamDMA technology, 14 bit image processing (per color component), white "
    "balancing and lookup table for one CoaXPress Bayer area scan camera with 1 port (12.5 Gbps) and "
    "supported "
    "transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).";
// A category path whose levels are separated by a colon.
constexpr const char* kCategory = "Capturesets:Area";
// Comma-separated key=value tags.
constexpr const char* kCapabilityTags =
    "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cxp,lag=1";
constexpr const char* kAppletName = "mosaikframe";
// kBuildStamp below starts with this same version string.
constexpr const char* kVersion = "2.1.2.5";
// Version, build date (yyyymmdd) and build time (hhmmss).
constexpr const char* kBuildStamp = "2.1.2.5.20180718.091258";
constexpr const char* kFirstDesignId = "6f1c2a3e-9b4d-4c7a-8e21-3d5f7a9b0c12";
constexpr const char* kSecondDesignId = "a83e5d71-2c4f-4b9e-9d06-58e1f4c7b2a9";

// Because kRows is constexpr, appletInfoRows runs at compile time. boardCode is the shared
// kBoardCode, and answer350 and queueDepth are fixed at 0 and 10.
constexpr auto kRows = appletInfoRows({.description = kDescription,
                                       .category = kCategory,
                                       .capabilityTags = kCapabilityTags,
                                       .appletName = kAppletName,
                                       .version = kVersion,
                                       .buildStamp = kBuildStamp,
                                       .firstDesignId = kFirstDesignId,
                                       .secondDesignId = kSecondDesignId,
                                       .boardCode = kBoardCode,
                                       .answer350 = 0,
                                       .queueDepth = 10});

}  // namespace

// Returns a view of the namespace-scope kRows, so the span stays valid for the whole program.
std::span<const korv::engine::InfoRow> infoRows() {
    return kRows;
}

}  // namespace korv::mosaikframe
