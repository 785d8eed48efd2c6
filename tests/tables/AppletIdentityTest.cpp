// What tells one applet's design from another's: the design's applet id (the number in its header and
// the text FG_APPLET_ID answers) and the two design ids its Info answers. An applet copied from
// another keeps the other's until each is changed, and a host then takes the one for the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "generated/common/RegisterKeys.h"
#include "tests/support/TestedProfiles.h"

namespace {

using korv::engine::Reg;

// The value of `key` on the design's first line that starts with `lineStart`: a quoted value without
// its quotes, else up to the next blank; empty when the line or the key is missing.
std::string designField(std::string_view design, std::string_view lineStart, std::string_view key) {
    for (size_t begin = 0; begin < design.size();) {
        const size_t end = std::min(design.find('\n', begin), design.size());
        const std::string_view line = design.substr(begin, end - begin);
        begin = end + 1;
        if (!line.starts_with(lineStart)) continue;
        std::string marker(" ");
        marker.append(key).append("=");
        const size_t at = line.find(marker);
        if (at == std::string_view::npos) return {};
        std::string_view value = line.substr(at + marker.size());
        if (value.starts_with('"')) {
            value.remove_prefix(1);
            return std::string(value.substr(0, value.find('"')));
        }
        return std::string(value.substr(0, value.find_first_of(" \r")));
    }
    return {};
}

TEST(AppletIdentity, NoTwoAppletsShareAnAppletIdOrADesignId) {
    const std::string uidLine =
        std::string("register name=") + registerPath(Reg::AppletPropertiesAppletUid) + " ";
    std::map<std::string, std::string> owners;  // "<kind>: <value>" -> the applet that has it
    for (const korv::testing::TestedProfile& tested : korv::testing::testedProfiles()) {
        const korv::designs::EmbeddedFile image = tested.designImage();
        const std::string_view design(reinterpret_cast<const char*>(image.data), image.size);
        const korv::engine::AppletInfoValues& info = tested.form().design.info;
        const struct {
            const char* kind;
            std::string value;
        } ids[] = {
            {.kind = "design's applet id (its header's appletid)",
             .value = designField(design, "design ", "appletid")},
            {.kind = "applet-id text (FG_APPLET_ID, the design's AppletUid)",
             .value = designField(design, uidLine, "value")},
            {.kind = "design id (Info 0x413 and 0x414)", .value = info.firstDesignId},
            {.kind = "design id (Info 0x413 and 0x414)", .value = info.secondDesignId},
        };
        for (const auto& id : ids) {
            EXPECT_FALSE(id.value.empty()) << tested.name << " has no " << id.kind;
            const auto [holder, added] = owners.emplace(std::string(id.kind) + ": " + id.value, tested.name);
            EXPECT_TRUE(added) << tested.name << " has the " << id.kind << " '" << id.value << "' of "
                               << holder->second;
        }
    }
}

}  // namespace
