/*
 * Forwards what a zone reports to the ad behaviour, with the zone reduced to a text id that
 * carries the network's name. Zones reach these methods through the adapter they hold. The adapter
 * keeps no record of loads or shows except the last presenter of each kind, by which a zone can
 * tell whose event it hears.
 */
#include "ads/adapters/AbstractMediationNetworkAdapter.h"

#include "ads/AdsLog.h"
#include "ads/mediation/MediationAdBehavior.h"
#include "engine/core/Core.h"
#include "framework/logging/IDebugService.h"

#include <fmt/format.h>

namespace wisp {

using Adapter = AbstractMediationNetworkAdapter;

// An override must call this one too, or the log and the ad behaviour stay null.
void Adapter::Describe(Fields& fields) {
    fields.Injected(_debugService).Injected(_adBehavior);
}

// Only logs. _initialized stays false until the derived adapter sets it, and until then
// CheckInitialized turns a zone's loads into failures.
void Adapter::InitInner() {
    _debugService->Log(AdsLogTag, fmt::format("Adapter initiating: {}", NameOf(Network())));
}

std::string Adapter::GetZoneIdString(const Zone* zoneData) const {
    return zoneData ? fmt::format("{}<{}>", NameOf(Network()), zoneData->zoneId)
                    : std::string(NameOf(Network()));
}

BannerEdge Adapter::GetBannerPosition(BannerPosition position) {
    return position == BannerPosition::Top ? BannerEdge::Top : BannerEdge::Bottom;
}

// Null means that no zone of this kind has begun a show yet.
const IAdsZone* Adapter::Presenter(AdType adType) const {
    const auto found = _presenters.find(adType);
    return found == _presenters.end() ? nullptr : found->second;
}

void Adapter::Loaded(const Zone& zoneData, AdType adType, const OptionalAdInfo& adInfo) {
    _adBehavior->Loaded(GetZoneIdString(&zoneData), adType, adInfo);
}

void Adapter::FailedLoad(const Zone& zoneData, AdType adType, const std::string& error,
                         const OptionalAdInfo& adInfo) {
    _adBehavior->FailedLoad(GetZoneIdString(&zoneData), adType, error, adInfo);
}

void Adapter::Showed(const Zone& zoneData, AdType adType, const OptionalAdInfo& adInfo) {
    _adBehavior->Showed(GetZoneIdString(&zoneData), adType, adInfo);
}

void Adapter::FailedShowed(const Zone& zoneData, AdType adType, const OptionalAdInfo& adInfo) {
    _adBehavior->FailedShowed(GetZoneIdString(&zoneData), adType, adInfo);
}

void Adapter::Clicked(const Zone& zoneData, AdType adType, const OptionalAdInfo& adInfo) {
    _adBehavior->Clicked(GetZoneIdString(&zoneData), adType, adInfo);
}

// No AdType goes along, unlike with the other events.
void Adapter::RewardReceived(const Zone& zoneData, const OptionalAdInfo& adInfo) {
    _adBehavior->RewardRecieved(GetZoneIdString(&zoneData), adInfo);
}

void Adapter::Finished(const Zone& zoneData, AdType adType, const OptionalAdInfo& adInfo) {
    _adBehavior->Finished(GetZoneIdString(&zoneData), adType, adInfo);
}

void Adapter::Closed(const Zone& zoneData, AdType adType, const OptionalAdInfo& adInfo) {
    _adBehavior->Closed(GetZoneIdString(&zoneData), adType, adInfo);
}

} // namespace wisp
