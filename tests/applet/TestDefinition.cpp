// The test applet's definition: the test layer over the carried mosaikframe design.

#include <cstdint>

#include "applet/RuntimeBinding.h"
#include "designs/mosaikframe/DesignFiles.h"
#include "generated/common/frame/AppletDefinition.h"
#include "tests/applet/TestLayer.h"

namespace korv::applet {
namespace {

// Wraps the embedded design file as the frame's image type. Each call reads the embedded file
// anew.
DesignImage carriedImage() {
    const designs::EmbeddedFile image = designs::mosaikframeDesignImage();
    return DesignImage{.data = image.data, .size = image.size};
}

// Answers the identity queries a host asks first; the rest are not the frame's business.
int testInfo(void* /*startedBoard*/, void* /*startedDesign*/, int query, int /*index*/, unsigned int /*flag*/,
             void* value, void* data) {
    // Identity texts by query number. A matching query writes the text pointer into `data` when it
    // is non-null and returns 0, even if `data` is null.
    const struct {
        int query;
        const char* text;
    } texts[] = {
        {.query = 0x1000, .text = "Test applet of the applet frame"},
        {.query = 0x1010, .text = "Test"},
        {.query = 0x1050, .text = "korvtestapplet"},
        {.query = 0x1060, .text = "2.5"},
        {.query = 0x1070, .text = "2.5.20260101.000000"},
    };
    for (const auto& entry : texts) {
        if (entry.query == query) {
            if (data != nullptr) {
                *static_cast<const char**>(data) = entry.text;
            }
            return 0;
        }
    }
    // Query 0x412 hands out the carried image, its size through `value` and its bytes through
    // `data`. 0x1030 and 0x1040 hand out the remembered board and design handles. Any other query
    // returns -2130.
    switch (query) {
        case 0x412:
            if (value != nullptr) {
                *static_cast<std::uint64_t*>(value) = carriedImage().size;
            }
            if (data != nullptr) {
                *static_cast<const void**>(data) = carriedImage().data;
            }
            return 0;
        case 0x1030:
        case 0x1040:
            if (value != nullptr) {
                *static_cast<void**>(value) =
                    query == 0x1030 ? rememberBoardHandle(nullptr) : rememberDesignHandle(nullptr);
            }
            return 0;
        default:
            return -2130;
    }
}

}  // namespace

// Lets tests build definitions over the same carried image without reaching the file's internal
// function.
DesignImage (*const testing::kCarriedImage)() = &carriedImage;

// Built once on first call. Unlike `makeTestDefinition`, which leaves `info` null, this definition
// answers identity queries through `testInfo`.
const AppletDefinition& appletDefinition() {
    static const AppletDefinition definition = [] {
        AppletDefinition made = testing::makeTestDefinition("mosaikframe", &carriedImage);
        made.info = &testInfo;
        return made;
    }();
    return definition;
}

}  // namespace korv::applet
