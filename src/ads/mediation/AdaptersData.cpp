/*
 * Holds the table that ties each mediation network to the functions that create its adapter and
 * its zones. The function templates hide the concrete classes: each instantiation has the common
 * signature, so its address can stand in a constexpr table. GetZoneType looks up one zone function
 * by network and kind, and AdaptersDictionary hands out the whole table.
 */
#include "ads/mediation/AdaptersData.h"

#include "ads/adapters/AdMobZones.h"
#include "ads/adapters/CrosspromoZones.h"
#include "ads/adapters/IronSourceMediationZones.h"
#include "engine/core/Container.h"

#include <algorithm>

namespace wisp {

namespace {

// Returns the base reference so that the instantiation for any adapter class fits AdapterType.
template <class Adapter>
AbstractMediationNetworkAdapter& AddAdapter(Object& object) {
    return object.Add<Adapter>();
}

template <class Zone>
std::unique_ptr<IAdsZone> CreateZone(Container& container, AbstractMediationNetworkAdapter& adapter,
                                     MediationZoneDataProxy zoneData, AdType adType) {
    return container.Create<Zone>(adapter, std::move(zoneData), adType);
}

// The zone classes go by position: banner, interstitial, rewarded. Swapping the last two would
// still compile.
template <class Adapter, class Banner, class Interstitial, class Rewarded>
constexpr AdaptersData::Network Built(MediationNetwork network, std::string_view adapterName) {
    return {network,
            adapterName,
            &AddAdapter<Adapter>,
            &CreateZone<Banner>,
            &CreateZone<Interstitial>,
            &CreateZone<Rewarded>};
}

// The order of the rows is part of the result, as callers of AdaptersDictionary receive them in
// it. A row with just a network and a name, such as Yandex's, leaves its four function pointers
// null, so they must be tested before a call.
constexpr AdaptersData::Network Networks[] = {
    Built<BackFillAdapter, BackFillBannerZone, BackFillInterstitialZone, BackFillRewardedZone>(
        MediationNetwork::CrosspromoBackFill, "BackFillAdapter"),
    Built<FeaturedAdapter, FeaturedBannerZone, FeaturedInterstitialZone, FeaturedRewardZone>(
        MediationNetwork::CrosspromoFeatured, "FeaturedAdapter"),
    {MediationNetwork::Yandex, "YandexAdapter"},
    Built<AdMobAdapter, AdMobBannerZone, AdMobInterstitialZone, AdMobRewardZone>(MediationNetwork::AdMob,
                                                                                 "AdMobAdapter"),
    {MediationNetwork::UnityAds, "UnityAdsAdapter"},
    {MediationNetwork::IronSource, "IronSourceAdapter"},
    {MediationNetwork::Kidoz, "KidozAdapter"},
    {MediationNetwork::Vungle, "VungleAdapter"},
    Built<IronSourceMediationAdapter, IronSourceMediationBannerZone, IronSourceMediationInterstitialZone,
          IronSourceMediationRewardZone>(MediationNetwork::IronSourceMediation, "IronSourceMediationAdapter"),
    {MediationNetwork::AdMobMediation, "AdMobMediationAdapter"},
};

} // namespace

std::span<const AdaptersData::Network> AdaptersData::AdaptersDictionary() {
    // The table has static storage, so the span stays valid for the whole run.
    return Networks;
}

AdaptersData::ZoneType AdaptersData::GetZoneType(MediationNetwork network, AdType adType) {
    // Yandex with Banner is found but gives its null banner pointer, the same answer as for a
    // network that is not in the table.
    const auto* found = std::ranges::find(Networks, network, &Network::network);
    if (found == std::end(Networks))
        return nullptr;
    switch (adType) {
    case AdType::Banner:
        return found->banner;
    case AdType::Interstitial:
        return found->interstitial;
    case AdType::Rewarded:
        return found->rewarded;
    default:
        return nullptr;
    }
}

} // namespace wisp
