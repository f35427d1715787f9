#pragma once

#include "repair/breakings/AbstactBreaking.h"

namespace wisp {

/// Of two road signs, one goes missing and the other is broken in another way.
class SignBreaking : public AbstactBreaking {
public:
    struct Sign {
        Handle<Transform> root;
        Handle<AbstactBreaking> other;
        Handle<AbstactBreaking> missing;
        /// The sign leans if `other` has broken this.
        Handle<AbstactBreaking> rotated;
    };

    SignBreaking(Sign sign1, Sign sign2) : _sign1(std::move(sign1)), _sign2(std::move(sign2)) {}

    /// Until it has been drawn it has no actions to offer.
    bool IsBroken() const override { return true; }
    void SetBrokenState() override;
    Actions Activate() override { return ActivateAll(_activeBreakings); }

private:
    Sign _sign1;
    Sign _sign2;
    Breakings _activeBreakings;
};

} // namespace wisp
