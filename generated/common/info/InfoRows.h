/*
 * Builds, at compile time, the 35 Info rows of an area-scan applet from one InfoIdentity. Most
 * rows are constants shared by every identity; the texts, design ids, board code, queue depth and
 * the 0x350 answer come from the identity. answerInfo reads the rows through an InfoProfile's span
 * and takes the first row of a query number. Each of the 35 numbers appears once, so row order
 * does not change any answer. The text pointers are stored as they are, so the identity's strings
 * must stay valid as long as the rows are queried.
 */
#pragma once

#include <array>
#include <cstdint>

#include "generated/common/info/InfoQuery.h"

namespace korv::engine {

// What the Info answers of one applet name: texts, identifiers and the few results that differ.
struct InfoIdentity {
    // Every text field ends up as the data cell of one Text row, and the pointer is stored without
    // the characters being copied.
    const char* description;
    const char* category;
    const char* capabilityTags;
    const char* appletName;
    const char* version;
    const char* buildStamp;  // version, build date (yyyymmdd) and build time (hhmmss)
    const char* firstDesignId;
    const char* secondDesignId;
    // The result of query 0x350, which writes no cell.
    std::int32_t answer0x350;
    std::int32_t queueDepth;  // query 0x1260
    // The result of query 0x880, which writes no cell.
    std::int32_t boardCode;
};

// The result of query 0x800 for every identity.
inline constexpr std::int32_t kInfoCapabilityWord = 0x20001;
// The result of query 0x1200, which takes no condition.
inline constexpr std::int32_t kInfoProcessCount = 1;

// Every query the area-scan applets' Info knows, with the identity's answers.
constexpr std::array<InfoRow, 35> infoRowsOf(const InfoIdentity& identity) {
    using enum InfoAnswer;
    using enum InfoCondition;
    // Rows left at their defaults answer kOk and check no argument. IndexZero refuses any index
    // but 0 with kErrNotExisting, and IndexAndFlagZero also refuses any flag but 0. Query 0xb00
    // answers 1 for every identity given here.
    return {{
        {.query = 0x350, .result = identity.answer0x350},
        {.query = 0x410, .result = 0},
        // Any index or flag answers as index 0 and flag 0.
        {.query = 0x411, .answer = Icon},
        {.query = 0x412, .answer = DesignImage},
        {.query = 0x413, .answer = Text, .text = identity.firstDesignId},
        {.query = 0x414, .answer = Text, .text = identity.secondDesignId},
        {.query = 0x415, .result = 1},
        {.query = 0x700, .result = 1},
        {.query = 0x750, .result = 1},
        {.query = 0x760, .result = 1},
        {.query = 0x800, .result = kInfoCapabilityWord},
        {.query = 0x870, .result = 0},
        {.query = 0x880, .result = identity.boardCode},
        {.query = 0x890, .result = 0},
        {.query = 0x900, .answer = ZeroWord},
        {.query = 0xa00, .result = 0},
        {.query = 0xb00, .result = 1},
        {.query = 0xc00, .result = 0},
        {.query = 0xd00, .result = 0},
        {.query = 0x1000, .answer = Text, .text = identity.description},
        {.query = 0x1010, .answer = Text, .text = identity.category},
        {.query = 0x1020, .answer = Text, .text = identity.capabilityTags},
        {.query = 0x1030, .answer = BoardHandle},
        {.query = 0x1040, .answer = DesignHandle},
        {.query = 0x1050, .answer = Text, .text = identity.appletName},
        {.query = 0x1060, .answer = Text, .text = identity.version},
        {.query = 0x1070, .answer = Text, .text = identity.buildStamp},
        {.query = 0x1100, .answer = Symbol},
        {.query = 0x1200, .result = kInfoProcessCount},
        {.query = 0x1210, .condition = IndexZero, .result = 1},
        {.query = 0x1220, .condition = IndexZero, .result = 1},
        {.query = 0x1230, .condition = IndexAndFlagZero, .result = 0},
        {.query = 0x1240, .condition = IndexAndFlagZero, .result = 0},
        {.query = 0x1250, .condition = IndexZero, .result = 1},
        {.query = 0x1260, .condition = IndexZero, .result = identity.queueDepth},
    }};
}

}  // namespace korv::engine
