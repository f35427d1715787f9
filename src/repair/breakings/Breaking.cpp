/*
 * Draws one active variant, applies its broken look and queues its actions, of which Activate then
 * takes one per call.
 */
#include "repair/breakings/Breaking.h"

#include "engine/base/Random.h"

namespace wisp {

void Breaking::SetBrokenState() {
    std::vector<size_t> active;
    for (size_t i = 0; i < _variants.size(); ++i)
        if (_variants[i].isActive)
            active.push_back(i);
    // Picks an index into the full list: with variants 0 and 2 active, the result is 0 or 2.
    _drawnVariant = Rng().Pick(active);

    const BreakingVariant& variant = _variants[*_drawnVariant];
    variant.srOnBreaking.Apply();
    Play(variant.particlesOnBreaking);
    for (AbstractAction* action : variant.actions)
        if (action)
            action->SetBrokenLook();
    _actionsQueue.assign(variant.actions.begin(), variant.actions.end());
}

Actions Breaking::Activate() {
    if (_actionsQueue.empty())
        return {};
    const Handle<AbstractAction> action = _actionsQueue.front();
    // Removed even if it is empty, so that it uses up its phase.
    _actionsQueue.pop_front();
    if (!action)
        return {};
    action->Activate();
    return {action};
}

} // namespace wisp
