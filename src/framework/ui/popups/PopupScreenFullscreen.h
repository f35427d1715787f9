/*
 * A popup that animates by routines, with one list for what fades first and others for what
 * follows. The public calls deal with the close button, while the protected ones carry the show
 * and the hide.
 */
#pragma once

#include "framework/ui/popups/AbstractPopupScreen.h"

#include <unordered_map>

namespace wisp {

class Renderer;

/// A page whose backgrounds fade in first, and then all that stands on them.
class PopupScreenFullscreen : public AbstractPopupScreen {
public:
    void Describe(Fields& fields) override;

    void CloseButtonPrepair() override;
    void CloseButtonInitStartState() override { WithholdCloseButton(); }
    void CloseButtonShow() override;

protected:
    void OnCreate() override;
    void OnShow(Callback<> callback) override;
    void OnHide(Callback<> callback) override;

    // An override has to run the callback itself when the show is over, since `OnShow` leaves that
    // to the routine.
    virtual Routine OnShowRoutine(Callback<> callback);
    virtual Routine OnHideRoutine(Callback<> callback);

private:
    using Renderers = std::vector<Handle<Renderer>>;

    void Play(Routine routine);
    void Fade(const Renderers& renderers, bool visible, float seconds);
    void AnimateContent(bool visible, float seconds);

    float _showTime = 0.4f;
    float _hideTime = 0.2f;
    Renderers _mainBG;
    std::vector<Handle<Transform>> _elems;
    Renderers _sprites;
    Renderers _labels;
    // The full alpha of each renderer, which `Fade` looks up with `at`; one that was not recorded
    // on creation would throw.
    std::unordered_map<const Renderer*, float> _alphaValues;
    Task _routine;
    std::vector<Tween> _tweens;
};

} // namespace wisp
