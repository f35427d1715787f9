/*
 * Passes breaking on to its children: SetBrokenState draws some of them and keeps the draw, and
 * Activate later asks just those for their actions.
 */
#pragma once

#include "repair/breakings/AbstactBreaking.h"

#include <algorithm>

namespace wisp {

/// Breaks some of its children.
class AlternativeBreaking : public AbstactBreaking {
public:
    explicit AlternativeBreaking(Breakings breakings, int minCount = 1, int maxCount = 1)
        : _breakings(std::move(breakings)), _minCount(minCount), _maxCount(maxCount) {}

    bool IsBroken() const override { return std::ranges::any_of(_breakings, &AbstactBreaking::IsBroken); }
    // BreakSome takes its candidates by value, so the draw leaves _breakings whole for IsBroken.
    void SetBrokenState() override { _activeBreakings = BreakSome(_breakings, _minCount, _maxCount, Rng()); }
    Actions Activate() override { return ActivateAll(_activeBreakings); }

private:
    Breakings _breakings;
    int _minCount;
    int _maxCount;
    Breakings _activeBreakings;
};

} // namespace wisp
