#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "generated/common/info/InfoQuery.h"

namespace korv::engine {

// The board every design here is built for: the design runtime gets it when the design comes from a
// file, and Info reports it.
inline constexpr std::int32_t kBoardCode = 1877;

// Every applet here is of one release, built on one day.
inline constexpr const char* kAppletVersion = "2.1.2.5";
inline constexpr const char* kBuildDate = "20180718";  // yyyymmdd

// The build stamp Info reports: version, build date and the applet's build time (hhmmss).
struct BuildStamp {
    char text[32];
};

constexpr BuildStamp buildStampAt(const char* buildTime) {
    BuildStamp stamp{};
    std::size_t length = 0;
    for (const char* part : {kAppletVersion, ".", kBuildDate, ".", buildTime}) {
        for (; *part != '\0'; ++part) stamp.text[length++] = *part;
    }
    return stamp;
}

// What an applet's Info states of itself; every other answer is its family's or the same in all.
struct AppletInfoValues {
    const char* description;     // 0x1000
    const char* capabilityTags;  // 0x1020
    const char* appletName;      // 0x1050
    BuildStamp buildStamp;       // 0x1070
    const char* firstDesignId;   // 0x413
    const char* secondDesignId;  // 0x414
    std::int32_t answer350;      // 0x350
    std::int32_t queueDepth;     // 0x1260
};

// What Info states alike for every applet of a family (area or line scan).
struct InfoFamily {
    const char* category;    // 0x1010
    std::int32_t answerB00;  // 0xb00
};

inline constexpr std::size_t kInfoRowCount = 35;

// Every query an applet's Info knows, with its answer.
constexpr std::array<InfoRow, kInfoRowCount> appletInfoRows(const AppletInfoValues& v,
                                                            const InfoFamily& family) {
    using enum InfoAnswer;
    using enum InfoCondition;
    constexpr std::int32_t kCapabilityWord = 0x20001;
    constexpr std::int32_t kProcessCount = 1;
    return {{
        {.query = 0x350, .result = v.answer350},
        {.query = 0x410, .result = 0},
        // Any index or flag answers as index 0 and flag 0.
        {.query = 0x411, .answer = Icon},
        {.query = 0x412, .answer = DesignImage},
        {.query = 0x413, .answer = Text, .text = v.firstDesignId},
        {.query = 0x414, .answer = Text, .text = v.secondDesignId},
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
        {.query = 0xb00, .result = family.answerB00},
        {.query = 0xc00, .result = 0},
        {.query = 0xd00, .result = 0},
        {.query = 0x1000, .answer = Text, .text = v.description},
        {.query = 0x1010, .answer = Text, .text = family.category},
        {.query = 0x1020, .answer = Text, .text = v.capabilityTags},
        {.query = 0x1030, .answer = BoardHandle},
        {.query = 0x1040, .answer = DesignHandle},
        {.query = 0x1050, .answer = Text, .text = v.appletName},
        {.query = 0x1060, .answer = Text, .text = kAppletVersion},
        {.query = 0x1070, .answer = Text, .text = v.buildStamp.text},
        {.query = 0x1100, .answer = Symbol},
        {.query = 0x1200, .result = kProcessCount},
        {.query = 0x1210, .condition = IndexZero, .result = 1},
        {.query = 0x1220, .condition = IndexZero, .result = 1},
        {.query = 0x1230, .condition = IndexAndFlagZero, .result = 0},
        {.query = 0x1240, .condition = IndexAndFlagZero, .result = 0},
        {.query = 0x1250, .condition = IndexZero, .result = 1},
        {.query = 0x1260, .condition = IndexZero, .result = v.queueDepth},
    }};
}

}  // namespace korv::engine
