/*
 * Fades the shadow in and out through one shared tween, and switches its collider along with it.
 */
#include "framework/tutorial/Shadow.h"

#include "engine/core/Core.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Collider.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"

namespace wisp {

WISP_COMPONENT(Shadow);

void Shadow::Describe(Fields& fields) {
    fields.Authored("showAlpha", _showAlpha).Required("sprite", _sprite).Required("collider", _collider);
}

void Shadow::Show() {
    SetAlpha(_showAlpha);
    // Switched on at once, so touches are blocked from the first moment of the fade, whereas Hide
    // waits for its fade to end.
    _collider->SetEnabled(true);
}

void Shadow::Hide() {
    SetAlpha(0, {this, [this] { _collider->SetEnabled(false); }});
}

void Shadow::SetAlpha(float alpha, const Callback<>& callback) {
    constexpr float FadeSeconds = 0.2f;
    _tween.Start(SpriteRendererExtensions::SetAlpha(_sprite, alpha, FadeSeconds, callback));
}

} // namespace wisp
