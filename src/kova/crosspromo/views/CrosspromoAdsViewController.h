#pragma once

#include "engine/core/Component.h"
#include "framework/ids/AdType.h"
#include "framework/neighbours/IBackButtonListiner.h"
#include "kova/data/MediationNetwork.h"

namespace wisp {

class AbstractFullscreenAdGroupView;
class Camera;
class CrosspromoBannerGroupView;
class CrosspromoIconGroupView;
class CrosspromoInterstitialGroupView;
class CrosspromoRewardGroupView;
class InputBlockManager;
class KovaParentalControlView;
class Screen;

/// The root of the canvas that lies above every scene and shows the maker's other apps. While a full-screen
/// view or the gate is up, the game takes no touches.
class CrosspromoAdsViewController : public Component, public IBackButtonListiner {
public:
    /// In pixels, on a screen that is wider than high. The canvas keeps the height.
    static constexpr Vec2 ReferenceResolution{2048, 1152};

    Event<AdType, MediationNetwork> OnClick;
    Event<AdType, MediationNetwork> OnShow;
    /// With false for a rewarded video that was closed early.
    Event<AdType, MediationNetwork, bool> OnHide;

    void Describe(Fields& fields) override;

    CrosspromoBannerGroupView& BannerGroupView() const;
    CrosspromoInterstitialGroupView& InterstitialGroupView() const;
    CrosspromoRewardGroupView& RewardGroupView() const;
    CrosspromoIconGroupView& IconGroupView() const;
    void ShowKovaParentControl(Callback<> closeCallback);

    bool ActivateForBackButton() const override { return TopFullScreenGroup() != nullptr; }
    void BackButtonClick() override;

    // ---- For the views

    /// Blocks or frees the game's input, by what is shown.
    void RefreshState();
    void PushShowEvent(AdType adType, MediationNetwork network);
    void PushHideEvent(AdType adType, MediationNetwork network, bool success);
    void PushClickEvent(AdType adType, MediationNetwork network) { OnClick(adType, network); }

private:
    /// Something that shrinks to fit an upright screen.
    struct ScaledObject {
        void Describe(Fields& fields);
        float GetScale(float aspect) const;

        Handle<Transform> transform;
        float pixelWidth = ReferenceResolution.x;
        float scaleCoef = 1;
    };

    void OnActivate() override;
    void FitScreen();
    /// Null when none is shown.
    AbstractFullscreenAdGroupView* TopFullScreenGroup() const;

    Handle<Camera> _camera;
    Handle<CrosspromoBannerGroupView> _bannerGroupView;
    Handle<CrosspromoInterstitialGroupView> _interstitialGroupView;
    Handle<CrosspromoRewardGroupView> _rewardGroupView;
    Handle<CrosspromoIconGroupView> _iconGroupView;
    Handle<KovaParentalControlView> _parentalControlView;
    std::vector<ScaledObject> _scaledObjects;
    Screen* _screen = nullptr;
    InputBlockManager* _inputBlockManager = nullptr;
};

} // namespace wisp
