#pragma once

#include "ads/mediation/MediationWaterfall.h"
#include "framework/ids/AdType.h"

namespace wisp {

class MediationAdBehavior;

/// The zones of one kind of ad. The first that is loaded shows it, and if that fails, the next loaded one.
class AbstractMediationAds : public Service {
public:
    AbstractMediationAds(AdsZones zones, AdType adType, float timeout);

    void Describe(Fields& fields) override;

    /// Without `isManual`, only if this kind of ad is cached automatically.
    void Load(bool isManual);
    void Tick() { _waterfall.Tick(); }

    std::vector<IAdsZone*> Zones() const;
    /// Those that may show an ad.
    std::vector<IAdsZone*> GetActualZones() const;
    bool IsAvailable() const { return GetAdsZone() != nullptr; }
    bool IsAnyZoneShowed() const;
    IAdsZone* GetAdsZone() const { return GetNextAdsZone(nullptr); }
    /// The first loaded one after this zone, or from the start if it is not among the actual ones.
    IAdsZone* GetNextAdsZone(const IAdsZone* zone) const;

    /// While off, back-fill zones still load but do not show.
    bool BackfillEnabled() const { return _backfillEnabled; }
    void SetBackfillEnabled(bool enabled) { _backfillEnabled = enabled; }

protected:
    /// What a zone is to call when it fails to show: a frame later, `show` gets the next zone or null.
    Callback<> FallbackFrom(const IAdsZone& zone, std::function<void(IAdsZone*)> show);

    const AdType _adType;

private:
    void OnInjected() override;

    const AdsZones _zones;
    MediationWaterfall _waterfall;
    Dispatcher* _dispatcher = nullptr;
    bool _backfillEnabled = true;
};

class MediationBanner : public AbstractMediationAds {
public:
    MediationBanner(AdsZones zones, float timeout)
        : AbstractMediationAds(std::move(zones), AdType::Banner, timeout) {}

    /// In place of the banner that is up.
    void Show();
    void Show(IAdsZone* zone);
    void Hide();
    void Pause(bool status);

    IBannerZone* ShowedBannerZone() const { return _showedBannerZone; }

private:
    IBannerZone* _showedBannerZone = nullptr;
};

/// A show that has failed in every zone is reported once more, under the id of the whole waterfall.
class MediationFullScreenAds : public AbstractMediationAds {
public:
    void Describe(Fields& fields) override;

    /// Neither does anything while an ad of this kind is up.
    void Show(const std::string& tag) { Show(tag, GetAdsZone()); }
    void Show(const std::string& tag, IAdsZone* zone);

protected:
    using AbstractMediationAds::AbstractMediationAds;

private:
    void Try(const std::string& tag, IAdsZone* zone);

    MediationAdBehavior* _adBehavior = nullptr;
};

class MediationInterstitial : public MediationFullScreenAds {
public:
    MediationInterstitial(AdsZones zones, float timeout)
        : MediationFullScreenAds(std::move(zones), AdType::Interstitial, timeout) {}
};

class MediationReward : public MediationFullScreenAds {
public:
    MediationReward(AdsZones zones, float timeout)
        : MediationFullScreenAds(std::move(zones), AdType::Rewarded, timeout) {}
};

} // namespace wisp
