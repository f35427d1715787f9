#pragma once

#include "repair/InstrumentId.h"

#include <compare>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace wisp {

/// Every way in which a breaking can be drawn, each reduced to what its phases need from the panel.
class Draws {
public:
    struct Phase {
        std::set<InstrumentId> tools;
        size_t newParts = 0;

        size_t Slots() const { return tools.size() + newParts; }
        auto operator<=>(const Phase&) const = default; // NOLINT(modernize-use-nullptr): the compiler's own 0
    };
    using Draw = std::vector<Phase>;

    /// No way at all.
    Draws() = default;
    explicit Draws(Draw only) : _draws{std::move(only)} {}

    /// One of these or one of those.
    Draws Or(const Draws& other) const;
    /// One of these together with one of those.
    Draws And(const Draws& other) const;
    /// Between `least` and `most` of the candidates together.
    static Draws SomeOf(const std::vector<Draws>& candidates, int least, int most);

    /// What would keep a child from playing some draw to its end.
    std::optional<std::string> FindFault(size_t slots) const;

private:
    std::set<Draw> _draws;
};

} // namespace wisp
