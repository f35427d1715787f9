/*
 * Changes colours and material properties of renderers, at once or over time. Each public function
 * makes a getter and a setter, or has SetProperty make them, and SetOrTween decides by the time
 * whether a tween is needed. The functions for material properties ask CheckShader first and give
 * back an empty tween, without calling back, when it refuses.
 */
#include "framework/ui/sprites/SpriteRendererExtensions.h"

#include "engine/base/Log.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/ui/sprites/SetOrTween.h"
#include "framework/ui/sprites/ShadersNames.h"

namespace wisp::SpriteRendererExtensions {
namespace {

using namespace ShadersNames;

bool CheckShader(SpriteRenderer& sprite, std::string_view shader, std::string_view operation) {
    const std::string name = sprite.GetMaterial().ShaderName();
    if (name == shader || name == SpriteUniversalShaderName)
        return true;
    // The message names the shader by what follows its last slash, so
    // "Custom/Sprite/SpriteOutline" appears as SpriteOutline. A name without a slash would appear
    // whole, since npos + 1 is 0.
    LogError("При попытке использования {} на компоненте SpriteRenderer объекта \"{}\" не найден нужный "
             "материал {} или SpriteUniversal",
             operation, sprite.Name(), shader.substr(shader.rfind('/') + 1));
    return false;
}

Tween SetProperty(SpriteRenderer& sprite, const char* name, float to, float time,
                  const Callback<>& onComplete) {
    // The lambdas ask for the material at each call, so a running tween goes on with whichever one
    // the sprite has by then. `name` is held as a bare pointer and must outlive the tween, as the
    // string literals passed below do.
    const auto get = [&sprite, name] { return sprite.GetMaterial().GetFloat(name); };
    const auto set = [&sprite, name](float value) { sprite.GetMaterial().SetFloat(name, value); };
    return SetOrTween(sprite, get, set, Clamp01(to), time, onComplete);
}

Tween SetProperty(SpriteRenderer& sprite, const char* name, Color to, float time,
                  const Callback<>& onComplete) {
    const auto get = [&sprite, name] { return sprite.GetMaterial().GetColor(name); };
    const auto set = [&sprite, name](Color value) { sprite.GetMaterial().SetColor(name, value); };
    return SetOrTween(sprite, get, set, to, time, onComplete);
}

} // namespace

Tween SetAlpha(Renderer* sprite, float alpha, float time, const Callback<>& onComplete) {
    // The lambdas only capture the pointer, so a null `sprite` is not followed before the check
    // below, which yields an empty tween.
    const auto get = [sprite] { return sprite->Alpha(); };
    const auto set = [sprite](float value) { sprite->SetAlpha(value); };
    return sprite ? SetOrTween(*sprite, get, set, alpha, time, onComplete) : Tween();
}

Tween SetColor(Renderer* sprite, Color color, float time, const Callback<>& onComplete) {
    const auto get = [sprite] { return sprite->GetColor(); };
    const auto set = [sprite](Color value) { sprite->SetColor(value); };
    return sprite ? SetOrTween(*sprite, get, set, color, time, onComplete) : Tween();
}

Tween SetColorIgnoreAlpha(Renderer* sprite, Color color, float time, const Callback<>& onComplete) {
    const auto get = [sprite] { return sprite->GetColor(); };
    // The alpha is read at each step and not once at the start, so a SetAlpha tween running at the
    // same time keeps its effect.
    const auto set = [sprite](Color value) { sprite->SetColor(value.WithAlpha(sprite->Alpha())); };
    return sprite ? SetOrTween(*sprite, get, set, color, time, onComplete) : Tween();
}

Tween SetGrayscale(SpriteRenderer& sprite, float factor, float time, const Callback<>& onComplete) {
    if (!CheckShader(sprite, SpriteGrayscaleShaderName, "SetGrayscale"))
        return {};
    return SetProperty(sprite, "_GrayscaleFactor", factor, time, onComplete);
}

Tween SetOutlineThickness(SpriteRenderer& sprite, float thickness, float time, const Callback<>& onComplete) {
    if (!CheckShader(sprite, SpriteOutlineShaderName, "SetOutlineThickness"))
        return {};
    return SetProperty(sprite, "_OutlineThickness", thickness, time, onComplete);
}

Tween SetOutlineColor(SpriteRenderer& sprite, Color color, float time, const Callback<>& onComplete) {
    if (!CheckShader(sprite, SpriteOutlineShaderName, "SetOutlineColor"))
        return {};
    return SetProperty(sprite, "_OutlineColor", color, time, onComplete);
}

Tween SetOutlineAlpha(SpriteRenderer& sprite, float alpha, float time, const Callback<>& onComplete) {
    if (!CheckShader(sprite, SpriteOutlineShaderName, "SetOutlineAlpha"))
        return {};
    // The colour is read once, at the call, and is the tween's end apart from its alpha: (1, 0, 0,
    // 1) with an alpha of 0 goes to (1, 0, 0, 0). The clamp is made here because the SetProperty
    // for colours makes none.
    const Color color = sprite.GetMaterial().GetColor("_OutlineColor");
    return SetProperty(sprite, "_OutlineColor", color.WithAlpha(Clamp01(alpha)), time, onComplete);
}

Tween SetTextureColor(SpriteRenderer& sprite, Color color, float time, const Callback<>& onComplete) {
    if (!CheckShader(sprite, SpriteColoringShaderName, "SetTextureColor"))
        return {};
    return SetProperty(sprite, "_TextureColor", color, time, onComplete);
}

Tween SetTextureColorTransition(SpriteRenderer& sprite, float transition, float time,
                                const Callback<>& onComplete) {
    if (!CheckShader(sprite, SpriteColoringShaderName, "SetTextureColorTransition"))
        return {};
    return SetProperty(sprite, "_TextureColorTransition", transition, time, onComplete);
}

} // namespace wisp::SpriteRendererExtensions
