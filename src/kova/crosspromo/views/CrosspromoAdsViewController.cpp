/*
 * Fits the canvas to the screen and decides whether the game may take touches. Views report here
 * when they show or hide; the block is worked out from what is active at that moment, and only
 * then is the event raised, so listeners find the input already settled. The same search for the
 * topmost full-screen group also routes the back key. The banner group takes no part in that
 * search and blocks nothing.
 */
#include "kova/crosspromo/views/CrosspromoAdsViewController.h"

#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "framework/ui/InputBlockManager.h"
#include "kova/crosspromo/gate/KovaParentalControlView.h"
#include "kova/crosspromo/views/CrosspromoGroupViews.h"

namespace wisp {

WISP_COMPONENT(CrosspromoAdsViewController);

void CrosspromoAdsViewController::ScaledObject::Describe(Fields& fields) {
    fields.Required("transform", transform)
        .Authored("pixelWidth", pixelWidth)
        .Authored("scaleCoef", scaleCoef);
}

// On an upright screen the canvas is 2048 * `aspect` pixels wide. At an aspect of 0.5 that is
// 1024, so an object with a `pixelWidth` of 2048 and a coefficient of 1 is scaled to 0.5. The
// result never exceeds 1, so narrow objects are not enlarged.
float CrosspromoAdsViewController::ScaledObject::GetScale(float aspect) const {
    return aspect > 1 ? 1 : Clamp01(scaleCoef * ReferenceResolution.x * aspect / pixelWidth);
}

void CrosspromoAdsViewController::Describe(Fields& fields) {
    fields.Required("camera", _camera)
        .Required("bannerGroupView", _bannerGroupView)
        .Required("interstitialGroupView", _interstitialGroupView)
        .Required("rewardGroupView", _rewardGroupView)
        .Required("iconGroupView", _iconGroupView)
        .Required("parentalControlView", _parentalControlView)
        .Authored("scaledObjects", _scaledObjects)
        .Injected(_screen)
        .Injected(_inputBlockManager);
}

void CrosspromoAdsViewController::OnActivate() {
    // Not only when the device is turned: a window can change its shape and stay upright.
    Listen(_screen->OnResized, &CrosspromoAdsViewController::FitScreen);
    FitScreen();
}

void CrosspromoAdsViewController::FitScreen() {
    const float aspect = _screen->Aspect();
    const Vec2 size = ReferenceResolution / PixelsPerUnit;
    // The sides swap on an upright screen, and a square one counts as upright.
    _camera->SetNativeSize(aspect > 1 ? size : Vec2(size.y, size.x));
    for (const ScaledObject& scaled : _scaledObjects)
        scaled.transform->SetLocalScale(scaled.GetScale(aspect));
}

CrosspromoBannerGroupView& CrosspromoAdsViewController::BannerGroupView() const {
    return *_bannerGroupView;
}

CrosspromoInterstitialGroupView& CrosspromoAdsViewController::InterstitialGroupView() const {
    return *_interstitialGroupView;
}

CrosspromoRewardGroupView& CrosspromoAdsViewController::RewardGroupView() const {
    return *_rewardGroupView;
}

CrosspromoIconGroupView& CrosspromoAdsViewController::IconGroupView() const {
    return *_iconGroupView;
}

void CrosspromoAdsViewController::ShowKovaParentControl(Callback<> closeCallback) {
    _parentalControlView->Show(std::move(closeCallback));
}

AbstractFullscreenAdGroupView* CrosspromoAdsViewController::TopFullScreenGroup() const {
    // The first group found showing wins, so this order settles who gets the back key if two are
    // up.
    AbstractFullscreenAdGroupView* const groups[] = {_iconGroupView, _rewardGroupView,
                                                     _interstitialGroupView};
    for (AbstractFullscreenAdGroupView* group : groups)
        if (group && group->IsShowed())
            return group;
    return nullptr;
}

// Does nothing while no full-screen group is up. Otherwise the press goes on to the group's view,
// which ignores it until its own back key is switched on.
void CrosspromoAdsViewController::BackButtonClick() {
    if (AbstractFullscreenAdGroupView* group = TopFullScreenGroup())
        group->BackButtonClick();
}

void CrosspromoAdsViewController::RefreshState() {
    // Worked out afresh instead of counted, so calling this twice in a row does no harm.
    const bool covered = TopFullScreenGroup() || _parentalControlView->GetObject().IsActiveSelf();
    _inputBlockManager->SetInputState(this, !covered);
}

void CrosspromoAdsViewController::PushShowEvent(AdType adType, MediationNetwork network) {
    RefreshState();
    OnShow(adType, network);
}

void CrosspromoAdsViewController::PushHideEvent(AdType adType, MediationNetwork network, bool success) {
    RefreshState();
    OnHide(adType, network, success);
}

} // namespace wisp
