/*
 * Collects the visible renderers once, at creation, and from then on gives them all the same
 * alpha. Renderers added later are not part of the group.
 */
#include "city/street/FadeGroup.h"

#include "engine/core/Core.h"
#include "engine/graphics/Renderer.h"

namespace wisp {

WISP_COMPONENT(FadeGroup);

void FadeGroup::Describe(Fields& fields) {
    fields.Authored("alpha", _alpha);
}

void FadeGroup::OnCreate() {
    for (Renderer* renderer : GetObject().GetAllInChildren<Renderer>(Search::IncludeInactive))
        if (renderer->Alpha() > 0)
            _renderers.emplace_back(renderer);
    Apply(_alpha);
}

Tween FadeGroup::SetAlpha(float alpha, float seconds) {
    return _fade.Start(TweenValue(_alpha, alpha, seconds, [this](float value) { Apply(value); }))
        .Ease(Ease::Linear);
}

void FadeGroup::Apply(float alpha) {
    // Kept at every step, so a new fade starts from the alpha reached so far.
    _alpha = alpha;
    for (Renderer* renderer : _renderers)
        renderer->SetAlpha(alpha);
}

} // namespace wisp
