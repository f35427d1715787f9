#pragma once

#include "ads/adapters/AbstractAdsZone.h"
#include "ads/adapters/IronSourceMediationAdapter.h"
#include "engine/device/ads/IMediatedAdsLibrary.h"

namespace wisp {

struct IronSourceAdInfoExtensions {
    static AdInfo ToAdInfo(const IMediatedAdsLibrary::AdDetails& details);
};

/// All zones of a kind share the library's one ad and its load events. What happens to an ad on screen is
/// reported only by the zone that showed it.
template <class Contract>
class IronSourceMediationZone : public AbstractAdsZone<IronSourceMediationAdapter, Contract> {
public:
    using AbstractAdsZone<IronSourceMediationAdapter, Contract>::AbstractAdsZone;

    bool IsLoaded() const override { return _isLoaded; }

protected:
    using AdEvents = IMediatedAdsLibrary::AdEvents;

    IMediatedAdsLibrary& Library() const { return this->_adapter.Library(); }
    void ListenToLoads(AdEvents& events);
    /// All but the close.
    void ListenToShows(AdEvents& events);
    void ListenIfPresenter(Event<const IMediatedAdsLibrary::AdDetails&>& event,
                           std::function<void(const AdInfo&)> handler);

    bool _isLoaded = false;
};

/// A banner stays loaded through its shows, and is not reported as shown.
class IronSourceMediationBannerZone : public IronSourceMediationZone<IBannerZone> {
public:
    using IronSourceMediationZone::IronSourceMediationZone;

    void Load() override;
    void Show(Callback<> failedShowCallback) override;
    void Hide() override;
    void Pause(bool status) override;

private:
    void OnInjected() override;
};

class IronSourceMediationInterstitialZone : public IronSourceMediationZone<IInterstitialZone> {
public:
    using IronSourceMediationZone::IronSourceMediationZone;

    bool IsLoaded() const override { return _isLoaded && Library().IsInterstitialReady(); }
    void Load() override;
    void Show(const std::string& tag, Callback<> failedShowCallback) override;

private:
    void OnInjected() override;
};

class IronSourceMediationRewardZone : public IronSourceMediationZone<IRewardZone> {
public:
    using IronSourceMediationZone::IronSourceMediationZone;

    /// The library loads by itself, so a waterfall's step on this zone ends by its time-out.
    void Load() override {}
    void Show(const std::string& tag, Callback<> failedShowCallback) override;

private:
    void OnInjected() override;
};

} // namespace wisp
