/*
 * Fades the picture in and then spouts by the same path as a tap. The tagged sound doubles as the
 * busy flag: while it plays, ClickAnim changes nothing.
 */
#include "city/rewards/animations/LocationRewardHydrant.h"

#include "audio/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"

namespace wisp {
namespace {

constexpr std::string_view SoundTag = "hydrant";

} // namespace

WISP_COMPONENT(LocationRewardHydrant);

void LocationRewardHydrant::Describe(Fields& fields) {
    BaseLocationRewardAnim::Describe(fields);
    fields.Required("hydrantSprite", _hydrantSprite)
        .Required("waterParticleSystem", _waterParticleSystem)
        .Authored("animator", _animator)
        .Authored("timeAppearing", _timeAppearing);
}

float LocationRewardHydrant::AppearingAnim(Callback<> happy) {
    ShowRoot();
    FadeIn(*_hydrantSprite, _timeAppearing);
    // The first spout waits for the end of the fade, and the cheer comes with it.
    After(_timeAppearing, [this, happy] { ClickAnim(happy); });
    return _timeAppearing;
}

void LocationRewardHydrant::ClickAnim(Callback<> happy) {
    // A refused call drops its callback too. The tag is one constant for the class, so a sound
    // started by another instance through the same manager also counts.
    if (_soundManager->IsPlayedTag(SoundTag))
        return;
    happy();
    _waterParticleSystem->Play();
    if (_animator)
        _animator->SetTrigger("click");
    _soundManager->PlaySfx("s_rewardItems_hydrant", SoundTag);
}

} // namespace wisp
