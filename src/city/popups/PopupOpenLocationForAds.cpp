/*
 * Counts watched ads towards unlocking one location and shows the count as a walk along waypoints.
 * A press starts an ad, the reward handler raises a flag, and the closing of the ad turns that
 * flag into one saved step and a new walk. Further ads are refused while the figure walks. When
 * the count is full the popup closes itself, and the unlock callback runs once it is hidden.
 */
#include "city/popups/PopupOpenLocationForAds.h"

#include "city/progress/ILocationService.h"
#include "city/progress/User.h"
#include "engine/core/Core.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/device/network/IInternetConnection.h"
#include "framework/neighbours/IAdvertismentController.h"
#include "framework/ui/popups/PopupManager.h"
#include "services/analytics/BaseEventsSender.h"

#include <algorithm>
#include <strings.h>

namespace wisp {
namespace {

constexpr float IndicaterMaxSize = 2.32f;
constexpr float IndicaterMinSize = 0.4f;
constexpr float StepDelay = 0.5f;
constexpr float StepSeconds = 0.7f;
constexpr float SwapSeconds = 0.5f;
constexpr float UnlockDelay = 1.5f;
constexpr float ButtonRestSeconds = 0.15f;

} // namespace

WISP_COMPONENT(PopupOpenLocationForAds);
WISP_COMPONENT(PopupOpenLocationForAdsButton);

void PopupOpenLocationForAds::Describe(Fields& fields) {
    PopupScreenWindow::Describe(fields);
    fields.Required("locationId", _locationId)
        .Required("progressBarTop", _progressBarTop)
        .Required("progressPath", _progressPath)
        .Required("pathWps", _pathWps)
        .Required("character", _character)
        .Required("bubble", _bubble)
        .Required("progressBar", _progressBar)
        .Required("progressBarIndicator", _progressBarIndicator)
        .Argument(_unlockCallback)
        .Injected(_internetConnection)
        .Injected(_advertismentController)
        .Injected(_user)
        .Injected(_locationService)
        .Injected(_baseEventsSender);
}

void PopupOpenLocationForAds::OnActivate() {
    Listen(_advertismentController->OnRewardRecieved, &PopupOpenLocationForAds::RewardHandler);
    Listen(_advertismentController->OnClosed, &PopupOpenLocationForAds::AdClosedHandler);
}

void PopupOpenLocationForAds::OnFirstFrame() {
    if (!IsUnlocked() && !_adsBlocked)
        _baseEventsSender->AdsEventsGroup().ShowAdElement(AdType::Rewarded);
}

void PopupOpenLocationForAds::OnShow(Callback<> callback) {
    _progressBar->SetLocalScale(0);
    _bubble->SetLocalScale(0);
    // A time of zero puts the figure straight on the saved step. The bar and bubble were scaled to
    // nothing just before, so neither shows until the request bubble grows.
    Refresh(AdsWatched(), 0);
    PopupScreenWindow::OnShow(std::move(callback));
}

void PopupOpenLocationForAds::OnHide(Callback<> callback) {
    const auto onHidden = [this, callback] {
        // The callback is taken out before it runs, so hiding the popup again cannot unlock twice.
        if (IsUnlocked())
            std::exchange(_unlockCallback, {})();
        callback();
    };
    PopupScreenWindow::OnHide({this, onHidden});
}

void PopupOpenLocationForAds::StartAds() {
    if (IsUnlocked() || _adsBlocked)
        return;
    // A reward left over from an earlier ad must not pay for this one.
    _rewardReceived = false;
    if (!_advertismentController->IsAvailable(AdType::Interstitial))
        return _internetConnection->ShowLostInternetMessage(LostInternetMessage::watchAds);
    // An interstitial pays no reward of its own.
    RewardHandler({}, RewardTag);
    // The reward flag has to be up before this call, because AdClosedHandler ignores a closing
    // that finds it down.
    _advertismentController->Show(AdType::Interstitial, RewardTag);
}

void PopupOpenLocationForAds::RewardHandler(const std::string&, const std::string& tag) {
    // Rewards with another tag are meant for someone else. The comparison ignores case.
    if (strcasecmp(tag.c_str(), RewardTag) != 0)
        return;
    ShowProgressBar();
    _rewardReceived = true;
}

void PopupOpenLocationForAds::AdClosedHandler(const std::string&, AdType adType) {
    const bool fullScreen = adType == AdType::Interstitial || adType == AdType::Rewarded;
    // The type is tested first, so the closing of any other kind of ad leaves the flag alone. The
    // exchange then lowers it, and one reward counts once.
    if (!fullScreen || !std::exchange(_rewardReceived, false))
        return;
    ++AdsWatched();
    // Saved before the animation, so that quitting during the walk does not lose the step.
    _user->Save();
    Refresh(AdsWatched(), StepSeconds);
    // The walk ends after 0.5 + 0.7 = 1.2 seconds, so the figure stands at its goal for about 0.3
    // seconds before the popup closes.
    if (IsUnlocked())
        After(UnlockDelay, [this] { Unlock(); });
}

// Needs at least one waypoint. With four of them, an id of 2 lights the first two marks and path
// pieces and sends the figure to the third waypoint, while an id of 7 is held at the last one.
void PopupOpenLocationForAds::Refresh(int id, float time) {
    _adsBlocked = true;
    const auto walked = static_cast<size_t>(std::clamp(id, 0, static_cast<int>(_pathWps.size()) - 1));
    for (const auto* pieces : {&_progressBarTop, &_progressPath})
        for (size_t step = 0; Object * piece : *pieces)
            piece->SetActive(step++ < walked);

    // Keeping the world pose leaves the figure where it stood, now measured from its new waypoint.
    // Moving its local position to zero is then the walk itself.
    _character->GetObject().SetParentKeepingWorldPose(_pathWps.at(walked));
    if (time > 0)
        ShowProgressBar();
    else
        _character->SetLocalPosition({});

    // The delay applies even at a time of zero, so ads stay blocked for half a second after the
    // popup is shown.
    MoveLocalTo(*_character, {}, time).Delay(StepDelay).Ease(Ease::Linear).OnComplete([this] {
        _adsBlocked = false;
        ShowRequestBubble();
    });
    // Same time, delay and easing as the walk, so the indicator shrinks in step with the figure.
    TweenValue(IndicaterMaxSize, IndicaterMinSize, time, [this](float width) { SetIndicatorWidth(width); })
        .Delay(StepDelay)
        .Ease(Ease::Linear);
}

void PopupOpenLocationForAds::ShowProgressBar() {
    SetIndicatorWidth(IndicaterMaxSize);
    // A swap started by ShowRequestBubble may still be running and would go on shrinking the bar.
    _progressBar->KillTweens();
    _progressBar->SetLocalScale(1);
    _bubble->KillTweens();
    _bubble->SetLocalScale(0);
}

void PopupOpenLocationForAds::ShowRequestBubble() {
    if (IsUnlocked())
        return;
    // The bubble waits until the bar has gone: one shrinks in the first half second, the other
    // grows in the second.
    ScaleTo(*_progressBar, 0, SwapSeconds).Ease(Ease::InBack);
    ScaleTo(*_bubble, 1, SwapSeconds).Delay(SwapSeconds).Ease(Ease::OutBack);
}

void PopupOpenLocationForAds::SetIndicatorWidth(float width) {
    _progressBarIndicator->SetSize(Vec2(width, _progressBarIndicator->Size().y));
}

void PopupOpenLocationForAds::Unlock() {
    // It does not wait for its close button.
    SetIsAvailableToClose(true);
    _popupManager->ClosePopup();
}

int& PopupOpenLocationForAds::AdsWatched() const {
    // The reference points into the stored progress, so an increment changes it directly. The
    // authored location must be one that has data.
    return _locationService->GetLocationData(_locationId)->unlockForAdsCounter;
}

bool PopupOpenLocationForAds::IsUnlocked() const {
    return AdsWatched() >= UserData::LocationData::UnlockAdsCount;
}

void PopupOpenLocationForAdsButton::ButtonAction() {
    GetObject().GetInParents<PopupOpenLocationForAds>()->StartAds();
    // Takes no touch for a moment, so a quick double tap asks for one ad only.
    SetColliderState(false);
    After(ButtonRestSeconds, [this] { SetColliderState(true); });
}

} // namespace wisp
