#pragma once

#include "engine/core/Component.h"

namespace wisp {

class CrosspromoAdsViewController;
class IAskingParentalControl;
class ILocalizationController;
class Label;
class UniversalButton;

/// The parental gate's panel on the cross-promotion canvas. It can only ask sums.
class KovaParentalControlView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Calls back when the panel has gone: at once, where the gate that asks sums is not installed.
    void Show(Callback<> closeCallback);
    void Hide();

private:
    void OnActivate() override;
    void OnResult(bool passed);
    void ShowQuestion();

    Handle<Label> _titleLabel;
    Handle<Label> _questionLabel;
    Handle<UniversalButton> _closeButton;
    ILocalizationController* _localizationController = nullptr;
    CrosspromoAdsViewController* _canvas = nullptr;
    IAskingParentalControl* _parentalControl = nullptr;
    Callback<> _closeCallback;
};

} // namespace wisp
