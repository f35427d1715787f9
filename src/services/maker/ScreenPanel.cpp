/*
 * Fades a panel in or out and switches its object on and off around the fade. The panel hands each
 * change to one of its two behaviours, and a behaviour keeps a single tween that it kills before
 * starting the next. Beginning one direction also stops the tween of the other, so that a show and
 * a hide do not pull on the alpha together.
 */
#include "services/maker/ScreenPanel.h"

#include "engine/core/Core.h"
#include "engine/graphics/CanvasGroup.h"

namespace wisp {

WISP_COMPONENT(AlphaShowBehavior);
WISP_COMPONENT(AlphaHideBehavior);

void AlphaFade::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup).Authored("duration", duration).Authored("ease", ease);
}

Tween AlphaFade::Start(Behaviour& owner) const {
    CanvasGroup* group = canvasGroup;
    const auto get = [group] { return group->Alpha(); };
    const auto set = [group](float value) { group->SetAlpha(value); };
    return owner.TweenValue(*group, get, set, alpha, duration).Ease(ease);
}

void AlphaFade::Finish() const {
    canvasGroup->SetAlpha(alpha);
}

Tween AlphaShowBehavior::Show() {
    Reset();
    return _behaviorTween = _fade.Start(*this);
}

void AlphaShowBehavior::ShowInstant() {
    Reset();
    _fade.Finish();
}

Tween AlphaHideBehavior::Hide() {
    Reset();
    return _behaviorTween = _fade.Start(*this);
}

void AlphaHideBehavior::HideInstant() {
    Reset();
    _fade.Finish();
}

void AbstractScreenPanel::Describe(Fields& fields) {
    fields.Required("showBehavior", _showBehavior).Required("hideBehavior", _hideBehavior);
}

Tween AbstractScreenPanel::Show() {
    BeginShow();
    return _showBehavior->Show();
}

void AbstractScreenPanel::ShowInstant() {
    BeginShow();
    _showBehavior->ShowInstant();
}

Tween AbstractScreenPanel::Hide() {
    BeginHide();
    // Deactivation waits for the fade to complete, since an inactive object would vanish before
    // its fade was seen.
    return _hideBehavior->Hide().OnComplete([this] { GetObject().SetActive(false); });
}

void AbstractScreenPanel::HideInstant() {
    BeginHide();
    _hideBehavior->HideInstant();
    GetObject().SetActive(false);
}

void AbstractScreenPanel::BeginShow() {
    // The hook runs before activation, so an override may still find the object inactive.
    OnShow();
    GetObject().SetActive(true);
    _hideBehavior->Reset();
}

void AbstractScreenPanel::BeginHide() {
    OnHide();
    _showBehavior->Reset();
}

} // namespace wisp
