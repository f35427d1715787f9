/*
 * Runs a repair spot from its saved slot. Refresh reads the slot and either shows the bubble and
 * the broken look or hides both. A tap only sends the hero; LaunchEvent is what starts the game,
 * passing through the manager's permission check, PickEvent with its ad decision, and
 * PlayForEvent. The collider doubles as the record of whether the spot is active, so the hero's
 * targets and the tappable area change together. The slot is looked up afresh on each question and
 * may be null.
 */
#include "city/street/LocationEvent.h"

#include "city/hero/LocationCharacterController.h"
#include "city/progress/ILocationService.h"
#include "city/street/LocationCamera.h"
#include "city/street/LocationController.h"
#include "city/street/LocationEventSos.h"
#include "city/street/LocationInstaller.h"
#include "city/street/LocationManager.h"
#include "engine/core/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "framework/device/network/IInternetConnection.h"
#include "framework/neighbours/IAdvertismentController.h"
#include "framework/neighbours/IContentService.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/ui/Face.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"
#include "services/analytics/WispEventsSender.h"

namespace wisp {
namespace {

constexpr float FadeSeconds = 0.1f;
constexpr float HappyDelay = 0.1f;

} // namespace

WISP_COMPONENT(LocationEvent);

void LocationEvent::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Injected(_wispEventsSender)
        .Injected(_locationService)
        .Injected(_contentService)
        .Injected(_internetConnection)
        .Injected(_locationsFactory)
        .Injected(_locationController)
        .Injected(_advertismentController)
        .Injected(_mainCamera)
        .Injected(_input);
    fields.Required("eventId", _eventId)
        .Authored("sos", _sos)
        .Authored("sosParent", _sosParent)
        .Authored("focus", _focus)
        .Authored("face", _face)
        .Authored("eventVisualSprRenderers", _eventVisualSprRenderers)
        .Authored("missingParts", _missingParts)
        .Authored("eventParticleEffect", _eventParticleEffect)
        .Authored("mendedEffect", _mendedEffect)
        .Authored("mendedSound", _mendedSound)
        .Authored("characterMoveOffset", _characterMoveOffset);
}

void LocationEvent::OnCreate() {
    AbstractButton::OnCreate();
    _locationManager = &LocationManager::Of(*this);
    // IsActive reads the collider, so the spot is no target for the hero until Refresh has shown
    // its bubble.
    SetColliderState(false);
    // The bubbles wait for the camera to draw back, but nothing may look mended meanwhile.
    SetBroken(IsWaiting(), 0);
}

void LocationEvent::OnFirstFrame() {
    if (AccessType() == EventAccessType::reward || _contentService->AdsEnabled())
        _wispEventsSender->AdsEventsGroup().ShowAdElement(AdType::Rewarded);
}

UserData::EventCurrentStateData* LocationEvent::EventState() const {
    return _locationService->GetEventData(_eventId);
}

bool LocationEvent::IsWaiting() const {
    const auto* slot = EventState();
    return slot && slot->eventState == EventState::active;
}

// A spot without a slot counts as free, so IsBehindAd is false for it.
EventAccessType LocationEvent::AccessType() const {
    const auto* slot = EventState();
    return slot ? slot->AccessType() : EventAccessType::free;
}

bool LocationEvent::IsBehindAd() const {
    return AccessType() == EventAccessType::reward && _contentService->AdsEnabled();
}

bool LocationEvent::IsActive() const {
    return GetCollider()->IsEnabled();
}

bool LocationEvent::InCamera() const {
    return IsInView(*_mainCamera, MoveTarget().Position());
}

void LocationEvent::Refresh(float time) {
    if (IsWaiting())
        SosShow(time);
    else
        SosHide();
}

