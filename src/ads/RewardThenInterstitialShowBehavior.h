#pragma once

#include "ads/WaterfallIds.h"
#include "engine/base/Callback.h"
#include "framework/ids/AdType.h"

#include <optional>
#include <string>

namespace wisp {

class AdvertismentController;

/// Opens something for an ad: a rewarded one watched to its reward, or else any interstitial.
class RewardThenInterstitialShowBehavior : public Owner {
public:
    static constexpr const char* RewardedWaterfallTag = WaterfallIds::Rewarded;

    explicit RewardThenInterstitialShowBehavior(AdvertismentController& advertismentController)
        : _advertismentController(advertismentController) {}

    /// Runs one of the callbacks, unless another flow is in progress. Without `unshownCallback`, a flow that
    /// could show nothing ends with `failCallback`.
    void Show(const std::string& tag, Callback<> showCallback, Callback<> failCallback,
              Callback<> unshownCallback = {});

private:
    void ShowInterstitial();
    void FailedShowedHandler(const std::string& id, AdType adType);
    void RewardHandler(const std::string& id, const std::string& tag);
    void ClosedHandler(const std::string& id, AdType adType);
    enum class Outcome { Paid, Unpaid, Unshown };

    void End(Outcome outcome);

    AdvertismentController& _advertismentController;
    /// Exists while a flow is in progress, and holds its subscriptions.
    std::optional<Owner> _inProgress;
    /// The kind of ad that was last asked for.
    AdType _awaited = AdType::Unknown;
    bool _rewardReceived = false;
    std::string _tag = "unset";
    Callback<> _showCallback;
    Callback<> _failCallback;
    Callback<> _unshownCallback;
};

} // namespace wisp
