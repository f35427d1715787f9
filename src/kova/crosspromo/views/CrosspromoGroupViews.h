/*
 * Declares the groups through which the canvas shows, hides and asks about its promotions. The
 * shared base answers from the view that a group names as current, so a group only has to name
 * that view and offer its own Show. The full-screen groups add the back key, and the canvas treats
 * them alike when it looks for what covers the game.
 */
#pragma once

#include "engine/graphics/Sprite.h"
#include "kova/crosspromo/views/AbstractAdView.h"

namespace wisp {

class BigIconSingleView;
class Camera;
class CrosspromoBannerImageView;
class CrosspromoBannerVideoView;
class CrosspromoInterstitialImageView;
class CrosspromoRewardedVideoView;
class DeviceInfo;

/// The place on the canvas of one kind of promotion, which stands for whichever of its views is current.
class AbstractAdGroupView : public AbstractAdView {
public:
    bool IsShowed() const override;
    void Hide(bool success) override;

protected:
    // May be null in a group that has shown nothing yet; IsShowed and Hide check for that.
    virtual AbstractAdSingleView* CurrentSingleView() const = 0;
};

// A group that covers the game: while it is shown, the canvas blocks the game's input and sends
// the back key here.
class AbstractFullscreenAdGroupView : public AbstractAdGroupView {
public:
    // Only for a group that is shown, as the view is not checked for null. The canvas keeps to
    // this by picking the group through IsShowed.
    void BackButtonClick() { CurrentSingleView()->BackButtonClick(); }
};

/// The strip along the bottom edge.
class CrosspromoBannerGroupView : public AbstractAdGroupView {
public:
    void Describe(Fields& fields) override;

    void Show(MediationNetwork network, Sprite sprite);
    void Show(MediationNetwork network, std::string videoPath);
    void SetPause(bool paused);

private:
    void OnActivate() override;
    AbstractAdSingleView* CurrentSingleView() const override { return _currentSingleView; }
    void RefreshBannerPos();

    Handle<Camera> _camera;
    Handle<Transform> _bannersRoot;
    Handle<CrosspromoBannerImageView> _bannerImageView;
    Handle<CrosspromoBannerVideoView> _bannerVideoView;
    // Null until the first Show. It stays set after Hide, so being set does not mean being shown.
    Handle<AbstractAdSingleView> _currentSingleView;
    DeviceInfo* _deviceInfo = nullptr;
};

class CrosspromoInterstitialGroupView : public AbstractFullscreenAdGroupView {
public:
    void Describe(Fields& fields) override;

    void Show(MediationNetwork network, Sprite sprite);

private:
    AbstractAdSingleView* CurrentSingleView() const override;

    Handle<CrosspromoInterstitialImageView> _interstitialImageView;
};

class CrosspromoRewardGroupView : public AbstractFullscreenAdGroupView {
public:
    void Describe(Fields& fields) override;

    void Show(MediationNetwork network, std::string videoPath, Sprite sprite, std::string description);

private:
    AbstractAdSingleView* CurrentSingleView() const override;

    Handle<CrosspromoRewardedVideoView> _rewardedVideoView;
};

// Also the last stage of a rewarded video, whose end is reported only when this view closes.
class CrosspromoIconGroupView : public AbstractFullscreenAdGroupView {
public:
    void Describe(Fields& fields) override;

    void Show(Sprite sprite, std::string description, Callback<> clickAction, Callback<> closeAction);

private:
    AbstractAdSingleView* CurrentSingleView() const override;

    Handle<BigIconSingleView> _bigIconSingleView;
};

} // namespace wisp
