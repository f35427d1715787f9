/*
 * Builds three groups of widgets out of creator callbacks that the caller passes in. The filter
 * group keeps the current choices in public fields and announces a change through OnPickValue,
 * leaving the listener to read them. The timer group must be created before it is refreshed, since
 * refreshing uses the pointers and labels stored at creation.
 */
#include "debug_panel/pages/AdsDebugBlocks.h"

#include "ads/mediation/IMediationTestSuiteController.h"
#include "ads/rules/AdvertismentBannerController.h"
#include "debug_panel/widgets/DebugLabels.h"
#include "engine/core/Core.h"
#include "engine/time/Clock.h"

#include <fmt/core.h>

namespace wisp {

using AdsDebug::OptionsOf;
using AdsDebug::View;

void AdsDebugDropdowns::CreateDropdowns(std::span<const AdType> adTypes,
                                        std::span<const MediationNetwork> networks,
                                        const AdsDebug::CreateDropDown& createDropDown) {
    _viewDropdown = &createDropDown(OptionsOf(EnumValues<View>(), [this](View) { PickView(); }));
    _adTypeDropdown = &createDropDown(OptionsOf(adTypes, [this](AdType adType) {
        CurrentAdType = adType;
        PickAdTypeDropdown();
    }));
    _networkDropdown = &createDropDown(OptionsOf(networks, [this](MediationNetwork network) {
        CurrentNetwork = network;
        PickNetworkDropdown();
    }));
    // Both spans must hold at least one member, as front() on an empty one is undefined. PickView
    // comes last because it reads the view list and switches the other two, so all three must
    // exist.
    CurrentAdType = adTypes.front();
    CurrentNetwork = networks.front();
    PickView();
}

void AdsDebugDropdowns::PickView() {
    // The selected value is cast straight to a View, so the options must keep the enum's own
    // order.
    CurrentView = static_cast<View>(_viewDropdown->Value());
    _adTypeDropdown->GetObject().SetActive(CurrentView == View::AdTypes);
    _networkDropdown->GetObject().SetActive(CurrentView == View::Networks);
    OnPickValue();
}

void AdsDebugTimers::CreateTimers(AdvertismentBannerController& bannerController,
                                  IMediationTestSuiteController& facade, const Clock& clock,
                                  const AdsDebug::CreateLabel& createLabel) {
    _bannerController = &bannerController;
    _facade = &facade;
    _clock = &clock;
    _facade->OnCache.Subscribe(this, [this] { _lastCacheTime = _clock->Wall(); });
    _cacheTimerLabel = &createLabel("Cache timer");
    _rotationTimerLabel = &createLabel("Banner rotation timer");
}

void AdsDebugTimers::RefreshTimers() {
    // Stays at 0 until the first cache event. With a cache at 100, the clock at 130, a repeat time
    // of 60 and the waterfall on, the label reads 30/60 (active).
    const double sinceCache = _lastCacheTime ? _clock->Wall() - *_lastCacheTime : 0;
    _cacheTimerLabel->SetText(fmt::format("{:.0f}/{:.0f} ({}active)", sinceCache, _facade->CacheRepeateTime(),
                                          _facade->WaterfallState() ? "" : "not "));
    // The running time is cut to a whole number, so 12.9 shows as 12.
    _rotationTimerLabel->SetText(_bannerController->RotationEnabled()
                                     ? fmt::format("{}/{:.0f}", static_cast<int>(_bannerController->Timer()),
                                                   AdvertismentBannerController::BannerRotationTime)
                                     : "disabled");
}

void AdsDebugCrosspromoIcon::CreateBlock(
    const AdsDebug::CreateSeparator& createSeparator, const AdsDebug::CreateDropDown& createDropDown,
    const AdsDebug::CreateButton& createButton, std::function<void()> showBigIcon,
    const std::function<void(CrosspromoIconDebugMode)>& setDebugMode) const {
    createSeparator("Crosspromo Icon");
    createDropDown(OptionsOf(EnumValues<CrosspromoIconDebugMode>(), setDebugMode));
    createButton("Show BigIcon", std::move(showBigIcon));
}

} // namespace wisp
