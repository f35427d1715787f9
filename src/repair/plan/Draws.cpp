/*
 * Works out what the panel must offer in every way an event can be drawn, and looks for a draw
 * that cannot be played. Or gathers alternatives, And merges breakings that are drawn together
 * phase by phase, and SomeOf builds on both. Equal draws fall together in the set.
 */
#include "repair/plan/Draws.h"

#include "repair/scene/GameplayEvent.h"

#include <algorithm>
#include <fmt/core.h>

namespace wisp {

Draws Draws::Or(const Draws& other) const {
    Draws either = *this;
    either._draws.insert(other._draws.begin(), other._draws.end());
    return either;
}

Draws Draws::And(const Draws& other) const {
    Draws both;
    for (const Draw& mine : _draws)
        for (Draw draw : other._draws) {
            draw.resize(std::max(draw.size(), mine.size()));
            for (size_t phase = 0; phase < mine.size(); ++phase) {
                // Shared tools merge but new parts add up: tool T with one part and tool T with
                // two parts need 1 + 3 = 4 slots.
                draw[phase].tools.insert(mine[phase].tools.begin(), mine[phase].tools.end());
                draw[phase].newParts += mine[phase].newParts;
            }
            both._draws.insert(std::move(draw));
        }
    return both;
}

Draws Draws::SomeOf(const std::vector<Draws>& candidates, int least, int most) {
    // By how many of the candidates so far have been taken.
    std::vector<Draws> taking(static_cast<size_t>(most) + 1);
    // One way that needs nothing. With no way at all, And would have nothing to pair with and
    // every count would stay empty.
    taking.front() = Draws(Draw());
    auto left = static_cast<int>(candidates.size());
    for (const Draws& candidate : candidates) {
        --left;
        // Counts down so that a candidate is not taken twice. Counts that can no longer reach
        // `least` are skipped: for two of three, the last candidate only updates count 2.
        for (int count = most; count > 0 && count + left >= least; --count) {
            const auto at = static_cast<size_t>(count);
            taking[at] = taking[at].Or(taking[at - 1].And(candidate));
        }
    }
    Draws some;
    for (auto count = static_cast<size_t>(least); count < taking.size(); ++count)
        some = some.Or(taking[count]);
    return some;
}

std::optional<std::string> Draws::FindFault(size_t slots) const {
    for (const Draw& draw : _draws) {
        if (std::ranges::none_of(draw, &Phase::Slots))
            return "the event can start with nothing to mend";
        int emptyInARow = 0;
        for (size_t phase = 0; phase < draw.size(); ++phase) {
            const size_t needed = draw[phase].Slots();
            if (needed > slots)
                return fmt::format("phase {} can need {} tools and parts, and the panel has {} slots",
                                   phase + 1, needed, slots);
            // Empty phases at the end are fine. If two in a row win, needs of 1, 0, 0, 1 fail at
            // phase 4, but 1, 0, 0 pass.
            if (needed > 0 && emptyInARow >= GameplayEvent::EmptyPhasesToWin)
                return fmt::format("the event can end before phase {}, as those before it can be empty",
                                   phase + 1);
            emptyInARow = needed > 0 ? 0 : emptyInARow + 1;
        }
    }
    return std::nullopt;
}

} // namespace wisp
