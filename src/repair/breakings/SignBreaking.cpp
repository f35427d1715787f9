/*
 * Draws evenly which sign goes missing, breaks the other in its own way, and then leans the signs
 * that this has left rotated.
 */
#include "repair/breakings/SignBreaking.h"

#include "engine/core/Core.h"

namespace wisp {
namespace {

constexpr float Sign1Lean = 11;
constexpr float Sign2Lean = -9;

} // namespace

void SignBreaking::SetBrokenState() {
    const bool secondIsMissing = Rng().Range(0, 2) == 0;
    _activeBreakings =
        secondIsMissing ? Breakings{_sign1.other, _sign2.missing} : Breakings{_sign1.missing, _sign2.other};
    for (const auto& breaking : _activeBreakings)
        breaking->SetBrokenState();

    // Asked only after the breakings have run, since they settle it.
    if (_sign1.rotated->IsBroken())
        _sign1.root->SetRotation(Sign1Lean);
    if (_sign2.rotated->IsBroken())
        _sign2.root->SetRotation(Sign2Lean);
}

} // namespace wisp
