#pragma once

// What a step wrote to the simulated board, and how two write logs differ, for tests that compare the
// writes of a load or a SET with those of a twin.

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "sim/control/SimControl.h"
#include "tests/support/TestedApplets.h"
#include "tests/support/WriteLog.h"

namespace korv::loadtest {

using testing::Write;
using testing::Writes;

// A step's code and the writes the board logged while it ran.
struct Logged {
    int code = 0;
    Writes writes;
};

// Runs `step(fg)` with the board's write log cleared first.
template <class Step>
Logged logged(testing::AppletInstance& fg, Step&& step) {
    korvSimClearWriteLog(fg.boardHandle());
    const int code = step(fg);
    return {code, testing::loggedWrites(fg.boardHandle())};
}

inline Logged loadLogged(testing::AppletInstance& fg, const std::string& path) {
    return logged(fg, [&path](testing::AppletInstance& instance) { return instance.load(path); });
}

inline std::string shown(const Write& write) {
    std::ostringstream text;
    text << write;
    return text.str();
}

// The first write where two logs part, or empty when they are the same.
inline std::string firstDifference(const Writes& writes, const Writes& twins) {
    for (size_t i = 0; i < std::max(writes.size(), twins.size()); ++i) {
        if (i < writes.size() && i < twins.size() && writes[i] == twins[i]) continue;
        const std::string one = i < writes.size() ? shown(writes[i]) : "no write";
        const std::string other = i < twins.size() ? shown(twins[i]) : "no write";
        return "write " + std::to_string(i + 1) + " of " + std::to_string(writes.size()) + " is " + one +
               ", on the twin (of " + std::to_string(twins.size()) + ") " + other;
    }
    return "";
}

// The writes of `more` that `fewer` does not make as often, name and value alike, each on a line.
inline std::string writesBeyond(const Writes& more, Writes fewer) {
    std::string beyond;
    for (const Write& write : more) {
        const auto match = std::find(fewer.begin(), fewer.end(), write);
        if (match != fewer.end()) {
            fewer.erase(match);
        } else {
            beyond += "\n  " + shown(write);
        }
    }
    return beyond;
}

// The registers that `more` writes more often than `fewer` does, with both counts.
inline std::string writtenMoreOften(const Writes& more, const Writes& fewer) {
    std::map<std::string, std::pair<int, int>> counts;
    for (const Write& write : more) ++counts[write.name].first;
    for (const Write& write : fewer) ++counts[write.name].second;
    std::string registers;
    for (const auto& [name, count] : counts) {
        if (count.first > count.second) {
            registers += "\n  " + name + ": " + std::to_string(count.first) + " writes against " +
                         std::to_string(count.second);
        }
    }
    return registers;
}

}  // namespace korv::loadtest
