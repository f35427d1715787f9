#pragma once

#include "ads/AdInfo.h"
#include "ads/mediation/IAdsZone.h"
#include "engine/core/Component.h"
#include "engine/core/Service.h"
#include "engine/device/ads/BannerShape.h"
#include "framework/ids/AdType.h"
#include "framework/ids/BannerPosition.h"
#include "framework/neighbours/IVersionHolder.h"

#include <map>

namespace wisp {

class IDebugService;
class MediationAdBehavior;

/// Starts one network's library, and reports what happens in its zones as events of the ad behaviour.
class AbstractMediationNetworkAdapter : public Component {
public:
    using Zone = MediationZoneDataProxy;

    AbstractMediationNetworkAdapter() { SkipUpdates(); }

    void Describe(Fields& fields) override;

    virtual MediationNetwork Network() const = 0;
    /// Whether the library has answered.
    bool Initialized() const { return _initialized; }
    void Init() { InitInner(); }
    virtual void InitInner();

    /// "AdMob<zone>", or just the network's name for no zone.
    std::string GetZoneIdString(const Zone* zoneData) const;
    static BannerEdge GetBannerPosition(BannerPosition position);

    /// Where all zones of a kind hear the same events, they need to know whose ad it is: that of the zone
    /// which last began a show, also after it has closed.
    void SetPresenter(AdType adType, const IAdsZone& zone) { _presenters[adType] = &zone; }
    const IAdsZone* Presenter(AdType adType) const;

    void Loaded(const Zone& zoneData, AdType adType, const OptionalAdInfo& adInfo = {});
    void FailedLoad(const Zone& zoneData, AdType adType, const std::string& error,
                    const OptionalAdInfo& adInfo = {});
    void Showed(const Zone& zoneData, AdType adType, const OptionalAdInfo& adInfo = {});
    void FailedShowed(const Zone& zoneData, AdType adType, const OptionalAdInfo& adInfo = {});
    void Clicked(const Zone& zoneData, AdType adType, const OptionalAdInfo& adInfo = {});
    void RewardReceived(const Zone& zoneData, const OptionalAdInfo& adInfo = {});
    void Finished(const Zone& zoneData, AdType adType, const OptionalAdInfo& adInfo = {});
    void Closed(const Zone& zoneData, AdType adType, const OptionalAdInfo& adInfo = {});

protected:
    IDebugService* _debugService = nullptr;
    bool _initialized = false;

private:
    MediationAdBehavior* _adBehavior = nullptr;
    std::map<AdType, const IAdsZone*> _presenters;
};

/// The version of one network's library.
class AbstractAdapterVersionHolder : public Service, public IVersionHolder {};

} // namespace wisp
