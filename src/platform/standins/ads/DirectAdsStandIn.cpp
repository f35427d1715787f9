/*
 * Stands in for a library that hands out ad objects: it journals the calls, and the script of the
 * zone decides how a request ends. Banners are drawn as a strip of their own, while interstitial
 * and rewarded ads share the one injected card. A request takes its script when it is made and is
 * answered later through Answer, or not at all under silent. Both kinds of ad keep a reference to
 * the library, which must outlive them.
 */
#include "platform/standins/ads/DirectAdsStandIn.h"

#include "engine/core/Core.h"
#include "platform/standins/ads/TestAdBanner.h"
#include "platform/standins/ads/TestAdCard.h"

#include <nlohmann/json.hpp>

namespace wisp {

class DirectAdsStandIn::Banner : public Owner, public BannerView {
public:
    Banner(DirectAdsStandIn& library, std::string zoneId, BannerShape shape)
        : _library(library), _zoneId(std::move(zoneId)), _shape(shape) {}

    void Load() override {
        // Under failToShow a banner fills as it does under fill, since that script bears on the
        // showing of cards.
        const AdScript script = _library.Request("LoadBanner", _zoneId);
        if (script == AdScript::fail)
            _library.Answer({this, [this] { OnLoadFailed(NoFill); }});
        else if (script != AdScript::silent)
            _library.Answer({this, &Banner::Fill});
    }

    void Show() override { SetShown("ShowBanner", true); }
    void Hide() override { SetShown("HideBanner", false); }

    void Destroy() override {
        SetShown("DestroyBanner", false);
        // The strip lives among the library's objects, so the banner has to destroy it here. There
        // is none if no load was filled.
        if (_strip)
            _strip->GetObject().Destroy();
        EndLife();
    }

private:
    void Fill() {
        const auto click = [this] {
            OnContentOpened();
            _library.Answer({this, [this] { OnContentClosed(); }});
        };
        _strip = &TestAdBanner::Create(_library, _shape, _zoneId, {this, click});
        // Applies the last Show or Hide, which may have come before there was a strip: after Load
        // and then Hide, the strip is made but stays hidden. With neither call it appears, as
        // _shown starts true.
        _strip->SetShown(_shown);
        OnLoaded();
    }

    void SetShown(std::string_view call, bool shown) {
        _library.Record(call, {{"zone", _zoneId}});
        _shown = shown;
        if (_strip)
            _strip->SetShown(shown);
    }

    DirectAdsStandIn& _library;
    std::string _zoneId;
    BannerShape _shape;
    Handle<TestAdBanner> _strip;
    bool _shown = true;
};

class DirectAdsStandIn::Card : public Owner, public FullScreenAd {
public:
    Card(DirectAdsStandIn& library, std::string zoneId, bool rewarded)
        : _library(library), _zoneId(std::move(zoneId)), _rewarded(rewarded) {}

    bool CanShow() const override { return !_spent; }

    void Show() override {
        _library.Record(_rewarded ? "ShowRewarded" : "ShowInterstitial", {{"zone", _zoneId}});
        // The exchange comes first so that the ad is spent even when the script makes it fail. A
        // second Show finds true there and fails.
        const bool fails = std::exchange(_spent, true) || _library.ScriptOf(_zoneId) == AdScript::failToShow;
        // Open is tried only when the show has not failed already. It returns false while another
        // ad is on the card, which is also reported as OnFailedToOpen.
        _library.Answer({this, [this, fails] { !fails&& Open() ? OnOpened() : OnFailedToOpen(); }});
    }

    void Destroy() override {
        _library.Record("DestroyAd", {{"zone", _zoneId}});
        _spent = true;
        EndLife();
    }

private:
    bool Open() {
        TestAdCard::Ad ad;
        ad.caption = _zoneId;
        ad.onClose = {this, [this] { OnClosed(); }};
        // Left empty for an interstitial, because the card starts its countdown for an ad that has
        // onReward.
        if (_rewarded)
            ad.onReward = {this, [this] { OnReward(); }};
        return _library._card->Show(std::move(ad));
    }

    DirectAdsStandIn& _library;
    std::string _zoneId;
    bool _rewarded;
    bool _spent = false;
};

void DirectAdsStandIn::Describe(Fields& fields) {
    AdStandIn::Describe(fields);
    fields.Injected(_card);
}

void DirectAdsStandIn::SetRequestConfiguration(RequestConfiguration configuration) {
    Record("SetRequestConfiguration");
    _configuration = configuration;
}

void DirectAdsStandIn::SetPauseAppBehindAds(bool pause) {
    Record("SetPauseAppBehindAds", {{"pause", pause}});
}

void DirectAdsStandIn::Initialize(Callback<const std::string&> onInitialized) {
    Record("Initialize");
    Answer({this, [onInitialized] { onInitialized("Ready"); }});
}

std::unique_ptr<IDirectAdsLibrary::BannerView> DirectAdsStandIn::CreateBanner(const std::string& zoneId,
                                                                              BannerShape shape) {
    Record("CreateBanner", {{"zone", zoneId}, {"size", NameOf(shape.size)}, {"edge", NameOf(shape.edge)}});
    return std::make_unique<Banner>(*this, zoneId, shape);
}

void DirectAdsStandIn::LoadInterstitial(const std::string& zoneId, LoadCallback onLoaded) {
    LoadCard(false, zoneId, std::move(onLoaded));
}

void DirectAdsStandIn::LoadRewarded(const std::string& zoneId, LoadCallback onLoaded) {
    LoadCard(true, zoneId, std::move(onLoaded));
}

AdScript DirectAdsStandIn::Request(std::string_view call, const std::string& zoneId) {
    // The tags are copied into the entry, so a later SetRequestConfiguration does not alter what
    // was recorded for this request.
    Record(call, {{"zone", zoneId},
                  {"childDirected", _configuration.childDirected},
                  {"underAgeOfConsent", _configuration.underAgeOfConsent}});
    return ScriptOf(zoneId);
}

void DirectAdsStandIn::LoadCard(bool rewarded, const std::string& zoneId, LoadCallback onLoaded) {
    // Under fill and failToShow alike the ad object is made now and held by the posted answer. The
    // two scripts part ways in Card::Show.
    const AdScript script = Request(rewarded ? "LoadRewarded" : "LoadInterstitial", zoneId);
    if (script == AdScript::fail)
        Answer({this, [onLoaded] { onLoaded(nullptr, NoFill); }});
    else if (script != AdScript::silent)
        Answer(
            {this, [onLoaded, ad = std::make_shared<Card>(*this, zoneId, rewarded)] { onLoaded(ad, {}); }});
}

} // namespace wisp
