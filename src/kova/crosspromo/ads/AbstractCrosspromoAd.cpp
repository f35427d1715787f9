/*
 * Ties one type of ad from one source to the canvas that all such ads share. Canvas events come in
 * through the subscriptions made in OnInjected, are filtered by IsOwn and go out as this ad's own
 * events. A tap runs from ClickHandler to Transition, which checks the link, reports the click and
 * lets the parental gate decide whether it opens.
 */
#include "kova/crosspromo/ads/AbstractCrosspromoAd.h"

#include "engine/core/Core.h"
#include "engine/device/IUrlOpener.h"
#include "framework/neighbours/ICrosspromoEvents.h"
#include "framework/neighbours/IParentalControl.h"
#include "framework/util/StringExtensions.h"
#include "kova/ServerInput.h"
#include "kova/crosspromo/CrosspromoController.h"
#include "kova/crosspromo/ads/CrosspromoAdTypes.h"
#include "kova/crosspromo/downloads/CrosspromoLoadManager.h"
#include "kova/crosspromo/views/CrosspromoAdsViewController.h"

namespace wisp {

void AbstractCrosspromoAd::Describe(Fields& fields) {
    fields.Injected(_localizationController)
        .Injected(_dataHolder)
        .Injected(_loadManager)
        .Injected(_canvas)
        .Injected(_parentalControl)
        .Injected(_urlOpener)
        .InjectedIfBound(_baseEvents);
}

void AbstractCrosspromoAd::OnInjected() {
    // The canvas raises its events for every ad, so each handler first compares type and network.
    // Without that test a backfill banner would also react to a featured one.
    _canvas->OnClick.Subscribe(this, [this](wisp::AdType adType, wisp::MediationNetwork network) {
        if (IsOwn(adType, network))
            ClickHandler();
    });
    _canvas->OnShow.Subscribe(this, [this](wisp::AdType adType, wisp::MediationNetwork network) {
        if (!IsOwn(adType, network))
            return;
        // The event sink is optional, so it is tested before each use.
        if (_baseEvents)
            _baseEvents->ShowAd(AnalyticsAdType());
        OnShow();
    });
    _canvas->OnHide.Subscribe(this,
                              [this](wisp::AdType adType, wisp::MediationNetwork network, bool success) {
                                  if (IsOwn(adType, network))
                                      OnHide(success);
                              });
}

AdType AbstractCrosspromoAd::AdType() const {
    return _kind.AdType();
}

bool AbstractCrosspromoAd::IsOwn(wisp::AdType adType, wisp::MediationNetwork mediationNetwork) const {
    return adType == AdType() && mediationNetwork == _mediationNetwork;
}

bool AbstractCrosspromoAd::IsLoadedApp(std::string_view bundleId, std::string_view languageCode) const {
    const Kova::AppInfoData* appInfo = _loadManager->GetAppInfo(bundleId);
    // The store link has to pass the same test that Transition applies to a link before opening
    // it.
    return appInfo && Kova::ServerInput::IsSafeLink(appInfo->commonInfo.storeUrl) &&
           _kind.HasCreatives(*appInfo, languageCode);
}

// Searches by type alone and ignores this ad's network, so the app may have been shown by another
// source. A type that none of the three kinds has gives an empty string.
std::string AbstractCrosspromoAd::GetCurrentBudnleId(wisp::AdType adType) const {
    const auto& controller = Services().Resolve<CrosspromoController>();
    const AbstractCrosspromoAdType* kinds[] = {&controller.Banner(), &controller.Interstitial(),
                                               &controller.Rewarded()};
    for (const AbstractCrosspromoAdType* kind : kinds)
        if (kind->AdType() == adType)
            return kind->GetCurrentAppInfoBundleId();
    return {};
}

bool AbstractCrosspromoAd::ShowApp(std::string_view bundleId) {
    // The network goes along because the kind is not tied to one source, and IsOwn later tells
    // this ad's events by it.
    return _kind.Show(_mediationNetwork, bundleId);
}

void AbstractCrosspromoAd::ClickHandler() {
    Transition(_kind.GetCurrentAppInfoTransitionUrl());
}

bool AbstractCrosspromoAd::Transition(const std::string& url) {
    if (!Kova::ServerInput::IsSafeLink(url))
        return false;
    // Reported before the gate, so a tap counts here even if the gate then turns the user back.
    // OnClick is raised only once the link has been opened.
    if (_baseEvents)
        _baseEvents->ClickAd(AnalyticsAdType());
    // The url is captured by copy, so the callback stays valid if it runs after this call has
    // returned.
    const auto open = [this, url] {
        _urlOpener->OpenURL(url);
        OnClick();
    };
    _parentalControl->ControlTransition({this, open}, ParentalControlSettings::KovaParentalControlShowMode);
    // True means that the link was handed to the gate, not that it was opened.
    return true;
}

// A type named "Banner" gives "banner_featured" for the featured network and "banner_backfill" for
// any other.
std::string AbstractCrosspromoAd::AnalyticsAdType() const {
    const bool featured = _mediationNetwork == wisp::MediationNetwork::CrosspromoFeatured;
    return fmt::format("{}_{}", ToLower(NameOf(AdType())), featured ? "featured" : "backfill");
}

} // namespace wisp
