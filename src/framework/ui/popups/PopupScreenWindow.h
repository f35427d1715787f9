#pragma once

#include "framework/ui/popups/AbstractPopupScreen.h"

namespace wisp {

class ISoundManager;

/// A window that slides up from below the screen.
class PopupScreenWindow : public AbstractPopupScreen {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnShow(Callback<> callback) override;
    void OnHide(Callback<> callback) override;

    ISoundManager* _soundManager = nullptr;
    Handle<Transform> _window;
    float _showTime = 0.2f;
    float _hideTime = 0.2f;
    bool _isShowSound = false;

private:
    void Slide(Vec3 position, float seconds, Ease ease, Callback<> callback);

    Vec3 _showedPos{0, 0, 0};
    Ease _showEase = Ease::OutBack;
    Vec3 _hiddenPos{0, -20.48f, 0};
    Ease _hideEase = Ease::InBack;
    bool _isHideSound = false;
    Tween _slide;
};

/// Says that there is no network. Its argument, a `Callback<>`, runs after each of its hides.
class PopupLostInternet : public PopupScreenWindow {
public:
    void Describe(Fields& fields) override;

private:
    void OnHide(Callback<> callback) override;

    Callback<> _closeCallback;
};

} // namespace wisp
