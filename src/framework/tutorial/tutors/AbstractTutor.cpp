/*
 * Holds what the tutors share: fading the hand's sprites, cancelling the camera's zoom, and
 * resetting the hand before a loop.
 */
#include "framework/tutorial/tutors/AbstractTutor.h"

#include "engine/core/Core.h"
#include "engine/graphics/SpriteRenderer.h"

namespace wisp {

void TutorBase::Describe(Fields& fields) {
    fields.Authored("rotatable", _rotatable)
        .Required("visualRoot", _visualRoot)
        .Required("sprites", _sprites);
}

void TutorBase::SyncScale(float zoomFactor) {
    // At a zoom factor of 2 the scale is 0.5.
    GetTransform().SetLocalScale(1 / zoomFactor);
}

Tween TutorBase::SetVisualAlpha(float targetAlpha, float time) {
    // The first sprite's alpha speaks for them all, so the list must not be empty.
    return TweenValue(
        *this, [this] { return _sprites.at(0)->Alpha(); },
        [this](float alpha) {
            for (SpriteRenderer* sprite : _sprites)
                sprite->SetAlpha(alpha);
        },
        targetAlpha, time);
}

Sequence TutorBase::BeginLoop(float visualRotationZ) {
    Sequence loop = NewSequence();
    _tween.Start(loop);
    if (_rotatable)
        _visualRoot->SetRotation(visualRotationZ);
    // A loop that was cut short may have left the hand pressed.
    _visualRoot->SetLocalScale(1);
    return loop;
}

} // namespace wisp
