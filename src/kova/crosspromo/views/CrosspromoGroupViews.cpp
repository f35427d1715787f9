/*
 * Lets the canvas treat each kind of promotion as one place, whatever view is behind it. A group
 * passes a show on to a view, and answers whether it is shown, or hides, through the view that is
 * current. The banner group changes between a picture and a video and keeps the last one as
 * current, while the full-screen groups have one fixed view each. The banner group also keeps its
 * strip clear of the screen's bottom inset.
 */
#include "kova/crosspromo/views/CrosspromoGroupViews.h"

#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "framework/device/DeviceInfo.h"
#include "kova/crosspromo/gift/BigIconSingleView.h"
#include "kova/crosspromo/views/CrosspromoImageViews.h"
#include "kova/crosspromo/views/CrosspromoVideoViews.h"

namespace wisp {

WISP_COMPONENT(CrosspromoBannerGroupView);
WISP_COMPONENT(CrosspromoInterstitialGroupView);
WISP_COMPONENT(CrosspromoRewardGroupView);
WISP_COMPONENT(CrosspromoIconGroupView);

namespace {

/// How much of the safe area's bottom inset the banner keeps clear of.
constexpr float InsetShare = 0.85f;

} // namespace

// A banner group that has shown nothing yet has no current view, which counts as not shown.
bool AbstractAdGroupView::IsShowed() const {
    return CurrentSingleView() && CurrentSingleView()->IsShowed();
}

// Without a current view this does nothing, and no end is reported.
void AbstractAdGroupView::Hide(bool success) {
    if (AbstractAdSingleView* view = CurrentSingleView())
        view->Hide(success);
}

void CrosspromoBannerGroupView::Describe(Fields& fields) {
    fields.Required("camera", _camera)
        .Required("bannersRoot", _bannersRoot)
        .Required("bannerImageView", _bannerImageView)
        .Required("bannerVideoView", _bannerVideoView)
        .Injected(_deviceInfo);
}

void CrosspromoBannerGroupView::OnActivate() {
    // The device first reports its safe area in the first frame, so the strip is placed before it is drawn.
    Listen(_deviceInfo->OnSafeAreaChange, &CrosspromoBannerGroupView::RefreshBannerPos);
}

void CrosspromoBannerGroupView::RefreshBannerPos() {
    const float canvasHeight = _camera->Extents().Height();
    const float screenHeight = _deviceInfo->ScreenSize().y;
    // The lower edge of the safe area is its `max.y`, so the inset is what remains below it.
    const float bottomInset = screenHeight - _deviceInfo->SafeArea().max.y;
    // A height of -0.5 is the bottom edge of the canvas. With an inset of 100 on a screen 2000
    // high, the root lies at 0.05 * 0.85 - 0.5 = -0.4575 of the canvas height; without an inset it
    // lies at -0.5.
    _bannersRoot->SetLocalY(canvasHeight * (bottomInset / screenHeight * InsetShare - 0.5f));
}

void CrosspromoBannerGroupView::Show(MediationNetwork network, Sprite sprite) {
    // Set first, as the view's show raises an event, and whoever asks this group from there must
    // find the new view. From here on Hide reaches only this view, so a video that is still up has
    // to be hidden before.
    _currentSingleView = _bannerImageView.Get();
    _bannerImageView->Show(network, std::move(sprite));
}

void CrosspromoBannerGroupView::Show(MediationNetwork network, std::string videoPath) {
    _currentSingleView = _bannerVideoView.Get();
    _bannerVideoView->Show(network, std::move(videoPath));
}

void CrosspromoBannerGroupView::SetPause(bool paused) {
    // Both, or a view that was replaced during a pause would never hear of its end.
    _bannerImageView->SetPause(paused);
    _bannerVideoView->SetPause(paused);
}

void CrosspromoInterstitialGroupView::Describe(Fields& fields) {
    fields.Required("interstitialImageView", _interstitialImageView);
}

void CrosspromoInterstitialGroupView::Show(MediationNetwork network, Sprite sprite) {
    _interstitialImageView->Show(network, std::move(sprite));
}

// The view is fixed, so whether the group is shown depends only on that view's object being
// active.
AbstractAdSingleView* CrosspromoInterstitialGroupView::CurrentSingleView() const {
    return _interstitialImageView;
}

void CrosspromoRewardGroupView::Describe(Fields& fields) {
    fields.Required("rewardedVideoView", _rewardedVideoView);
}

void CrosspromoRewardGroupView::Show(MediationNetwork network, std::string videoPath, Sprite sprite,
                                     std::string description) {
    _rewardedVideoView->Show(network, std::move(videoPath), std::move(sprite), std::move(description));
}

AbstractAdSingleView* CrosspromoRewardGroupView::CurrentSingleView() const {
    return _rewardedVideoView;
}

void CrosspromoIconGroupView::Describe(Fields& fields) {
    fields.Required("bigIconSingleView", _bigIconSingleView);
}

// For a rewarded video, `closeAction` carries its successful end and `clickAction` its click, so
// both have to reach the view.
void CrosspromoIconGroupView::Show(Sprite sprite, std::string description, Callback<> clickAction,
                                   Callback<> closeAction) {
    _bigIconSingleView->Show(std::move(sprite), std::move(description), std::move(clickAction),
                             std::move(closeAction));
}

AbstractAdSingleView* CrosspromoIconGroupView::CurrentSingleView() const {
    return _bigIconSingleView;
}

} // namespace wisp
