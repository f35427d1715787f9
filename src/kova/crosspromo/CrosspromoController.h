#pragma once

#include "engine/core/Component.h"
#include "engine/core/Service.h"

namespace wisp {

class BackFillController;
class CrosspromoBanner;
class CrosspromoInterstitial;
class CrosspromoRewarded;
class FeaturedController;
class IconController;
class ILocalizationController;
class KovaDataHolder;

/// Owns the promotion of the maker's other apps: the three kinds of ad that put an app on the canvas, and the
/// three sources that choose the app, which it keeps fed from the servers' lists. All exist from start-up on.
class CrosspromoController : public Component, public IInitializable {
public:
    CrosspromoController();
    ~CrosspromoController() override;

    void Describe(Fields& fields) override;
    void Initialize() override;

    CrosspromoBanner& Banner() const { return *_banner; }
    CrosspromoInterstitial& Interstitial() const { return *_interstitial; }
    CrosspromoRewarded& Rewarded() const { return *_rewarded; }

    BackFillController& BackFill() const { return *_backFill; }
    FeaturedController& Featured() const { return *_featured; }
    IconController& Icon() const { return *_icon; }

private:
    void RefreshBackFill();
    void RefreshFeatured();
    void RefreshIcon();
    void RefreshAll();

    ILocalizationController* _localizationController = nullptr;
    KovaDataHolder* _dataHolder = nullptr;
    std::unique_ptr<CrosspromoBanner> _banner;
    std::unique_ptr<CrosspromoInterstitial> _interstitial;
    std::unique_ptr<CrosspromoRewarded> _rewarded;
    std::unique_ptr<BackFillController> _backFill;
    std::unique_ptr<FeaturedController> _featured;
    std::unique_ptr<IconController> _icon;
};

} // namespace wisp
