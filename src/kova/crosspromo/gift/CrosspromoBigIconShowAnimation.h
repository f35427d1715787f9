#pragma once

#include "engine/core/Component.h"

namespace wisp {

class Animator;
class IMonetizationController;
class ParticleSystem;

/// How the gift wobbles and opens, and how the icon, the stars and the buttons come out of it.
class CrosspromoBigIconShowAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    /// Back to the closed box.
    void Reset();
    void GiftReact();
    /// Calls back once the close button is there.
    void GiftOpen(Callback<> callback) { Start(OpenGift(std::move(callback))); }

private:
    void OnDeactivate() override { KillTweens(); }

    Routine OpenGift(Callback<> callback);
    void PopStars();
    Routine PulseButton();

    Handle<Animator> _giftAnimator;
    Handle<ParticleSystem> _openFx;
    Handle<Transform> _iconParent;
    std::vector<Handle<Transform>> _stars;
    Handle<Transform> _buttonDownload;
    Handle<Transform> _buttonClose;
    IMonetizationController* _monetizationController = nullptr;
};

} // namespace wisp
