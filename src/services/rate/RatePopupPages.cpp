/*
 * Animates the pages of the rate popup and hands the typed feedback on as an event. Show and Hide
 * both last ShowHideTime, split into two steps, and the popup awaits them in turn.
 */
#include "services/rate/RatePopupPages.h"

#include "engine/core/Core.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "framework/ui/sprites/RichTextExtensions.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"
#include "framework/ui/text_input/TextInputListeners.h"

namespace wisp {

namespace {

// 0.4 / 2 gives 0.2 seconds a step.
constexpr float StepSeconds = AbstractRatePopupPage::ShowHideTime / 2;

} // namespace

WISP_COMPONENT(RatePage);
WISP_COMPONENT(FeedbackPage);
WISP_COMPONENT(RatePopupSmileButton);
WISP_COMPONENT(RatePopupSendButton);

void AbstractRatePopupPage::Describe(Fields& fields) {
    fields.Authored("scaledObjects", _scaledObjects)
        .Authored("sprites", _sprites)
        .Authored("labels", _labels);
}

Routine AbstractRatePopupPage::Show() {
    // Alpha and scale go to zero before the object is activated, so the page doesn't flash up at
    // full size.
    Fade(0, 0);
    for (Transform* object : _scaledObjects)
        object->SetLocalScale(0);
    GetObject().SetActive(true);
    // The fade fills all 0.4 seconds while the buttons grow only in the second half, so both end
    // together.
    Fade(1, ShowHideTime);
    co_await Seconds(StepSeconds);
    for (Transform* object : _scaledObjects)
        ScaleTo(*object, 1, StepSeconds);
    co_await Seconds(StepSeconds);
}

Routine AbstractRatePopupPage::Hide() {
    for (Transform* object : _scaledObjects)
        ScaleTo(*object, 0, StepSeconds);
    co_await Seconds(StepSeconds);
    // Here the fade waits for the buttons to shrink and has just the second step; deactivating the
    // page sooner would cut it off.
    Fade(0, StepSeconds);
    co_await Seconds(StepSeconds);
    GetObject().SetActive(false);
}

void AbstractRatePopupPage::Fade(float alpha, float seconds) {
    for (SpriteRenderer* sprite : _sprites)
        SpriteRendererExtensions::SetAlpha(sprite, alpha, seconds);
    for (Label* label : _labels)
        RichTextExtensions::SetAlpha(label, alpha, seconds);
}

void FeedbackPage::Describe(Fields& fields) {
    AbstractRatePopupPage::Describe(fields);
    fields.Required("inputField", _inputField);
}

// The text goes out as typed, even if nothing was entered.
void FeedbackPage::SendFeedback() {
    OnFeedbackSend(_inputField->Text());
}

void RatePopupSmileButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Required("ratePage", _ratePage).Required("rate", _rate);
}

void RatePopupSendButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Required("feedbackPage", _feedbackPage);
}

} // namespace wisp
