#pragma once

#include "ads/mediation/IAdvertismentVersionHolder.h"
#include "ads/mediation/MediationAds.h"
#include "kova/data/MediationData.h"

#include <map>

namespace wisp {

class AbstractMediationNetworkAdapter;
class IMediationModeChecker;
class IMonetizationController;
class KovaController;
class KovaDataHolder;
class Screen;

/// Builds the adapters and zones that the mediation data, the server's switches and this build all allow, and
/// passes over the rest.
class MediationFactory : public Service, public IAdvertismentVersionHolder {
public:
    void Describe(Fields& fields) override;

    void CreateAdapters();
    void InitAdapters();
    bool CheckMediationModeForAdapter(MediationMode mediationMode, MediationNetwork mediationNetwork) const;

    std::unique_ptr<MediationBanner> CreateMediationBanner(const MediationAdTypeData& adTypeData);
    std::unique_ptr<MediationInterstitial> CreateMediationInterstitial(const MediationAdTypeData& adTypeData);
    std::unique_ptr<MediationReward> CreateMediationReward(const MediationAdTypeData& adTypeData);
    AdsZones CreateZones(const MediationAdTypeData& adTypeData);

    std::vector<std::pair<std::string, std::string>> GetAdaptersVersions() const override;

private:
    bool IsAdmitted(MediationNetwork network) const;
    std::unique_ptr<IAdsZone> CreateAdZone(const MediationZoneData& zoneData, AdType adType);
    /// Only logs.
    void ThrowNotImplementedException(MediationNetwork network, AdType adType) const;

    KovaController* _kovaController = nullptr;
    IDebugService* _debugService = nullptr;
    KovaDataHolder* _dataHolder = nullptr;
    IMonetizationController* _monetizationController = nullptr;
    IMediationModeChecker* _modeChecker = nullptr;
    Screen* _screen = nullptr;
    /// The order of the networks' values is the order of admission.
    std::map<MediationNetwork, Handle<AbstractMediationNetworkAdapter>> _adapters;
};

} // namespace wisp
