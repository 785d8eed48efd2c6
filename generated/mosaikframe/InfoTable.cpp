#include "generated/mosaikframe/InfoTable.h"

namespace korv::mosaikframe {

using namespace korv::engine;

namespace {

constexpr const char* kDescription =
    "Captureset with support of StreamDMA technology, 14 bit image processing (per color component), white "
    "balancing and lookup table for one CoaXPress Bayer area scan camera with 1 port (12.5 Gbps) and "
    "supported "
    "transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).";
constexpr const char* kCategory = "Capturesets:Area";
constexpr const char* kCapabilityTags =
    "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cxp,lag=1";
constexpr const char* kAppletName = "mosaikframe";
constexpr const char* kVersion = "2.1.2.5";
// Version, build date (yyyymmdd) and build time (hhmmss).
constexpr const char* kBuildStamp = "2.1.2.5.20180718.091258";
constexpr const char* kFirstDesignId = "6f1c2a3e-9b4d-4c7a-8e21-3d5f7a9b0c12";
constexpr const char* kSecondDesignId = "a83e5d71-2c4f-4b9e-9d06-58e1f4c7b2a9";
constexpr std::int32_t kCapabilityWord = 0x20001;
constexpr std::int32_t kProcessCount = 1;
constexpr std::int32_t kQueueDepth = 10;

using enum InfoAnswer;
using enum InfoCondition;

constexpr InfoRow kRows[] = {
    {.query = 0x350, .result = 0},
    {.query = 0x410, .result = 0},
    // Any index or flag answers as index 0 and flag 0.
    {.query = 0x411, .answer = Icon},
    {.query = 0x412, .answer = DesignImage},
    {.query = 0x413, .answer = Text, .text = kFirstDesignId},
    {.query = 0x414, .answer = Text, .text = kSecondDesignId},
    {.query = 0x415, .result = 1},
    {.query = 0x700, .result = 1},
    {.query = 0x750, .result = 1},
    {.query = 0x760, .result = 1},
    {.query = 0x800, .result = kCapabilityWord},
    {.query = 0x870, .result = 0},
    {.query = 0x880, .result = kBoardCode},
    {.query = 0x890, .result = 0},
    {.query = 0x900, .answer = ZeroWord},
    {.query = 0xa00, .result = 0},
    {.query = 0xb00, .result = 1},
    {.query = 0xc00, .result = 0},
    {.query = 0xd00, .result = 0},
    {.query = 0x1000, .answer = Text, .text = kDescription},
    {.query = 0x1010, .answer = Text, .text = kCategory},
    {.query = 0x1020, .answer = Text, .text = kCapabilityTags},
    {.query = 0x1030, .answer = BoardHandle},
    {.query = 0x1040, .answer = DesignHandle},
    {.query = 0x1050, .answer = Text, .text = kAppletName},
    {.query = 0x1060, .answer = Text, .text = kVersion},
    {.query = 0x1070, .answer = Text, .text = kBuildStamp},
    {.query = 0x1100, .answer = Symbol},
    {.query = 0x1200, .result = kProcessCount},
    {.query = 0x1210, .condition = IndexZero, .result = 1},
    {.query = 0x1220, .condition = IndexZero, .result = 1},
    {.query = 0x1230, .condition = IndexAndFlagZero, .result = 0},
    {.query = 0x1240, .condition = IndexAndFlagZero, .result = 0},
    {.query = 0x1250, .condition = IndexZero, .result = 1},
    {.query = 0x1260, .condition = IndexZero, .result = kQueueDepth},
};

}  // namespace

std::span<const korv::engine::InfoRow> infoRows() {
    return kRows;
}

}  // namespace korv::mosaikframe
