#pragma once

#include "engine/core/Component.h"

namespace wisp {

class UIItem;

/// Swells its object in bursts of three, about a scale of 1, and keeps still for a while after a touch on
/// its `uiItem`: by default the nearest at or above it.
class ButtonPulse : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnDeactivate() override { Rest(); }

    void PulseAfter(float seconds);
    void Rest();

    Handle<UIItem> _uiItem;
    float _scale = 1.08f;
    float _time = 0.3f;
};

/// Swells its `transform`, by default its own, smoothly and without end.
class ButtonPulseSmooth : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    Handle<Transform> _transform;
    float _scale = 1.05f;
    float _time = 1;
};

} // namespace wisp
