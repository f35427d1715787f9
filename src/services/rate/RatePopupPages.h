#pragma once

#include "engine/base/Enum.h"
#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class AbstactTextInputListener;
class Label;
class SpriteRenderer;

/// A page of the rate popup: its pictures and texts fade, and its buttons pop in and out.
class AbstractRatePopupPage : public Component {
public:
    static constexpr float ShowHideTime = 0.4f;

    void Describe(Fields& fields) override;

    /// For the popup to run, as the page is inactive at one end of each.
    Routine Show();
    Routine Hide();

private:
    void Fade(float alpha, float seconds);

    std::vector<Handle<Transform>> _scaledObjects;
    std::vector<Handle<SpriteRenderer>> _sprites;
    std::vector<Handle<Label>> _labels;
};

class RatePage : public AbstractRatePopupPage {
public:
    /// True for the good face.
    Event<bool> OnRateResult;

    void RateResult(bool result) { OnRateResult(result); }
};

class FeedbackPage : public AbstractRatePopupPage {
public:
    Event<const std::string&> OnFeedbackSend;

    void Describe(Fields& fields) override;
    void SendFeedback();

private:
    Handle<AbstactTextInputListener> _inputField;
};

WISP_ENUM(Rate, Good, Bad);

class RatePopupSmileButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

private:
    void ButtonAction() override { _ratePage->RateResult(_rate == Rate::Good); }

    Handle<RatePage> _ratePage;
    Rate _rate = Rate::Good;
};

class RatePopupSendButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

private:
    void ButtonAction() override { _feedbackPage->SendFeedback(); }

    Handle<FeedbackPage> _feedbackPage;
};

} // namespace wisp
