#pragma once

#include "engine/graphics/Sprite.h"
#include "kova/crosspromo/views/AbstractAdView.h"

namespace wisp {

class CreativeImage;
class CrosspromoBigIconShowAnimation;
class Label;
class UniversalButton;

/// A gift box with a promoted app's icon inside. It opens at the third knock, and knocks by itself when the
/// child does not.
class BigIconSingleView : public AbstractAdSingleView {
public:
    void Describe(Fields& fields) override;

    void Show(Sprite sprite, std::string description, Callback<> clickAction, Callback<> closeAction);
    void Hide(bool success) override;
    void Click() override;

private:
    void OnActivate() override;
    void BackButtonAction() override { CloseClick(); }

    Routine KnockByItself();
    void OpenGiftClick();
    void OnOpened();
    void TransitionClick() { _clickCallback(); }
    void CloseClick();

    Handle<CrosspromoBigIconShowAnimation> _animation;
    Handle<UniversalButton> _button;
    Handle<UniversalButton> _downloadButton;
    Handle<UniversalButton> _closeButton;
    Handle<CreativeImage> _image;
    Handle<Label> _label;
    Callback<> _clickCallback;
    Callback<> _closeCallback;
    bool _opened = false;
    int _clickCounter = 0;
};

} // namespace wisp
