#pragma once

#include "framework/ui/popups/PopupScreenWindow.h"
#include "repair/Props.h"

namespace wisp {

class Collider;
class ICrosspromoIconButton;

/// Celebrates a repair. Rather than slide in, its parts spring up one after another.
class PopupWin : public PopupScreenWindow {
public:
    void Describe(Fields& fields) override;

private:
    void OnShow(Callback<> callback) override;

    void PlayWinMusic();
    Routine Appear();

    Handle<ICrosspromoIconButton> _crosspromoIconButton;
    Handle<Transform> _bg;
    Transforms _starsLong;
    Transforms _starsSmall;
    Handle<Transform> _char;
    Handle<Collider> _closeButtonCollider;
    /// Of the close button's pulse.
    float _scale = 1.05f;
    float _time = 1;
    std::string _winSound = "s_WinMusic";
};

} // namespace wisp
