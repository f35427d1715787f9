/*
 * Keeps the zones of one kind of ad in a fixed order and picks the first loaded one to show, while
 * the waterfall loads over the same zones. When a zone fails to show, the callback from
 * FallbackFrom goes through the dispatcher and hands over the next loaded zone. Banners remember
 * the zone that is up; full-screen ads carry the tag from zone to zone until none is left, which
 * goes to MediationAdBehavior as a failure.
 */
#include "ads/mediation/MediationAds.h"

#include "ads/WaterfallIds.h"
#include "ads/mediation/MediationAdBehavior.h"
#include "engine/core/Core.h"
#include "engine/time/Dispatcher.h"

#include <algorithm>

namespace wisp {

// The waterfall is built from _zones, as the parameter has been moved from by then, so _zones must
// stay declared before _waterfall in the class.
AbstractMediationAds::AbstractMediationAds(AdsZones zones, AdType adType, float timeout)
    : _adType(adType), _zones(std::move(zones)),
      _waterfall(_zones, adType, timeout, MediationSettings::WaterfallsSettings(adType)) {}

void AbstractMediationAds::Describe(Fields& fields) {
    fields.Injected(_dispatcher);
}

void AbstractMediationAds::OnInjected() {
    Services().Inject(_waterfall);
}

void AbstractMediationAds::Load(bool isManual) {
    if (isManual || MediationSettings::WaterfallsSettings(_adType).autoCacheEnabled)
        _waterfall.StartWaterfall();
}

std::vector<IAdsZone*> AbstractMediationAds::Zones() const {
    std::vector<IAdsZone*> zones;
    for (const auto& zone : _zones)
        zones.push_back(zone.get());
    return zones;
}

std::vector<IAdsZone*> AbstractMediationAds::GetActualZones() const {
    std::vector<IAdsZone*> zones = Zones();
    if (!_backfillEnabled)
        std::erase_if(zones, [](const IAdsZone* zone) {
            return zone->ZoneData().network == MediationNetwork::CrosspromoBackFill;
        });
    return zones;
}

bool AbstractMediationAds::IsAnyZoneShowed() const {
    return std::ranges::any_of(_zones, &IAdsZone::IsShowed);
}

IAdsZone* AbstractMediationAds::GetNextAdsZone(const IAdsZone* zone) const {
    // With zones A, B and C of which A and C are loaded, null gives A, A gives C and C gives null:
    // the search never wraps round. A back-fill zone that has been switched off is not found here,
    // so the search after it starts from the front.
    const std::vector<IAdsZone*> zones = GetActualZones();
    const auto place = std::ranges::find(zones, zone);
    const auto next = std::ranges::find_if(place == zones.end() ? zones.begin() : place + 1, zones.end(),
                                           &IAdsZone::IsLoaded);
    return next == zones.end() ? nullptr : *next;
}

Callback<> AbstractMediationAds::FallbackFrom(const IAdsZone& zone, std::function<void(IAdsZone*)> show) {
    // The next zone is looked up when the posted call runs, not when the failure comes in, so it
    // goes by what is loaded at that time.
    const Callback<> showNext(this, [this, &zone, show = std::move(show)] { show(GetNextAdsZone(&zone)); });
    return {this, [this, showNext] { _dispatcher->Post(showNext); }};
}

void MediationBanner::Show() {
    Hide();
    if (!IsAnyZoneShowed())
        Show(GetAdsZone());
}

void MediationBanner::Show(IAdsZone* zone) {
    // A null zone also ends here, which leaves no banner recorded once the last fallback has
    // failed.
    _showedBannerZone = dynamic_cast<IBannerZone*>(zone);
    if (!_showedBannerZone)
        return;
    _showedBannerZone->Show(FallbackFrom(*zone, [this, zone](IAdsZone* next) {
        // It may have been hidden or replaced in the meantime.
        if (_showedBannerZone == zone)
            Show(next);
    }));
}

void MediationBanner::Hide() {
    // The pointer is cleared before the zone is told to hide, so a fallback still waiting in the
    // dispatcher no longer finds its zone current and shows nothing.
    if (IBannerZone* zone = std::exchange(_showedBannerZone, nullptr))
        zone->Hide();
}

void MediationBanner::Pause(bool status) {
    if (_showedBannerZone)
        _showedBannerZone->Pause(status);
}

void MediationFullScreenAds::Describe(Fields& fields) {
    AbstractMediationAds::Describe(fields);
    fields.Injected(_adBehavior);
}

void MediationFullScreenAds::Show(const std::string& tag, IAdsZone* zone) {
    // The rules ask for interstitials blindly, so having none is no failure.
    if (!IsAnyZoneShowed() && (zone || _adType == AdType::Rewarded))
        Try(tag, zone);
}

void MediationFullScreenAds::Try(const std::string& tag, IAdsZone* zone) {
    if (auto* fullScreenZone = dynamic_cast<IFullScreenZone*>(zone))
        fullScreenZone->Show(tag, FallbackFrom(*zone, [this, tag](IAdsZone* next) { Try(tag, next); }));
    else
        _adBehavior->FailedShowed(
            _adType == AdType::Rewarded ? WaterfallIds::Rewarded : WaterfallIds::Interstitial, _adType);
}

} // namespace wisp
