/*
 * Runs one flow at a time as a small state machine. Show stores the callbacks, subscribes and asks
 * for a rewarded ad; the handlers, driven by the controller's relayed events, then move on to an
 * interstitial or to End, which drops the subscriptions and runs a single callback. _awaited and
 * _rewardReceived tell the handlers which events matter.
 */
#include "ads/RewardThenInterstitialShowBehavior.h"

#include "ads/AdvertismentController.h"
#include "framework/util/StringExtensions.h"

namespace wisp {

void RewardThenInterstitialShowBehavior::Show(const std::string& tag, Callback<> showCallback,
                                              Callback<> failCallback, Callback<> unshownCallback) {
    if (_inProgress)
        return;
    _tag = tag;
    _showCallback = std::move(showCallback);
    _failCallback = std::move(failCallback);
    // Falls back on the member, since the parameter failCallback has just been moved from.
    _unshownCallback = unshownCallback ? std::move(unshownCallback) : _failCallback;
    _rewardReceived = false;

    using Self = RewardThenInterstitialShowBehavior;
    const Lifetime flow = _inProgress.emplace().Life();
    _advertismentController.OnClosed.Subscribe(flow, {this, &Self::ClosedHandler});
    _advertismentController.OnFailedShowed.Subscribe(flow, {this, &Self::FailedShowedHandler});
    _advertismentController.OnRewardRecieved.Subscribe(flow, {this, &Self::RewardHandler});

    if (!_advertismentController.IsAvailable(AdType::Rewarded))
        return ShowInterstitial();
    _awaited = AdType::Rewarded;
    _advertismentController.ShowForced(AdType::Rewarded, _tag);
}

void RewardThenInterstitialShowBehavior::ShowInterstitial() {
    if (!_advertismentController.IsAvailable(AdType::Interstitial))
        return End(Outcome::Unshown);
    _awaited = AdType::Interstitial;
    _advertismentController.ShowForced(AdType::Interstitial, _tag);
}

void RewardThenInterstitialShowBehavior::FailedShowedHandler(const std::string& id, AdType adType) {
    // After the failure of a single zone the mediation tries its next.
    if (adType != _awaited || _rewardReceived)
        return;
    // A single zone's id, such as "AdMob<zone>", matches neither and leaves the flow waiting.
    if (id == RewardedWaterfallTag)
        ShowInterstitial();
    else if (id == WaterfallIds::Interstitial)
        End(Outcome::Unshown);
}

void RewardThenInterstitialShowBehavior::RewardHandler(const std::string&, const std::string& tag) {
    if (_awaited == AdType::Rewarded && EqualsIgnoringCase(tag, _tag))
        _rewardReceived = true;
}

void RewardThenInterstitialShowBehavior::ClosedHandler(const std::string&, AdType adType) {
    // The reward must come before the close: a rewarded ad closed without it ends Unpaid, while an
    // interstitial has no reward to wait for.
    if (adType != AdType::Banner)
        End(adType == AdType::Interstitial || _rewardReceived ? Outcome::Paid : Outcome::Unpaid);
}

void RewardThenInterstitialShowBehavior::End(Outcome outcome) {
    // Reset first, so that a Show made from inside the callback is not turned away as a second
    // flow.
    _inProgress.reset();
    switch (outcome) {
    case Outcome::Paid:
        return _showCallback();
    case Outcome::Unpaid:
        return _failCallback();
    case Outcome::Unshown:
        return _unshownCallback();
    }
}

} // namespace wisp
