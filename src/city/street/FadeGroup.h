#pragma once

#include "engine/core/Component.h"
#include "framework/ui/SingleTween.h"

namespace wisp {

class Renderer;

/// Fades a whole picture: all that showed on and below its object when it was created. The picture's hidden
/// parts stay hidden.
class FadeGroup : public Component {
public:
    FadeGroup() { SkipUpdates(); }

    void Describe(Fields& fields) override;

    /// Linear, and in place of a fade that is under way.
    Tween SetAlpha(float alpha, float seconds);

private:
    void OnCreate() override;
    void Apply(float alpha);

    float _alpha = 1;
    std::vector<Handle<Renderer>> _renderers;
    SingleTween _fade;
};

} // namespace wisp
