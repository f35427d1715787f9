#pragma once

#include "repair/breakings/AbstactBreaking.h"

#include <deque>

namespace wisp {

/// One way of being broken.
struct BreakingVariant {
    /// Only active variants are drawn.
    bool isActive = true;
    SpriteSwap srOnBreaking;
    Effects particlesOnBreaking;
    /// One for each phase; an empty one sits its phase out.
    Actions actions;
};

using BreakingVariants = std::vector<BreakingVariant>;

/// Draws one of its variants, and then offers that variant's actions in turn.
class Breaking : public AbstactBreaking {
public:
    explicit Breaking(wisp::BreakingVariants variants) : _variants(std::move(variants)) {}

    const wisp::BreakingVariants& BreakingVariants() const { return _variants; }
    /// An index into its variants, once it is broken.
    std::optional<size_t> DrawnVariant() const { return _drawnVariant; }

    bool IsBroken() const override { return _drawnVariant.has_value(); }
    void SetBrokenState() override;
    Actions Activate() override;

private:
    wisp::BreakingVariants _variants;
    std::optional<size_t> _drawnVariant;
    std::deque<Handle<AbstractAction>> _actionsQueue;
};

} // namespace wisp
