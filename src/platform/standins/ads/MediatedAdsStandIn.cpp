/*
 * Stands in for a library with one slot for each ad unit: banner and interstitial are loaded on
 * request, while rewarded videos are loaded by a timer that Init starts. Readiness flags link
 * loading to showing: a load sets one, a show takes it away, and ShowCard turns a missing ad into
 * OnShowFailed. The outcome of a load or show goes out as an event through Answer, not inside the
 * call.
 */
#include "platform/standins/ads/MediatedAdsStandIn.h"

#include "engine/core/Core.h"
#include "engine/device/INativeDialog.h"
#include "platform/standins/ads/TestAdBanner.h"
#include "platform/standins/ads/TestAdCard.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace wisp {

namespace {

/// How often it tries for a rewarded video while it has none.
constexpr float VideoReloadSeconds = 5;

IMediatedAdsLibrary::AdDetails DetailsOf(AdUnit unit) {
    IMediatedAdsLibrary::AdDetails details;
    details.adUnit = NameOf(unit);
    details.adNetwork = "stand-in";
    return details;
}

} // namespace

void MediatedAdsStandIn::Describe(Fields& fields) {
    AdStandIn::Describe(fields);
    fields.Injected(_card).Injected(_dialog);
}

void MediatedAdsStandIn::SetConsent(bool consent) {
    Record("SetConsent", {{"consent", consent}});
}

void MediatedAdsStandIn::SetMetaData(const std::string& key, const std::string& value) {
    Record("SetMetaData", {{"key", key}, {"value", value}});
}

void MediatedAdsStandIn::Init(const std::string& appKey, const std::vector<AdUnit>& units) {
    Json names = Json::array();
    for (const AdUnit unit : units)
        names.push_back(NameOf(unit));
    // The key stays out of the journal.
    Record("Init", {{"hasAppKey", !appKey.empty()}, {"units", names}});
    Answer({this, [this] { OnInitialized(); }});
    // Without this unit the timer does not run, so no video becomes ready and ShowRewardedVideo
    // ends in OnShowFailed.
    if (std::ranges::count(units, AdUnit::REWARDED_VIDEO) > 0)
        Every(0, VideoReloadSeconds, [this] { LoadRewardedVideo(); });
}

void MediatedAdsStandIn::SetApplicationPaused(bool paused) {
    Record("SetApplicationPaused", {{"paused", paused}});
}

void MediatedAdsStandIn::LaunchTestSuite() {
    Record("LaunchTestSuite");
    _dialog->Show("Ads test suite", "On a tablet, the network's own test pages would open here.", {"OK"}, {});
}

void MediatedAdsStandIn::LoadBanner(BannerShape shape, const std::string& placement) {
    Record("LoadBanner", {{"zone", placement}, {"size", NameOf(shape.size)}, {"edge", NameOf(shape.edge)}});
    Load(AdUnit::BANNER, banner, [this, shape, placement] {
        // A filled load replaces the strip of the one before. Until then the old strip stays up.
        if (_strip)
            _strip->GetObject().Destroy();
        const auto click = [this] { banner.OnClicked(DetailsOf(AdUnit::BANNER)); };
        _strip = &TestAdBanner::Create(*this, shape, placement, {this, click});
        _strip->SetShown(true);
    });
}

void MediatedAdsStandIn::SetBannerShown(std::string_view call, bool shown) {
    Record(call);
    if (_strip)
        _strip->SetShown(shown);
}

void MediatedAdsStandIn::LoadInterstitial() {
    Record("LoadInterstitial");
    Load(AdUnit::INTERSTITIAL, interstitial, [this] { _interstitialReady = true; });
}

void MediatedAdsStandIn::ShowInterstitial(const std::string& placement) {
    Record("ShowInterstitial", {{"zone", placement}});
    // Taking the flag here, not when the card opens, makes one load good for one show, even with
    // two calls in the same frame.
    ShowCard(AdUnit::INTERSTITIAL, interstitial, std::exchange(_interstitialReady, false), placement);
}

void MediatedAdsStandIn::ShowRewardedVideo() {
    Record("ShowRewardedVideo");
    // Posted whether or not a video was ready. Once the flag is down, the timer's next run may
    // load another and announce it.
    Answer({this, [this] { OnRewardedVideoAvailability(false); }});
    ShowCard(AdUnit::REWARDED_VIDEO, rewardedVideo, std::exchange(_videoReady, false), "Rewarded video");
}

AdScript MediatedAdsStandIn::ScriptOf(AdUnit unit) const {
    // Scripts are looked up by the unit's name, so one set for "BANNER" applies to banners of
    // every placement.
    return AdStandIn::ScriptOf(std::string(NameOf(unit)));
}

void MediatedAdsStandIn::Load(AdUnit unit, AdEvents& events, std::function<void()> fill) {
    const AdScript script = ScriptOf(unit);
    const auto succeed = [unit, &events, fill = std::move(fill)] {
        // Runs before OnLoaded so that a listener finds the ad in place, with IsInterstitialReady
        // already true for an interstitial.
        fill();
        events.OnLoaded(DetailsOf(unit));
    };
    if (script == AdScript::fail)
        Answer({this, [&events] { events.OnLoadFailed(NoFill); }});
    else if (script != AdScript::silent)
        Answer({this, succeed});
}

void MediatedAdsStandIn::LoadRewardedVideo() {
    const AdScript script = ScriptOf(AdUnit::REWARDED_VIDEO);
    if (_videoReady || script == AdScript::fail || script == AdScript::silent)
        return;
    // Set before the answer arrives, so that another run of the timer does not announce the same
    // video twice.
    _videoReady = true;
    Answer({this, [this] { OnRewardedVideoAvailability(true); }});
}

void MediatedAdsStandIn::ShowCard(AdUnit unit, AdEvents& events, bool ready, const std::string& caption) {
    // The callback keeps a reference to the event, so it has to be given one that lasts as long as
    // the library, never a local.
    const auto raising = [this, unit](const Event<const AdDetails&>& event) {
        return Callback<>(this, [unit, &event] { event(DetailsOf(unit)); });
    };
    const TestAdCard::Ad ad{.caption = caption,
                            .onReward = unit == AdUnit::REWARDED_VIDEO ? raising(OnRewarded) : nullptr,
                            .onClick = raising(events.OnClicked),
                            .onClose = raising(events.OnClosed)};
    // Settled when the show is asked for, though the card opens later. Even if this is false, an
    // ad already on the card makes its Show return false, and OnShowFailed is raised in place of
    // OnOpened.
    const bool fails = !ready || ScriptOf(unit) == AdScript::failToShow;
    const auto open = [this, unit, &events, ad, fails] {
        (!fails && _card->Show(ad) ? events.OnOpened : events.OnShowFailed)(DetailsOf(unit));
    };
    Answer({this, open});
}

} // namespace wisp
