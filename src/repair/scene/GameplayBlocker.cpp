/*
 * Keeps a collider enabled exactly while its set of holders is not empty, by refreshing it on
 * creation and after each change.
 */
#include "repair/scene/GameplayBlocker.h"

#include "engine/core/Core.h"
#include "engine/input/Collider.h"

namespace wisp {

WISP_COMPONENT(GameplayBlocker);

void GameplayBlocker::Describe(Fields& fields) {
    fields.Required("collider", _collider);
}

void GameplayBlocker::Block(const Component& holder) {
    _lockBehaviours.insert(&holder);
    Refresh();
}

void GameplayBlocker::Unblock(const Component& holder) {
    // Other holders keep the collider enabled.
    _lockBehaviours.erase(&holder);
    Refresh();
}

void GameplayBlocker::Refresh() {
    _collider->SetEnabled(IsBlocking());
}

} // namespace wisp
