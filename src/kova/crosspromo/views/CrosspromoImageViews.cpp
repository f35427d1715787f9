/*
 * Shows a still picture as a banner or an interstitial and reports taps on it as clicks. The base
 * puts the picture in before the view becomes active and takes it out before the end is reported.
 * For the banner, holding a picture is the sign that it is in use when a pause ends. The
 * interstitial adds a close button and also closes itself on a tap.
 */
#include "kova/crosspromo/views/CrosspromoImageViews.h"

#include "engine/core/Core.h"
#include "framework/neighbours/IMonetizationController.h"
#include "framework/ui/buttons/UniversalButton.h"
#include "kova/crosspromo/views/CloseButtonScale.h"
#include "kova/crosspromo/views/CreativeImage.h"

namespace wisp {

WISP_COMPONENT(CrosspromoBannerImageView);
WISP_COMPONENT(CrosspromoInterstitialImageView);

namespace {

constexpr float CloseButtonDelay = 3;
constexpr float CloseButtonGrowSeconds = 0.4f;

} // namespace

void AbstractCrosspromoImageView::Describe(Fields& fields) {
    AbstractAdTypeSingleView::Describe(fields);
    fields.Required("image", _image).Required("button", _button);
}

void AbstractCrosspromoImageView::OnActivate() {
    Listen(_button->OnAction, &AbstractCrosspromoImageView::Click);
}

void AbstractCrosspromoImageView::Show(MediationNetwork network, Sprite sprite) {
    _image->Show(std::move(sprite));
    AbstractAdTypeSingleView::Show(network);
}

void AbstractCrosspromoImageView::Hide(bool success) {
    // First, as whoever hears of the end may show the next picture.
    _image->Empty();
    AbstractAdTypeSingleView::Hide(success);
}

void CrosspromoBannerImageView::SetPause(bool paused) {
    // A banner that was hidden in the meantime does not come back as an empty button.
    GetObject().SetActive(!paused && _image->GetSprite());
}

void CrosspromoInterstitialImageView::Describe(Fields& fields) {
    AbstractCrosspromoImageView::Describe(fields);
    fields.Required("closeButton", _closeButton).Injected(_monetizationController);
}

void CrosspromoInterstitialImageView::OnActivate() {
    AbstractCrosspromoImageView::OnActivate();
    Listen(_closeButton->OnAction, [this] { Hide(true); });
}

void CrosspromoInterstitialImageView::Show(MediationNetwork network, Sprite sprite) {
    AbstractCrosspromoImageView::Show(network, std::move(sprite));
    // A tween left over from an earlier show could otherwise switch the back key on too early.
    KillTweens();
    Transform& close = _closeButton->GetTransform();
    if (_monetizationController->TeacherApproved())
        return close.SetLocalScale(TeacherApprovedCloseScale);

    close.SetLocalScale(0);
    // The back key opens once the button is fully grown, 3 + 0.4 = 3.4 seconds after the show.
    // Until then a press is ignored.
    ScaleTo(close, 1, CloseButtonGrowSeconds).Ease(Ease::OutBack).Delay(CloseButtonDelay).OnComplete([this] {
        _backButtonEnabled = true;
    });
}

void CrosspromoInterstitialImageView::Click() {
    // The click goes out before the end, so listeners hear of it while the ad still counts as
    // shown.
    AbstractCrosspromoImageView::Click();
    Hide(true);
}

} // namespace wisp
