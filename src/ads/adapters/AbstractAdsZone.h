#pragma once

#include "ads/adapters/AbstractMediationNetworkAdapter.h"

#include <fmt/core.h>

namespace wisp {

/// A zone of the network whose adapter is an `Adapter`. `Contract` is IBannerZone or IFullScreenZone.
template <class Adapter, class Contract>
class AbstractAdsZone : public Service, public Contract {
public:
    /// Throws if the adapter is another network's.
    AbstractAdsZone(AbstractMediationNetworkAdapter& adapter, MediationZoneDataProxy zoneData, AdType adType)
        : _adapter(dynamic_cast<Adapter&>(adapter)), _zoneData(std::move(zoneData)), _adType(adType) {}

    const MediationZoneDataProxy& ZoneData() const override { return _zoneData; }
    bool IsShowed() const override { return _isShowed; }
    bool IsLoadingInProgress() const override { return _isLoadingInProgress; }
    void Dispose() override {}

protected:
    /// False, having reported a failed load, while the network's library has not started.
    bool CheckInitialized() {
        if (!_adapter.Initialized())
            LoadFailed(fmt::format("{} adapter not initialized success", NameOf(_adapter.Network())));
        return _adapter.Initialized();
    }

    // These two tell both the ad behaviour and the waterfall.

    void LoadSucceeded(const OptionalAdInfo& adInfo = {}) {
        _isLoadingInProgress = false;
        _adapter.Loaded(_zoneData, _adType, adInfo);
        this->OnLoad();
    }
    void LoadFailed(const std::string& error) {
        _isLoadingInProgress = false;
        _adapter.FailedLoad(_zoneData, _adType, error);
        this->OnFailedLoad();
    }

    void BeginShow(Callback<> failedShowCallback) {
        _isShowed = true;
        _failedShowCallback = std::move(failedShowCallback);
        _adapter.SetPresenter(_adType, *this);
    }
    bool IsPresenter() const { return _adapter.Presenter(_adType) == this; }
    void ShowFailed(const OptionalAdInfo& adInfo = {}) {
        _isShowed = false;
        _adapter.FailedShowed(_zoneData, _adType, adInfo);
        std::exchange(_failedShowCallback, {})();
    }

    Adapter& _adapter;
    const MediationZoneDataProxy _zoneData;
    const AdType _adType;
    bool _isShowed = false;
    bool _isLoadingInProgress = false;

private:
    Callback<> _failedShowCallback;
};

} // namespace wisp
