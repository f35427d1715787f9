/*
 * Supplies the shared steps from which decorations build their arrival and their answer to a
 * click. Hiding works through two switches on the root, its scale and its active state, and
 * ShowRoot sets both.
 */
#include "city/rewards/animations/BaseLocationRewardAnim.h"

#include "engine/core/Core.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"

namespace wisp {

WISP_COMPONENT(BaseLocationRewardAnim);

void BaseLocationRewardAnim::Describe(Fields& fields) {
    fields.Required("rootObj", _rootObj).Injected(_soundManager);
}

void BaseLocationRewardAnim::PrepareAppearing() {
    // Scale goes first, so the root is never active at full size.
    _rootObj->GetTransform().SetLocalScale(0);
    _rootObj->SetActive(true);
}

float BaseLocationRewardAnim::AppearingAnim(Callback<>) {
    ShowRoot();
    return 0;
}

void BaseLocationRewardAnim::ShowRoot() {
    _rootObj->GetTransform().SetLocalScale(1);
    _rootObj->SetActive(true);
}

float BaseLocationRewardAnim::GrowIn(Transform& part, float seconds, Callback<> happy) {
    ShowRoot();
    part.SetLocalScale(0);
    // The click act follows the growth and is not part of the returned seconds.
    ScaleTo(part, 1, seconds).Ease(Ease::OutBack).OnComplete([this, happy] { ClickAnim(happy); });
    return seconds;
}

void BaseLocationRewardAnim::FadeIn(Object& part, float seconds) {
    for (SpriteRenderer* sprite : part.GetAllInChildren<SpriteRenderer>())
        if (const float alpha = sprite->Alpha(); alpha > 0) {
            sprite->SetAlpha(0);
            SpriteRendererExtensions::SetAlpha(sprite, alpha, seconds);
        }
}

void BaseLocationRewardAnim::Perform(Collider& collider, Routine act) {
    // While a performance runs, a further act is dropped, not queued.
    if (!_performance)
        _performance = Start(Performance(&collider, std::move(act)));
}

Routine BaseLocationRewardAnim::Performance(Handle<Collider> collider, Routine act) {
    collider->SetEnabled(false);
    co_await std::move(act);
    collider->SetEnabled(true);
}

} // namespace wisp
