/*
 * Turns the mediation data into network adapters and into mediators with their zones.
 * CreateAdapters must run first, as _adapters then decides which zones CreateZones keeps, and
 * InitAdapters starts whatever was admitted. A network or zone that fails a check is left out
 * without stopping the others.
 */
#include "ads/mediation/MediationFactory.h"

#include "ads/adapters/AdMobAdapter.h"
#include "ads/adapters/IronSourceMediationAdapter.h"
#include "ads/mediation/AdaptersData.h"
#include "ads/mediation/MediationChecks.h"
#include "engine/core/Core.h"
#include "framework/logging/IDebugService.h"
#include "kova/KovaController.h"

#include <fmt/format.h>

namespace wisp {

void MediationFactory::Describe(Fields& fields) {
    fields.Injected(_kovaController)
        .Injected(_debugService)
        .Injected(_dataHolder)
        .Injected(_monetizationController)
        .InjectedIfBound(_modeChecker)
        .Injected(_screen);
}

void MediationFactory::CreateAdapters() {
    // An entry without an adapter function is skipped. The checks come before the call, so a child
    // object is created only for a network that is admitted.
    for (const AdaptersData::Network& entry : AdaptersData::AdaptersDictionary())
        if (entry.adapter && IsAdmitted(entry.network))
            _adapters[entry.network] =
                &entry.adapter(_kovaController->GetObject().CreateChild(std::string(entry.adapterName)));
}

bool MediationFactory::IsAdmitted(MediationNetwork network) const {
    // Outside networks need their keys, a fitting mode and the thirdPartyAds switch.
    // Cross-promotion needs no keys and ignores the switch, so with thirdPartyAds off it is all
    // that can remain.
    return MediationFactoryChecker::CheckAdapterStatus(*_dataHolder, network) &&
           CheckMediationModeForAdapter(_dataHolder->MediationData()->mediationMode, network) &&
           (IsCrosspromo(network) || _dataHolder->ModulesStatuses().thirdPartyAds);
}

bool MediationFactory::CheckMediationModeForAdapter(MediationMode mediationMode,
                                                    MediationNetwork mediationNetwork) const {
    // Without a bound mode checker, every network fits every mode.
    return !_modeChecker || _modeChecker->CheckMediationModeForAdapter(mediationMode, mediationNetwork);
}

void MediationFactory::InitAdapters() {
    for (const auto& [network, adapter] : _adapters)
        adapter->InitInner();
}

std::unique_ptr<MediationBanner>
MediationFactory::CreateMediationBanner(const MediationAdTypeData& adTypeData) {
    // A mediator is created even if no zone passed the checks. The controller's getter is then not
    // null, but the mediator is never available.
    return Services().Create<MediationBanner>(CreateZones(adTypeData), Mediation::Consts::BannerTimeout);
}

std::unique_ptr<MediationInterstitial>
MediationFactory::CreateMediationInterstitial(const MediationAdTypeData& adTypeData) {
    return Services().Create<MediationInterstitial>(CreateZones(adTypeData),
                                                    Mediation::Consts::InterstitialTimeout);
}

std::unique_ptr<MediationReward>
MediationFactory::CreateMediationReward(const MediationAdTypeData& adTypeData) {
    return Services().Create<MediationReward>(CreateZones(adTypeData), Mediation::Consts::RewardTimeout);
}

AdsZones MediationFactory::CreateZones(const MediationAdTypeData& adTypeData) {
    AdsZones zones;
    if (!MediationFactoryChecker::CheckForTeacherApprove(adTypeData, *_monetizationController))
        return zones;
    // The order of the data is kept, and it is the order in which the mediator later falls back
    // from one zone to the next.
    for (const MediationZoneData& zoneData : adTypeData.zonesData)
        if (_adapters.contains(zoneData.network) && MediationFactoryChecker::CheckZoneStatus(zoneData))
            if (auto zone = CreateAdZone(zoneData, adTypeData.adType))
                zones.push_back(std::move(zone));
    return zones;
}

std::unique_ptr<IAdsZone> MediationFactory::CreateAdZone(const MediationZoneData& zoneData, AdType adType) {
    const AdaptersData::ZoneType create = AdaptersData::GetZoneType(zoneData.network, adType);
    // The null makes CreateZones drop this zone only, so an unsupported pair of network and kind
    // of ad costs a log line and nothing more.
    if (!create) {
        ThrowNotImplementedException(zoneData.network, adType);
        return nullptr;
    }
    // The lookup with at() relies on CreateZones having checked that the network has an adapter;
    // it would throw for any other. The zone id is chosen for the screen as it is at this moment.
    return create(Services(), *_adapters.at(zoneData.network),
                  {zoneData.network, MediationUtils::GetZoneId(zoneData, adType, *_screen)}, adType);
}

void MediationFactory::ThrowNotImplementedException(MediationNetwork network, AdType adType) const {
    _debugService->Log(fmt::format("{} not supported {} ad type!", NameOf(network), NameOf(adType)),
                       IDebugService::Red);
}

std::vector<std::pair<std::string, std::string>> MediationFactory::GetAdaptersVersions() const {
    // The holders are created just to be asked for name and version, so both networks are listed
    // whether or not their adapters were admitted.
    const auto entry = [](const auto& holder) { return std::pair(holder->Name(), holder->Version()); };
    return {entry(Services().Create<IronSourceMediationAdapterVersionHolder>()),
            entry(Services().Create<AdMobAdapterVersionHolder>())};
}

} // namespace wisp
