/*
 * Runs the menu's location panels, from gaining focus to entering a location. A tap on the centred
 * panel starts PlayForLocation, which blocks input, waits for the animation and then calls the
 * virtual OnEntered. The base panel answers with the coming-soon popup, while the video panel
 * selects its location, at once or through an ad. The video panel also ties its optional preview
 * to the focus calls.
 */
#include "city/menu/MenuChoosePanels.h"

#include "city/menu/MenuChooseController.h"
#include "city/menu/MenuChooseScroll.h"
#include "city/progress/ILocationService.h"
#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/video/VideoPlayer.h"
#include "framework/neighbours/IAdvertismentController.h"
#include "framework/neighbours/IMonetizationController.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"
#include "services/analytics/WispEventsSender.h"

namespace wisp {
namespace {

/// A panel farther than this from the middle of the screen ignores taps.
constexpr float CenteredDistance = 1;

constexpr float ButtonShrinkSeconds = 0.3f;
constexpr float CheerSeconds = 1.5f;
constexpr float EnterZoom = 1.4f;
constexpr float ZoomSeconds = 0.5f;
constexpr float ShadowDelay = 0.1f;
constexpr float DarkenSeconds = 0.4f;
constexpr float DarkWaitSeconds = 0.45f;
constexpr float BrightenSeconds = 0.3f;

} // namespace

WISP_COMPONENT(MenuChooseBasePanel);
WISP_COMPONENT(MenuChooseVideoPanel);

void MenuChooseBasePanel::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Required("locationId", _locationId)
        .Required("gearling", _gearling)
        .Required("playButton", _playButton)
        .Required("zoomCamera", _zoomCamera)
        .Required("screenShadow", _screenShadow)
        .Required("menuChooseScroll", _menuChooseScroll)
        .Injected(_wispEventsSender)
        .Injected(_locationService)
        .Injected(_popupManager)
        .Injected(_input);
}

// Availability changes on every call, but an unforced focus is reported only while input is
// enabled.
void MenuChooseBasePanel::OnFocus(bool force) {
    _isAvailable = true;
    OnTutorAction();
    if (force || _input->IsEnabled())
        _wispEventsSender->WispFunnelsEventsGroup().FocusLocationPanel(_locationId, force);
}

void MenuChooseBasePanel::StartScroll() {
    _isAvailable = false;
    OnTutorAction();
}

void MenuChooseBasePanel::ButtonAction() {
    if (std::abs(GetTransform().Position().x) <= CenteredDistance && _menuChooseScroll->IsClick())
        Start(PlayForLocation());
}

Routine MenuChooseBasePanel::PlayForLocation() {
    auto& funnels = _wispEventsSender->WispFunnelsEventsGroup();
    // This id is reported without a content type, so the location service is not asked about it.
    if (_locationId == LocationId::ComingSoonDashy)
        funnels.SelectLocationPanel(_locationId);
    else
        funnels.SelectLocationPanel(_locationId, _locationService->GetLocationContentType(_locationId));

    // Holds input for the whole animation, about 1.5 + 0.1 + 0.45 = 2.05 s, so a second tap cannot
    // start another entry. The block is lifted before OnEntered, since a popup or an ad may need
    // input.
    _input->Block(*this);
    co_await LocationEnterAnimation();
    _input->Unblock(*this);
    OnEntered();
}

Routine MenuChooseBasePanel::LocationEnterAnimation() {
    _gearling->SetTrigger("happy");
    ScaleTo(*_playButton, 0, ButtonShrinkSeconds).Ease(Ease::InBack);
    co_await Seconds(CheerSeconds);
    // The zoom is not awaited, so the darkening runs alongside it. The shadow starts at 0.1 s and
    // takes 0.4 s, so both end at 0.5 s. The last wait ends at 0.55 s, when the screen is fully
    // dark.
    TweenValue(_zoomCamera->Zoom(), EnterZoom, ZoomSeconds,
               [this](float zoom) { _zoomCamera->SetZoom(zoom); });
    co_await Seconds(ShadowDelay);
    SpriteRendererExtensions::SetAlpha(_screenShadow, 1, DarkenSeconds);
    co_await Seconds(DarkWaitSeconds);
}

// Needed whenever the player stays in the menu after the entrance animation. Button and zoom snap
// back at once while the shadow still covers them, and the shadow starts to fade only 0.1 s later.
void MenuChooseBasePanel::ResetLocationEnterAnimation() {
    _playButton->SetLocalScale(1);
    _zoomCamera->SetZoom(1);
    SpriteRendererExtensions::SetAlpha(_screenShadow, 0, BrightenSeconds).Delay(ShadowDelay);
}

void MenuChooseBasePanel::OnEntered() {
    ResetLocationEnterAnimation();
    _popupManager->ShowPopup(PopupId::ComingSoon);
}

void MenuChooseVideoPanel::Describe(Fields& fields) {
    MenuChooseBasePanel::Describe(fields);
    fields.Required("adsIcon", _adsIcon)
        .Authored("videoPlayer", _videoPlayer)
        .Injected(_menuRoot)
        .Injected(_monetizationController)
        .Injected(_advertismentController);
}

void MenuChooseVideoPanel::OnFirstFrame() {
    // The first picture shows, paused; the decoder is held once the panel is in the middle and plays.
    if (_videoPlayer && !_videoPlayer->IsPlaying()) {
        _videoPlayer->Prepare();
        _videoPlayer->Rest();
    }
    MenuChooseBasePanel::OnFirstFrame();
}

// The icon follows the content type only when this is called, so call it again after that type
// changes.
void MenuChooseVideoPanel::Refresh() {
    _adsIcon->SetActive(IsOpenedByAds());
}

void MenuChooseVideoPanel::OnFocus(bool force) {
    MenuChooseBasePanel::OnFocus(force);
    if (_videoPlayer)
        _videoPlayer->Play();
}

void MenuChooseVideoPanel::OnLoseFocus() {
    MenuChooseBasePanel::OnLoseFocus();
    // Only the panel in the middle plays, so only its decoder need be held.
    if (_videoPlayer)
        _videoPlayer->Rest();
}

void MenuChooseVideoPanel::OnApproach() {
    // Opening the preview's file would otherwise hold up the frame in which the page takes the focus.
    if (_videoPlayer)
        _videoPlayer->OpenAhead();
}

void MenuChooseVideoPanel::OnDepart() {
    // Its picture stays, paused, as the page slides away; the decoder goes before the next page's opens.
    if (_videoPlayer)
        _videoPlayer->Rest();
}

void MenuChooseVideoPanel::OnEntered() {
    // Shared by both ways in: called directly, or handed to the ad as its first callback. On the
    // direct way nothing resets the animation, so the screen stays dark while the level loads.
    const Callback<> select{this, [this] { _menuRoot->SelectLocation(LocationId()); }};
    if (!IsOpenedByAds() || _monetizationController->MonetizationType() != MonetizationType::CustomPriority2)
        return select();
    // The second callback brings the menu back from the dark without selecting anything.
    _advertismentController->ShowRewardThenInterstitial(
        fmt::format("RewardForLocation{}", NameOf(LocationId())), select,
        {this, [this] { ResetLocationEnterAnimation(); }});
}

// Asks the service on each call and keeps no copy. The icon and OnEntered both use this test, so
// they follow the same rule.
bool MenuChooseVideoPanel::IsOpenedByAds() const {
    return _locationService->GetLocationContentType(LocationId()) == ContentType::Ads;
}

} // namespace wisp
