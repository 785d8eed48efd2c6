#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// Constant tables checked as they are built. A table is made by a lambda, `checked<[] { return ...; }>`;
// its element type's `findProblem` names the first row that breaks the table's invariants, and the
// build stops there with the problem and the row in the compiler's message, e.g. (g++)
//   in 'constexpr' expansion of 'korv::engine::table_check::failed<FixedText<18>{"an SDK id repeats"},
//   FixedText<9>{"FG_WIDTH"}>(...)'
// or (clang) "in call to 'failed(&"an SDK id repeats"[0], &"FG_WIDTH"[0])'".
namespace korv::engine {

// What a check found: nothing, or the problem and the row's name (its id's name, key or table name).
struct TableFinding {
    const char* problem = nullptr;
    const char* row = nullptr;
};

// Whether two texts are equal. Stops at the first difference: the compilers bound the steps of one
// constant evaluation, and most texts of a table differ early.
constexpr bool sameText(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// A text as a template argument, so that g++ prints it with the instantiation.
template <std::size_t N>
struct FixedText {
    char text[N]{};
    constexpr explicit FixedText(std::string_view source) { std::ranges::copy(source, text); }
};

namespace table_check {

// Reached only by a failing check: g++ shows the template arguments, clang the call's arguments.
template <FixedText Problem, FixedText Row>
constexpr bool failed(const char* problem, const char* row) {
    if (problem != nullptr && row != nullptr) throw "table check failed";
    return true;
}

}  // namespace table_check

template <auto Make>
consteval auto checkedTable() {
    constexpr auto table = Make();
    constexpr TableFinding finding = findProblem(table);
    if constexpr (finding.problem != nullptr) {
        constexpr std::string_view problem = finding.problem;
        constexpr std::string_view row = finding.row;
        static_assert(
            table_check::failed<FixedText<problem.size() + 1>(problem), FixedText<row.size() + 1>(row)>(
                finding.problem, finding.row));
    }
    return table;
}

// Stops the constant evaluation that reaches it, naming the problem and the row in the compiler's
// message as a failed table check does; `finding` is a constant (a template argument's name, say).
template <const TableFinding& finding>
constexpr void stopBuild() {
    constexpr std::string_view problem = finding.problem;
    constexpr std::string_view row = finding.row;
    table_check::failed<FixedText<problem.size() + 1>(problem), FixedText<row.size() + 1>(row)>(
        finding.problem, finding.row);
}

// The table that `Make` returns, once its check has passed.
template <auto Make>
inline constexpr auto checked = checkedTable<Make>();

}  // namespace korv::engine
