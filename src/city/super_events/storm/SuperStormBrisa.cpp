/*
 * Moves the flying crane and her claws as routines that a caller can wait for. MoveBrisaIn brings
 * her above a target and down to working height, CatchCargo then fetches one piece at a time, and
 * MoveBrisaOut sends her up again. The heights saved in OnCreate are what each of these moves
 * returns to.
 */
#include "city/super_events/storm/SuperStormBrisa.h"

#include "city/super_events/storm/SuperStormZone.h"
#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/graphics/Renderer.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"

namespace wisp {
namespace {

constexpr float OutOfViewHeight = 8;
constexpr float MoveSeconds = 1;
constexpr float TurnSeconds = 0.1f;
constexpr float HookOpenDelay = 0.1f;
constexpr float GripSeconds = 0.2f;
constexpr float CargoFadeSeconds = 0.5f;
constexpr float CargoGoneSeconds = 1;
/// The rope's pivot lies this share of its length above the claws.
constexpr float RopePivotShare = 1 / 1.5f;

} // namespace

WISP_COMPONENT(SuperStormBrisa);

void SuperStormBrisa::Describe(Fields& fields) {
    fields.Injected(_soundManager);
    fields.Required("animator", _animator).Required("claws", _claws).Required("clawsRope", _clawsRope);
}

void SuperStormBrisa::OnCreate() {
    const Vec3 position = GetTransform().Position();
    // All three heights are read before the crane is lifted out of view; read afterwards, they
    // could be off by that lift. The one named a length is a height too, that of the rope's pivot.
    _brisaOriginPosY = position.y;
    _clawsMoveOriginPosY = _claws->Position().y;
    _clawsRopeOriginLength = _clawsRope->GetTransform().Position().y;
    GetTransform().SetPosition(position + Vec3(0, OutOfViewHeight, 0));
}

// The routine runs on long after the call, so it takes the handle by value.
Routine SuperStormBrisa::CatchCargo(Handle<SuperStormClickObject> target) {
    co_await MoveBrisaToCargo(&target->ClawsTarget());

    // A trigger left over from the last catch could close the claws on the way down, so each
    // trigger's opposite is cleared before it is set.
    _animator->ResetTrigger("hook_close");
    After(HookOpenDelay, [this] { _animator->SetTrigger("hook_open"); });
    target->SetColliderState(false);
    _soundManager->PlaySfx("s_crane");
    const float gripY = target->ClawsTarget().Position().y;
    // The rope's pivot stops above the claws: with a grip at 2 and a rope 6 high, it goes to 2 + 6
    // / 1.5 = 6.
    co_await MoveClaws(gripY, gripY + _clawsRope->Bounds().Height() * RopePivotShare);

    _animator->ResetTrigger("hook_open");
    _animator->SetTrigger("hook_close");
    _soundManager->PlaySfx("s_craneGrab");
    co_await Seconds(GripSeconds);

    // From here the picture hangs on the claws and rises with them, with no jump at the change of
    // parent.
    target->ClawsTargetObject().GetObject().SetParentKeepingWorldPose(&_claws->GetObject());
    co_await MoveClaws(_clawsMoveOriginPosY, _clawsRopeOriginLength);
    Stow(*target);
}

Tween SuperStormBrisa::MoveClaws(float clawsY, float ropeY) {
    MoveYTo(_clawsRope->GetTransform(), ropeY, MoveSeconds);
    // Both tweens last one second, so waiting for the claws covers the rope as well.
    return MoveYTo(*_claws, clawsY, MoveSeconds);
}

void SuperStormBrisa::Stow(SuperStormClickObject& cargo) {
    // The picture has left the cargo for the claws, so a search through the cargo's children would
    // miss it. Both objects are faded, and switched off after one second, when the half-second
    // fade is over.
    for (Object* object : {&cargo.GetObject(), &cargo.ClawsTargetObject().GetObject()}) {
        for (Renderer* sprite : object->GetAllInChildren<Renderer>())
            SpriteRendererExtensions::SetAlpha(sprite, 0, CargoFadeSeconds);
        After(CargoGoneSeconds, Callback<>(object, [object] { object->SetActive(false); }));
    }
}

Routine SuperStormBrisa::MoveBrisaToCargo(Handle<Transform> target) {
    const float x = target->Position().x;
    _animator->ResetTrigger("right");
    _animator->ResetTrigger("left");
    // A crane at 1 with cargo at 4 turns right. With equal positions she turns left.
    _animator->SetTrigger(GetTransform().Position().x < x ? "right" : "left");
    co_await MoveXTo(GetTransform(), x, MoveSeconds).Delay(TurnSeconds);
}

Routine SuperStormBrisa::MoveBrisaIn(Handle<Transform> target) {
    // She crosses while still above the view, and only then comes down.
    co_await MoveBrisaToCargo(target);
    co_await MoveYTo(GetTransform(), _brisaOriginPosY, MoveSeconds);
}

void SuperStormBrisa::MoveBrisaOut() {
    MoveYTo(GetTransform(), _brisaOriginPosY + OutOfViewHeight, MoveSeconds);
}

} // namespace wisp
