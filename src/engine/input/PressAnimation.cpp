/*
 * Shrinks an object when the nearest UIItem at or above it goes down and springs it back when that
 * comes up, remembering the rest scale in between.
 */
#include "engine/input/PressAnimation.h"

#include "engine/core/Core.h"
#include "engine/input/UIItem.h"

namespace wisp {

WISP_COMPONENT(PressAnimation);

void PressAnimation::Describe(Fields& fields) {
    fields.Authored("scale", _scale).Authored("seconds", _seconds);
}

void PressAnimation::OnActivate() {
    if (UIItem* item = GetObject().GetInParents<UIItem>()) {
        Listen(item->OnDown, &PressAnimation::Squeeze);
        Listen(item->OnUp, &PressAnimation::Relax);
    }
}

void PressAnimation::OnDeactivate() {
    KillTweens();
    if (_restScale)
        GetTransform().SetLocalScale(*std::exchange(_restScale, std::nullopt));
}

void PressAnimation::Squeeze() {
    KillTweens();
    // A press during the spring back keeps the first rest scale; reading the scale afresh would
    // take a half-shrunk one for rest, and the object would dwindle with quick taps.
    _restScale = _restScale.value_or(GetTransform().LocalScale());
    ScaleTo(*_restScale * _scale, _seconds);
}

void PressAnimation::Relax() {
    KillTweens();
    if (_restScale)
        ScaleTo(*_restScale, 2 * _seconds).Ease(Ease::OutBack).OnComplete([this] { _restScale.reset(); });
}

} // namespace wisp
