/*
 * Runs a round in which posters are dragged onto the free places of a notice board. Init shows the
 * places and starts Open, which brings the view close before the posters fade in. A drop goes from
 * the poster's OnTargetPlace, through a half-second slide, to the place's OnPlacingEnd and on to
 * CompletePlacing in the zone, which strikes both off its lists. The round is done when no free
 * place is left; ShowDone reaches that state without any dragging.
 */
#include "city/super_events/cat/SuperCatZone.h"

#include "city/street/FadeGroup.h"
#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Collider.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/neighbours/IVoiceManager.h"
#include "framework/ui/drag/InstumentPhantom.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"

#include <algorithm>

namespace wisp {
namespace {

constexpr float CloseUpZoom = 3;
constexpr float CloseUpHeight = -0.6f;
constexpr float OpeningPause = 0.5f;
constexpr float ClosingPause = 1;
constexpr float FadeSeconds = 0.2f;
constexpr float PlacingSeconds = 0.5f;
constexpr float WinEffectDepth = -5;
constexpr float WaitForTipTime = 4;
constexpr float PhantomSpeed = 2;

} // namespace

WISP_COMPONENT(SuperCatDragTarget);
WISP_COMPONENT(SuperCatDragObject);
WISP_COMPONENT(SuperCatZone);

void SuperCatDragTarget::Describe(Fields& fields) {
    fields.Injected(_soundManager).Required("sprite", _sprite).Required("collider", _collider);
}

// Until Init the place is invisible and cannot be hit, so nothing can be dropped on it before the
// round starts.
void SuperCatDragTarget::OnCreate() {
    _zone = GetObject().GetInParents<SuperCatZone>();
    _collider->SetEnabled(false);
    _sprite->SetAlpha(0);
}

void SuperCatDragTarget::Init() {
    _collider->SetEnabled(true);
    _sprite->SetAlpha(1);
}

// The collider goes off as the slide begins, so a second poster cannot land here during the half
// second in which the place is still on the zone's list.
void SuperCatDragTarget::OnPlacingStart() {
    _soundManager->PlaySfx("s_poster");
    _collider->SetEnabled(false);
}

void SuperCatDragTarget::OnPlacingEnd(SuperCatDragObject& poster) {
    _sprite->SetAlpha(0);
    _zone->CompletePlacing(*this, poster);
}

void SuperCatDragObject::Describe(Fields& fields) {
    CommonDragInstrument::Describe(fields);
    fields.Required("sprite", _sprite);
}

void SuperCatDragObject::OnCreate() {
    CommonDragInstrument::OnCreate();
    SetColliderState(false);
    _sprite->SetAlpha(0);
}

// The collider waits for the end of the fade, so a poster cannot be grabbed during the 0.2 seconds
// in which it is half visible.
void SuperCatDragObject::Init() {
    SpriteRendererExtensions::SetAlpha(_sprite, 1, FadeSeconds, {this, [this] { SetColliderState(true); }});
}

Vec3 SuperCatDragObject::GetCastPoint() const {
    return _rootParent->Position();
}

void SuperCatDragObject::OnTargetPlace(SuperCatDragTarget& target) {
    // A quick flick may let go while the picture is still on its way to the finger.
    KillTweens();
    // Keeping the world pose lets the picture stay where it was let go; the tweens then take it to
    // the place's own origin at scale 1 instead of making it jump.
    _rootParent->GetObject().SetParentKeepingWorldPose(&target.GetObject());
    ScaleTo(*_rootParent, 1, PlacingSeconds).Ease(Ease::Linear);
    MoveLocalTo(*_rootParent, {}, PlacingSeconds).Ease(Ease::Linear).OnComplete([this, &target] {
        target.OnPlacingEnd(*this);
    });
    target.OnPlacingStart();
    // The picture hangs under the place by now, so it slides on while this object is off. ShowTip
    // also relies on this to pass over posters that have been dropped.
    GetObject().SetActive(false);
}

void SuperCatDragObject::StandOn(SuperCatDragTarget& target) {
    KillTweens();
    _rootParent->GetObject().SetParent(&target.GetObject());
    _rootParent->SetLocalPosition({});
    _rootParent->SetLocalScale(1);
    _sprite->SetAlpha(1);
    GetObject().SetActive(false);
}

void SuperCatZone::Describe(Fields& fields) {
    LocationSuperEventZone::Describe(fields);
    fields.Required("targets", _targets)
        .Required("posters", _posters)
        .Required("characterSprites", _characterSprites)
        .Required("poofFX", _poofFX)
        .Required("winFX", _winFX);
}

void SuperCatZone::Init() {
    for (SuperCatDragTarget* target : _targets)
        target->Init();
    Start(Open());
}

Routine SuperCatZone::Open() {
    co_await ScrollHere();
    co_await CloseUp(CloseUpZoom, CloseUpHeight);
    co_await Seconds(OpeningPause);
    _poofFX->Play();
    _characterSprites->SetAlpha(1, FadeSeconds);
    for (SuperCatDragObject* poster : _posters)
        poster->Init();
    _activated = true;
}

void SuperCatZone::CompletePlacing(SuperCatDragTarget& target, SuperCatDragObject& poster) {
    // The place is looked up before the poster is erased, so a poster is not struck off for a
    // place that is already gone. After ShowDone both lists are empty, and a late call changes
    // nothing.
    if (_isCompleted || std::ranges::count(_targets, &target, &Handle<SuperCatDragTarget>::Get) == 0 ||
        std::erase(_posters, &poster) == 0)
        return;
    std::erase(_targets, &target);
    TaskDone(_targets.empty());
    _winFX->GetTransform().SetPosition({Vec2(target.GetTransform().Position()), WinEffectDepth});
    _winFX->Play();
}

void SuperCatZone::ShowDone() {
    // Pairs by index up to the shorter list: with three posters and two places left, posters 0 and
    // 1 go up.
    for (size_t i = 0; i < std::min(_posters.size(), _targets.size()); ++i)
        _posters[i]->StandOn(*_targets[i]);
    _posters.clear();
    _targets.clear();
    _isCompleted = true;
}

Routine SuperCatZone::Close() {
    _poofFX->Play();
    // The fade takes 0.2 seconds of the one-second pause, so the characters are gone before the
    // view draws back.
    _characterSprites->SetAlpha(0, FadeSeconds);
    co_await Seconds(ClosingPause);
    co_await DrawBack();
    ZoneCompleteEvent();
}

void SuperCatZone::FrameUpdate() {
    if (IsTipDue(WaitForTipTime))
        ShowTip();
}

void SuperCatZone::ShowTip() {
    // A poster that is sliding into its place is still listed, and so is that place.
    auto posters = _posters;
    std::erase_if(posters, [](const SuperCatDragObject* poster) { return !poster->IsActiveAndEnabled(); });
    if (posters.empty())
        return;
    _voiceManager->PlayTutorialVoice("superEvent_cat_notice_tip");
    const Handle<SuperCatDragObject> poster = Rng().Pick(posters);
    poster->Phantom()->Show(GetTransform(), Rng().Pick(_targets)->GetTransform(), PhantomSpeed);
}

} // namespace wisp
