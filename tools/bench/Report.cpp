/*
 * Prints each figure as one aligned line and folds every budget check into a flag that, once
 * false, stays false.
 */
#include "Report.h"

#include <fmt/core.h>

namespace wisp {

void Report::Heading(std::string_view text) const {
    fmt::print("{}\n", text);
}

void Report::Add(const Figure& figure) {
    fmt::print("  {:<40}{:>9.2f} {:<5}", figure.name, figure.value, figure.unit);
    if (figure.floor)
        fmt::print("  floor {:.2f}", *figure.floor);
    if (figure.budget) {
        // A value equal to its budget passes, so a budget of 0 admits 0.
        const bool within = figure.value <= *figure.budget;
        fmt::print("  budget {:.2f}  {}", *figure.budget, within ? "ok" : "OVER");
        _withinBudgets &= within;
    }
    if (!figure.where.empty())
        fmt::print("  ({})", figure.where);
    fmt::print("\n");
    std::fflush(stdout);
}

} // namespace wisp
