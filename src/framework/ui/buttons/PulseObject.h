#pragma once

#include "engine/core/Component.h"
#include "framework/ui/buttons/AuthoredCall.h"

namespace wisp {

class UIItem;

/// Swells its object to `finishScale` and back, again and again, holding still while its `uiItem` is pressed.
class PulseObject : public Component, public ICallTarget {
public:
    void Describe(Fields& fields) override;

    void PulseStart(float delay = 0);
    /// Eases back to the scale that it started with.
    void PulseStop();

    bool Call(const AuthoredCall& call) override;

private:
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnDeactivate() override { _tween.Resume(); }

    float _finishScale = 1.1f;
    float _time = 0.8f;
    Ease _easeType = Ease::InOutSine;
    float _startDelay = 0;
    float _delayBetweenPulse = 0;
    bool _autoStart = true;
    Handle<UIItem> _uiItem;
    /// Known from its first frame on; until then the object has not left it.
    std::optional<Vec2> _startScale;
    Tween _tween;
};

} // namespace wisp
