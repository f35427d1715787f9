#pragma once

#include "engine/core/Service.h"
#include "framework/neighbours/IAdvertismentController.h"

#include <memory>

namespace wisp {

class AdShowingHandler;
class Dispatcher;
class IAdBehavior;
class IContentService;
class IDebugService;
class RewardThenInterstitialShowBehavior;

/// The game's one way to ads. It raises each event of the ad behaviour again at the start of the next frame,
/// so that no listener runs inside a network's call.
class AdvertismentController : public Service, public IAdvertismentController, public IInitializable {
public:
    Event<const std::string&> OnAdvertismentInit;
    Event<const std::string&, AdType> OnLoaded;
    Event<const std::string&, AdType> OnFailedLoad;
    Event<const std::string&, AdType> OnFinished;
    Event<const std::string&, AdType> OnFailedShowed;
    Event<const std::string&, AdType> OnClicked;

    AdvertismentController();
    ~AdvertismentController() override;

    void Describe(Fields& fields) override;
    void Initialize() override;

    bool IsInitialized() const { return _isInitialized; }
    bool CheckAdBehavior() const { return _adBehavior != nullptr; }

    /// Always true for a banner, which is the banner controller's business.
    bool IsAvailable(AdType adType) const override;
    void Show(AdType adType, const std::string& tag) override;
    /// Shows the first kind, or the second if the first is unavailable or fails.
    void Show(AdType adType1, AdType adType2, const std::string& tag);
    /// Even while ads are disabled.
    void ShowForced(AdType adType, const std::string& tag);
    void ShowRewardThenInterstitial(const std::string& tag, Callback<> callback,
                                    Callback<> failedCallback = {}, Callback<> unshownCallback = {}) override;

private:
    void RelayEvents();
    template <class... Args, class F>
    void Relay(Event<Args...>& event, F raise);
    /// For the events that carry just a zone and a kind of ad.
    void Relay(Event<const std::string&, AdType>& from, Event<const std::string&, AdType>& to,
               const char* what);

    IDebugService* _debugService = nullptr;
    IContentService* _contentService = nullptr;
    IAdBehavior* _adBehavior = nullptr;
    Dispatcher* _dispatcher = nullptr;
    std::unique_ptr<RewardThenInterstitialShowBehavior> _rewardThenInterstitialShowBehavior;
    std::unique_ptr<AdShowingHandler> _showingHandler;
    bool _isInitialized = false;
};

} // namespace wisp