void LocationEvent::SosShow(float time) {
    SetColliderState(true);
    // The bubble is made on the first show and used again afterwards. Init runs each time all the
    // same, since the ad badge may have changed and the scale must be back at 0 before Show lets
    // it grow.
    if (!_sos)
        _sos = &_locationsFactory->GetNewSos(MoveTarget().GetObject());
    _sos->Init(*this, MoveTarget());
    SetBroken(true, FadeSeconds);
    _sos->Show(time);
}

void LocationEvent::SosHide() {
    SetColliderState(false);
    if (_sos)
        _sos->Hide();
    // Runs for each spot that isn't waiting, on every Refresh, not only for one just mended. The
    // delay is in unscaled time.
    AfterUnscaled(HappyDelay, [this] {
        _locationManager->LocationCharacter().ChangeBehavior(LocationCharacterBehaviorID::Happy, this);
    });
    SetBroken(false, FadeSeconds);
}

// The two lists work in opposite ways: broken fades the first to alpha 1 and switches the second
// off, mended fades the first to 0 and switches the second on. Only the fade takes `seconds`; the
// parts, the particles and the face change at once.
void LocationEvent::SetBroken(bool broken, float seconds) {
    for (const Object* part : _eventVisualSprRenderers)
        for (Renderer* renderer : part->GetAllInChildren<Renderer>(Search::IncludeInactive))
            SpriteRendererExtensions::SetAlpha(renderer, broken ? 1 : 0, seconds);
    for (Object* part : _missingParts)
        part->SetActive(!broken);
    for (ParticleSystem* effect : _eventParticleEffect)
        broken ? effect->Play() : effect->Stop();
    if (_face)
        _face->SetSad(broken);
}

void LocationEvent::Celebrate() {
    if (_face)
        _face->Cheer();
    if (_mendedEffect)
        _mendedEffect->Play();
    if (!_mendedSound.empty())
        _soundManager->PlaySfx(_mendedSound);
}

// A tap on a spot that has stopped waiting does nothing.
void LocationEvent::ButtonAction() {
    if (IsWaiting())
        _locationManager->MoveCharacterTo(*this);
}

void LocationEvent::LaunchEvent(LocationEventLauchType launchType) {
    // Capturing by reference works because CheckActionPermission calls the action before it
    // returns or drops it. An action kept for later would need launchType by value.
    _locationManager->CheckActionPermission([&] { PickEvent(launchType); });
}

void LocationEvent::PickEvent(LocationEventLauchType launchType) {
    // Asked again here, because the slot or the input may have changed while the hero was walking.
    if (!IsWaiting() || !_input->IsEnabled())
        return;
    // Sent before the game starts, while the slot still has its own access type; PlayForEvent sets
    // it to free, and a later report would lose the ad. Super events aren't reported here.
    if (!IsSuperEvent(_eventId))
        _wispEventsSender->WispFunnelsEventsGroup().ActivateMinigame(
            launchType, IsBehindAd() ? EventAccessType::reward : EventAccessType::free);

    const auto noAd = [this] {
        _internetConnection->ShowLostInternetMessage(LostInternetMessage::watchAds, {});
    };
    // Without an ad to watch, the game starts at once. With one, PlayForEvent is left to the ad
    // controller as a callback, and if neither kind of ad is ready, only the message appears and
    // the slot stays as it was.
    if (!IsBehindAd())
        PlayForEvent();
    else if (_advertismentController->IsAvailable(AdType::Rewarded) ||
             _advertismentController->IsAvailable(AdType::Interstitial))
        // An ad that was ready but fails to open answers as though none had been.
        _advertismentController->ShowRewardThenInterstitial(
            std::string(NameOf(_eventId)), {this, &LocationEvent::PlayForEvent}, {}, {this, noAd});
    else
        noAd();
}

void LocationEvent::PlayForEvent() {
    _soundManager->PlaySfx("s_bubblePop");
    _locationController->PickEvent(*this);
    // Giving up and trying again costs no second ad.
    if (auto* slot = EventState())
        slot->SetAccessType(EventAccessType::free);
}

} // namespace wisp
