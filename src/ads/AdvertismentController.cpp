/*
 * Stands between the game and an optional ad behaviour. Initialize hooks up the relays and starts
 * the behaviour; from then on an event goes through Relay to the dispatcher, and is logged and
 * raised again when the dispatcher runs it. Requests go the other way, straight to the behaviour,
 * with AdsEnabled checked in both Show overloads and skipped by ShowForced. Without a behaviour
 * only a banner counts as available.
 */
#include "ads/AdvertismentController.h"

#include "ads/AdShowingHandler.h"
#include "ads/AdsLog.h"
#include "ads/RewardThenInterstitialShowBehavior.h"
#include "engine/core/Core.h"
#include "engine/time/Dispatcher.h"
#include "framework/logging/IDebugService.h"
#include "framework/neighbours/IAdBehavior.h"
#include "framework/neighbours/IContentService.h"

#include <fmt/format.h>

namespace wisp {

AdvertismentController::AdvertismentController()
    : _rewardThenInterstitialShowBehavior(std::make_unique<RewardThenInterstitialShowBehavior>(*this)) {}

// Defined here because the unique_ptr members need the complete types that the header only
// declares.
AdvertismentController::~AdvertismentController() = default;

void AdvertismentController::Describe(Fields& fields) {
    fields.Injected(_debugService)
        .Injected(_contentService)
        .InjectedIfBound(_adBehavior)
        .Injected(_dispatcher);
}

void AdvertismentController::Initialize() {
    _debugService->Log(AdsLogTag, "AdvertismentController start initiating...");
    if (!_adBehavior)
        return;
    // Subscribed before Init, so that events raised while the behaviour starts are not lost.
    RelayEvents();
    _adBehavior->Init();
    _isInitialized = true;
    // Raised at once, not through the dispatcher, and without waiting for the behaviour's own
    // OnAdvertismentInit.
    OnAdvertismentInit("Master");
}

template <class... Args, class F>
void AdvertismentController::Relay(Event<Args...>& event, F raise) {
    event.Subscribe(this, [this, raise](Args... args) {
        // bind_front keeps copies of the arguments. That is needed because a const std::string&
        // from the behaviour may be dead by the time the dispatcher runs the callback.
        _dispatcher->Post(Callback<>(this, std::bind_front(raise, args...)));
    });
}

void AdvertismentController::Relay(Event<const std::string&, AdType>& from,
                                   Event<const std::string&, AdType>& to, const char* what) {
    Relay(from, [this, &to, what](const std::string& id, AdType adType) {
        _debugService->Log(AdsLogTag, fmt::format("{} {}: {}", id, what, NameOf(adType)));
        to(id, adType);
    });
}

void AdvertismentController::RelayEvents() {
    Relay(_adBehavior->OnClicked, OnClicked, "On click");
    Relay(_adBehavior->OnClosed, OnClosed, "on closed");
    Relay(_adBehavior->OnFinished, OnFinished, "on finished");
    Relay(_adBehavior->OnLoaded, OnLoaded, "on loaded");
    Relay(_adBehavior->OnFailedShowed, OnFailedShowed, "on failed showed");
    Relay(_adBehavior->OnAdvertismentInit, [this](const std::string& id) {
        _debugService->Log(AdsLogTag, fmt::format("{} initialized", id));
        OnAdvertismentInit(id);
    });
    // The error text goes no further than the log, as OnFailedLoad carries just the id and the
    // kind.
    Relay(_adBehavior->OnFailedLoad, [this](const std::string& id, AdType adType, const std::string& error) {
        _debugService->Log(AdsLogTag,
                           fmt::format("{} on failed load: {} with error: {}", id, NameOf(adType), error));
        OnFailedLoad(id, adType);
    });
    Relay(_adBehavior->OnShowed, [this](const std::string& id, AdType adType, const std::string& tag) {
        _debugService->Log(AdsLogTag, fmt::format("{} on showed: {}", id, NameOf(adType)));
        OnShowed(id, adType, tag);
    });
    Relay(_adBehavior->OnRewardRecieved, [this](const std::string& id, const std::string& tag) {
        _debugService->Log(AdsLogTag, fmt::format("{} reward recieved: {}", id, tag));
        OnRewardRecieved(id, tag);
    });
}

bool AdvertismentController::IsAvailable(AdType adType) const {
    return adType == AdType::Banner || (_adBehavior && _adBehavior->IsAvailable(adType));
}

void AdvertismentController::Show(AdType adType, const std::string& tag) {
    if (_contentService->AdsEnabled())
        ShowForced(adType, tag);
}

void AdvertismentController::Show(AdType adType1, AdType adType2, const std::string& tag) {
    if (!_contentService->AdsEnabled() || !_adBehavior)
        return;
    if (adType1 == AdType::Banner || adType2 == AdType::Banner)
        return LogError("Метод Show(AdType adType1, AdType adType2, string tag) не поддерживает баннера!");
    if (adType1 == adType2)
        LogError("Метод Show(AdType adType1, AdType adType2, string tag) не поддерживает одинковые AdType");

    // Goes through the single-kind Show, so AdsEnabled is asked again when the first ad fails, and
    // no third attempt follows. With Rewarded and Interstitial, an unavailable or failed Rewarded
    // leads to one try at Interstitial.
    const Callback<> showSecond(this, [this, adType2, tag] {
        if (IsAvailable(adType2))
            Show(adType2, tag);
    });
    // The handler listens to the behaviour itself, not to the relayed events, so the second ad is
    // asked for within the failure call. A new handler replaces the previous one, so only the
    // latest pair falls back.
    if (IsAvailable(adType1))
        _showingHandler = std::make_unique<AdShowingHandler>(*_adBehavior, adType1, tag, showSecond);
    else
        showSecond();
}

void AdvertismentController::ShowForced(AdType adType, const std::string& tag) {
    if (adType != AdType::Banner && _adBehavior)
        _adBehavior->Show(adType, tag);
}

void AdvertismentController::ShowRewardThenInterstitial(const std::string& tag, Callback<> callback,
                                                        Callback<> failedCallback,
                                                        Callback<> unshownCallback) {
    _rewardThenInterstitialShowBehavior->Show(tag, std::move(callback), std::move(failedCallback),
                                              std::move(unshownCallback));
}

} // namespace wisp
