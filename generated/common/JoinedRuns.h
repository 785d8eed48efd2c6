#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>

namespace korv::engine {

// One table made of runs that live in different places (an applet's own rows and a shared block's),
// in the order given. The total is fixed by the caller, so a run that grows or shrinks stops the
// join at its first use instead of shifting every later row unnoticed.
template <class Row, std::size_t Count>
std::array<Row, Count> joinRuns(std::initializer_list<std::span<const Row>> runs) {
    std::size_t total = 0;
    for (std::span<const Row> run : runs) total += run.size();
    if (total != Count) throw std::length_error("joined runs do not fill the table");
    std::array<Row, Count> rows{};
    auto next = rows.begin();
    for (std::span<const Row> run : runs) next = std::copy(run.begin(), run.end(), next);
    return rows;
}

}  // namespace korv::engine
