#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/time/Tween.h"

#include <span>

namespace wisp {

class Label;

struct GradientColorKey {
    Color color;
    /// From 0 to 1.
    float time = 0;
};

/// Like SpriteRendererExtensions, except that with a time of 0 these do call back, at once.
namespace RichTextExtensions {

Tween SetAlpha(Label* label, float alpha, float time = 0, const Callback<>& onComplete = {});
Tween SetColor(Label* label, Color color, float time = 0, const Callback<>& onComplete = {});
Tween SetMaxVisibleCharacters(Label& label, int count, float time = 0, const Callback<>& onComplete = {});
/// Passes through the keys' colours, reaching the last one after `time`.
Sequence SetGradientColor(Label& label, std::span<const GradientColorKey> gradient, float time,
                          const Callback<>& onComplete = {});

} // namespace RichTextExtensions
} // namespace wisp
