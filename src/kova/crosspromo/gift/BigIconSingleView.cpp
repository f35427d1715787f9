/*
 * Runs the gift box from the first knock to the close. Taps and the timed knocks go through
 * OpenGiftClick and share one counter, so together they make up the three that open it. The last
 * knock starts the opening animation, whose callback OnOpened turns further taps on the box into
 * clicks on the promoted app. Show resets this state for each gift.
 */
#include "kova/crosspromo/gift/BigIconSingleView.h"

#include "engine/core/Core.h"
#include "engine/text/Label.h"
#include "framework/ui/buttons/UniversalButton.h"
#include "kova/crosspromo/gift/CrosspromoBigIconShowAnimation.h"
#include "kova/crosspromo/views/CreativeImage.h"

namespace wisp {

WISP_COMPONENT(BigIconSingleView);

namespace {

constexpr int KnocksToOpen = 3;
constexpr float FirstKnockDelay = 3;
constexpr float KnockInterval = 0.5f;

} // namespace

void BigIconSingleView::Describe(Fields& fields) {
    AbstractAdSingleView::Describe(fields);
    fields.Required("animation", _animation)
        .Required("button", _button)
        .Required("downloadButton", _downloadButton)
        .Required("closeButton", _closeButton)
        .Required("image", _image)
        .Required("label", _label);
}

void BigIconSingleView::OnActivate() {
    Listen(_button->OnAction, &BigIconSingleView::Click);
    Listen(_downloadButton->OnAction, &BigIconSingleView::TransitionClick);
    Listen(_closeButton->OnAction, &BigIconSingleView::CloseClick);
}

void BigIconSingleView::Show(Sprite sprite, std::string description, Callback<> clickAction,
                             Callback<> closeAction) {
    _image->Show(std::move(sprite));
    _label->SetText(std::move(description));
    _clickCallback = std::move(clickAction);
    _closeCallback = std::move(closeAction);
    _opened = false;
    _clickCounter = 0;

    AbstractAdSingleView::Show();
    // The last gift may have been closed between its third knock and OnOpened, which leaves the
    // button off.
    _button->SetAvailability(true);
    _animation->Reset();
    // Ends the knocking left from an earlier gift, which would otherwise add to the counter of
    // this one.
    StopRoutines();
    Start(KnockByItself());
}

void BigIconSingleView::Hide(bool success) {
    AbstractAdSingleView::Hide(success);
    _image->Empty();
}

void BigIconSingleView::Click() {
    if (_opened)
        TransitionClick();
    else
        OpenGiftClick();
}

// Left alone, the box is knocked at 3, 3.5 and 4 seconds and opens at the last. After one early
// tap, the knocks at 3 and 3.5 seconds are enough.
Routine BigIconSingleView::KnockByItself() {
    co_await Seconds(FirstKnockDelay);
    while (_clickCounter < KnocksToOpen) {
        OpenGiftClick();
        co_await Seconds(KnockInterval);
    }
}

void BigIconSingleView::OpenGiftClick() {
    // Knocks beyond the third are dropped, so the opening starts once for each Show.
    if (_clickCounter >= KnocksToOpen)
        return;
    if (++_clickCounter < KnocksToOpen)
        return _animation->GiftReact();
    // Off while the box opens; OnOpened turns it on again, with a tap now meaning a click.
    _button->SetAvailability(false);
    _animation->GiftOpen({this, &BigIconSingleView::OnOpened});
}

void BigIconSingleView::OnOpened() {
    _backButtonEnabled = true;
    _opened = true;
    _button->SetAvailability(true);
}

void BigIconSingleView::CloseClick() {
    // The view is hidden and its image emptied before the owner hears of the close.
    Hide(true);
    _closeCallback();
}

} // namespace wisp
