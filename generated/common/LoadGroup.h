#pragma once

#include <cstdint>
#include <span>

namespace korv::engine {

class ParameterEngine;

// Rows whose setters check them against one another. A load checks such a group on the values it
// proposes (the file's, standing as the rows' shadows before any setter runs). Only where they do not
// hold together does it replace some of them, part by part: the parts keep the file's values one after
// the other wherever the group can still hold so, first those whose file values hold beside the values
// before the load, in the group's order, then the others; the rest take what a save just before the
// load wrote. The setters then run once each, in table order, on values that hold together.
struct LoadGroup {
    struct Row {
        int32_t id;
        uint8_t part;  // the rows of a part share its number, and stand together
    };
    // The group's rows by part, in the order in which the parts keep the file's values.
    std::span<const Row> rows;
    // Whether the values standing as the rows' shadows hold together.
    bool (*holds)(ParameterEngine& engine) = nullptr;
};

}  // namespace korv::engine
