#pragma once

#include "ads/AdInfo.h"
#include "engine/core/Service.h"
#include "framework/neighbours/IAdBehavior.h"

namespace wisp {

class MediationController;

/// Answers the ad layer from the mediators. Until they are set up it has nothing and shows nothing.
class MediationAdBehavior : public Service, public IAdBehavior {
public:
    void Describe(Fields& fields) override;

    /// The mediation starts from the remote data instead.
    bool Initiated() const override { return false; }
    void Init() override {}

    bool IsAvailable(AdType adType) const override;
    bool IsAnyBannerShowed() const override;
    void Show(AdType adType, const std::string& tag) override;
    void Hide(AdType adType) override;
    void SetBannerPause(bool status) override;

    // For the adapters: each raises its event.
    void Loaded(const std::string& id, AdType adType, const OptionalAdInfo& = {}) { OnLoaded(id, adType); }
    void FailedLoad(const std::string& id, AdType adType, const std::string& error,
                    const OptionalAdInfo& = {}) {
        OnFailedLoad(id, adType, error);
    }
    void Showed(const std::string& id, AdType adType, const OptionalAdInfo& = {}) {
        OnShowed(id, adType, _adTag);
    }
    void FailedShowed(const std::string& id, AdType adType, const OptionalAdInfo& = {}) {
        OnFailedShowed(id, adType);
    }
    void Clicked(const std::string& id, AdType adType, const OptionalAdInfo& = {}) { OnClicked(id, adType); }
    void RewardRecieved(const std::string& id, const OptionalAdInfo& = {}) { OnRewardRecieved(id, _adTag); }
    void Finished(const std::string& id, AdType adType, const OptionalAdInfo& = {}) {
        OnFinished(id, adType);
    }
    void Closed(const std::string& id, AdType adType, const OptionalAdInfo& = {});

private:
    MediationController* _mediationController = nullptr;
    /// That of the last full-screen ad asked for, until one closes.
    std::string _adTag;
};

} // namespace wisp
