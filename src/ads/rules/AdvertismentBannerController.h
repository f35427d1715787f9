#pragma once

#include "ads/rules/AdvertismentBannerPause.h"
#include "framework/neighbours/IAdvertismentController.h"

namespace wisp {

class IContentService;
class IDebugService;

/// Rotates the banner: at each step it shows one if the mediation has one, and otherwise takes it away.
class AdvertismentBannerController : public Service,
                                     public IAdvertismentBannerController,
                                     public IInitializable,
                                     public ITickable {
public:
    static constexpr float BannerRotationTime = 33;

    Event<> OnRotationStateChanged;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Tick() override;

    void Show() override;
    /// Ignored until Show has started the rotation.
    void SetRotationState(bool state);

    bool RotationEnabled() const { return _rotationEnabled; }
    /// The seconds since the last step.
    float Timer() const { return _timer; }
    AdvertismentBannerPause& BannerPause() const { return *_bannerPause; }

private:
    void HideBanners();

    IDebugService* _debugService = nullptr;
    IContentService* _contentService = nullptr;
    IAdBehavior* _adBehavior = nullptr;
    AdvertismentBannerPause* _bannerPause = nullptr;
    bool _initiated = false;
    bool _rotationEnabled = false;
    /// Full, so that the first step comes at once.
    float _timer = BannerRotationTime;
};

} // namespace wisp
