/*
 * Shows a promoted app's icon as a button, if its rules allow it and its picture can be loaded.
 * CheckForShow is the way in: it prepares the sprite and then calls the virtual Show, which grows
 * and pulses the icon and hands over to Shake. Shake starts itself again at the end of each round,
 * so the motion goes on until KillTweens ends it in Show or Hide. SmallIconButton adds to Show the
 * removal of the object whose place it takes.
 */
#include "kova/crosspromo/icons/CrosspromoIconButtons.h"

#include "engine/core/Core.h"
#include "engine/graphics/SpriteRenderer.h"
#include "kova/crosspromo/CrosspromoController.h"
#include "kova/crosspromo/downloads/CrosspromoLoadManager.h"
#include "kova/crosspromo/icons/IconController.h"

namespace wisp {

WISP_COMPONENT(BaseCrosspromoIconButton);
WISP_COMPONENT(SmallIconButton);

namespace {

constexpr float ShowDelay = 0.5f;
constexpr float GrowSeconds = 0.4f;
constexpr float ShrinkSeconds = 0.2f;
constexpr float PulseScale = 1.05f;
constexpr float PulseSeconds = 0.35f;
constexpr int PulseLoops = 4;
constexpr float ShakeRest = 10;
constexpr float ShakeOffset = 0.1f;
constexpr float ShakeSeconds = 0.1f;
constexpr int ShakeLoops = 3;

} // namespace

void BaseCrosspromoIconButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Authored("iconType", _iconType)
        .Authored("scale", _scale)
        .Authored("iconSprite", _iconSprite)
        .Injected(_crosspromoController)
        .Injected(_loadManager);
}

bool BaseCrosspromoIconButton::CheckForShow() {
    // The tests run from left to right, so LoadSprite comes last: it needs _iconSprite, and it
    // changes the renderer.
    const bool ready =
        _iconSprite && _scale > 0 && _crosspromoController->Icon().IsAvailable(_iconType) && LoadSprite();
    if (ready)
        Show();
    return ready;
}

bool BaseCrosspromoIconButton::LoadSprite() {
    const Sprite sprite = _loadManager->LoadSprite(_crosspromoController->Icon().GetCachePath(_iconType));
    if (!sprite)
        return false;
    _iconSprite->SetSprite(sprite);
    _iconSprite->SetColor({});
    // Brings a picture of any size to the same width: with _scale at 2, one 200 wide is scaled by
    // 0.01 and one 400 wide by 0.005.
    _iconSprite->GetTransform().SetLocalScale(_scale / sprite.rect.Width());
    return true;
}

Sequence BaseCrosspromoIconButton::Show() {
    // This also cancels a Hide under way, whose completion would switch the object off again.
    KillTweens();
    GetObject().SetActive(true);
    _crosspromoController->Icon().Show(_iconType);
    GetTransform().SetLocalScale(0);
    // The icon stays at scale 0 for 0.5 seconds, is full size at 0.9 and pulses until 2.3.
    // PulseLoops is even, so the yoyo ends back at scale 1.
    return NewSequence()
        .AppendInterval(ShowDelay)
        .Append(ScaleTo(1, GrowSeconds).Ease(Ease::OutBack))
        .Append(ScaleTo(PulseScale, PulseSeconds).Loops(PulseLoops, LoopType::Yoyo))
        .AppendCallback([this] { Shake(); });
}

void BaseCrosspromoIconButton::Shake() {
    Transform& transform = GetTransform();
    // Each full round returns to this x before the next one reads it, so the icon does not drift.
    // From 2 it goes to 2.1, then to 1.9, 2.1 and 1.9, and back to 2.
    const float x = transform.LocalPosition().x;
    NewSequence()
        .AppendInterval(ShakeRest)
        .Append(MoveLocalXTo(transform, x + ShakeOffset, ShakeSeconds).Ease(Ease::Linear))
        .Append(MoveLocalXTo(transform, x - ShakeOffset, ShakeSeconds)
                    .Ease(Ease::Linear)
                    .Loops(ShakeLoops, LoopType::Yoyo))
        .Append(MoveLocalXTo(transform, x, ShakeSeconds))
        .OnComplete([this] { Shake(); });
}

void BaseCrosspromoIconButton::Hide() {
    // Ends the pulse and the endless shake before the shrinking starts. The object stays active
    // until it has shrunk, so that the tween can be seen.
    KillTweens();
    ScaleTo(0, ShrinkSeconds).Ease(Ease::InBack).OnComplete([this] { GetObject().SetActive(false); });
}

void BaseCrosspromoIconButton::ButtonAction() {
    _crosspromoController->Icon().Click(_iconType);
}

void SmallIconButton::Describe(Fields& fields) {
    BaseCrosspromoIconButton::Describe(fields);
    fields.Authored("replacedObject", _replacedObject);
}

// CheckForShow calls this override once the icon is ready, so the other object stays in place when
// there is no icon to show.
Sequence SmallIconButton::Show() {
    if (_replacedObject)
        _replacedObject->SetActive(false);
    return BaseCrosspromoIconButton::Show();
}

} // namespace wisp
