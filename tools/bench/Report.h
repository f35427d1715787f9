#pragma once

#include <optional>
#include <string_view>

namespace wisp {

/// Prints figures as they come, and remembers whether any was over its budget.
class Report {
public:
    struct Figure {
        std::string_view name;
        double value = 0;
        std::string_view unit;
        std::optional<double> budget;
        /// What the same costs with no game at all.
        std::optional<double> floor;
        /// The scene in which it was at its worst.
        std::string_view where;
    };

    void Heading(std::string_view text) const;
    void Add(const Figure& figure);
    bool IsWithinBudgets() const { return _withinBudgets; }

private:
    bool _withinBudgets = true;
};

} // namespace wisp
