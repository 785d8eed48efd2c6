#pragma once

// The groups of rows that a load checks against one another before any setter runs (engine::LoadGroup),
// on the values a run stored as their shadows, and the rows it replaces where they do not hold together.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "generated/common/LoadGroup.h"
#include "generated/common/persist/FileValues.h"

namespace korv::persist {

class GroupChecks {
public:
    GroupChecks(engine::ParameterEngine& engine, FileValues& values);

    enum class Verdict : uint8_t {
        Hold,       // every group holds, or is left to its setters
        Replaced,   // rows of a group were replaced: the run starts again with their saved values
        WantSaved,  // a group does not hold: the next run needs its rows' saved values
    };
    // Checks each group on the values standing as the shadows, in the profile's order.
    Verdict check();
    // Between runs, with the instance as before the load: reads the saved values of the rows of each
    // group that did not hold.
    void readSavedValues();

private:
    enum class Stage : uint8_t { Unchecked, Failing, SavedRead, Settled };

    using Part = std::pair<size_t, size_t>;  // a part's first row in the group and the row after its last

    bool open(const engine::ParamRow& row) const;
    bool resolve(const engine::LoadGroup& group);
    std::vector<Part> partsOf(const engine::LoadGroup& group) const;
    bool stand(const engine::LoadGroup& group, Part part, bool file);
    std::vector<Part> keepingOrder(const engine::LoadGroup& group);
    bool chooseFrom(const engine::LoadGroup& group, std::span<const Part> order, size_t at,
                    std::vector<bool>& keeps);

    engine::ParameterEngine& engine;
    FileValues& values;
    std::vector<Stage> stages;  // by group
};

}  // namespace korv::persist
