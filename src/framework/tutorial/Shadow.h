#pragma once

#include "engine/core/Component.h"
#include "framework/ui/SingleTween.h"

namespace wisp {

class Collider;
class Renderer;

/// Dims the screen behind a hint, and swallows the touches on it.
class Shadow : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    /// Touches pass again once it has faded.
    void Hide();
    void SetAlpha(float alpha, const Callback<>& callback = {});

private:
    float _showAlpha = 0.6f;
    Handle<Renderer> _sprite;
    Handle<Collider> _collider;
    SingleTween _tween;
};

} // namespace wisp
