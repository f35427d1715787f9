#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/time/Tween.h"

namespace wisp {

class Renderer;
class SpriteRenderer;

/// Each of these tweens linearly and then calls back. With a time of 0 it sets the value at once, gives an
/// empty tween and does NOT call back. The tween ends with the renderer, or by its `KillTweens()`.
namespace SpriteRendererExtensions {

// These do nothing for a missing renderer.
Tween SetAlpha(Renderer* sprite, float alpha, float time = 0, const Callback<>& onComplete = {});
Tween SetColor(Renderer* sprite, Color color, float time = 0, const Callback<>& onComplete = {});
Tween SetColorIgnoreAlpha(Renderer* sprite, Color color, float time = 0, const Callback<>& onComplete = {});

// These log an error and do nothing if the material's shader lacks the property. Numbers are held to 0..1.
Tween SetGrayscale(SpriteRenderer& sprite, float factor, float time = 0, const Callback<>& onComplete = {});
Tween SetOutlineThickness(SpriteRenderer& sprite, float thickness, float time = 0,
                          const Callback<>& onComplete = {});
Tween SetOutlineColor(SpriteRenderer& sprite, Color color, float time = 0, const Callback<>& onComplete = {});
Tween SetOutlineAlpha(SpriteRenderer& sprite, float alpha, float time = 0, const Callback<>& onComplete = {});
Tween SetTextureColor(SpriteRenderer& sprite, Color color, float time = 0, const Callback<>& onComplete = {});
Tween SetTextureColorTransition(SpriteRenderer& sprite, float transition, float time = 0,
                                const Callback<>& onComplete = {});

} // namespace SpriteRendererExtensions

/// Library sprites and plain texts are renderers too, and change by the same rules.
namespace ToolkitSpriteExtensions {
using SpriteRendererExtensions::SetAlpha;
using SpriteRendererExtensions::SetColor;
} // namespace ToolkitSpriteExtensions

} // namespace wisp
