#include "framework/ui/sprites/VectorSpriteRendererColor.h"

#include "engine/core/Core.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/ui/sprites/SetOrTween.h"
#include "framework/ui/sprites/ShadersNames.h"

namespace wisp {

WISP_COMPONENT(VectorSpriteRendererColor);

void VectorSpriteRendererColor::Describe(Fields& fields) {
    fields.Authored("color", _color)
        .Authored("grayscaleFactor", _grayscaleFactor)
        .Authored("textureColor", _textureColor)
        .Authored("textureColorTransition", _textureColorTransition);
}

SpriteRenderer& VectorSpriteRendererColor::GetSpriteRenderer() const {
    return GetObject().Require<SpriteRenderer>();
}

void VectorSpriteRendererColor::Apply() {
    PropertyBlock& block = GetSpriteRenderer().Properties();
    block.SetColor("_Tint", _color);
    block.SetColor("_TextureColor", _textureColor);
    block.SetFloat("_TextureColorTransition", _textureColorTransition);
    block.SetFloat("_GrayscaleFactor", _grayscaleFactor);
}

namespace VectorSpriteRendererColorExtensions {
namespace {

using Colors = VectorSpriteRendererColor;

void ShowMessageShaderMissing(std::string_view spriteName) {
    LogError("При попытке использования SetColor на компоненте VectorSpriteRendererColor объекта \"{}\" не "
             "найден нужный материал VectorSpriteColor || VectorGradientSpriteColor",
             spriteName);
}

template <class Getter, class Setter, class T>
Tween Change(Colors& sprite, Getter get, Setter set, T to, float time, const Callback<>& onComplete) {
    const std::string shader = sprite.GetSpriteRenderer().GetMaterial().ShaderName();
    if (shader != ShadersNames::VectorSpriteColorShaderName &&
        shader != ShadersNames::VectorGradientSpriteColorShaderName) {
        ShowMessageShaderMissing(sprite.Name());
        return {};
    }
    const auto read = [&sprite, get] { return std::invoke(get, sprite); };
    const auto show = [&sprite, set](T value) {
        std::invoke(set, sprite, value);
        sprite.Apply();
    };
    return SetOrTween(sprite, read, show, to, time, onComplete);
}

} // namespace

Tween SetColor(Colors& sprite, Color color, float time, const Callback<>& onComplete) {
    return Change(sprite, &Colors::GetColor, &Colors::SetColor, color, time, onComplete);
}

Tween SetColorIgnoreAlpha(Colors& sprite, Color color, float time, const Callback<>& onComplete) {
    const auto set = [](Colors& colors, Color value) {
        colors.SetColor(value.WithAlpha(colors.GetColor().a));
    };
    return Change(sprite, &Colors::GetColor, set, color, time, onComplete);
}

Tween SetAlpha(Colors& sprite, float alpha, float time, const Callback<>& onComplete) {
    const auto get = [](const Colors& colors) { return colors.GetColor().a; };
    const auto set = [](Colors& colors, float value) { colors.SetColor(colors.GetColor().WithAlpha(value)); };
    return Change(sprite, get, set, alpha, time, onComplete);
}

Tween SetTextureColor(Colors& sprite, Color color, float time, const Callback<>& onComplete) {
    return Change(sprite, &Colors::TextureColor, &Colors::SetTextureColor, color, time, onComplete);
}

Tween SetTextureColorTransition(Colors& sprite, float transition, float time, const Callback<>& onComplete) {
    return Change(sprite, &Colors::TextureColorTransition, &Colors::SetTextureColorTransition,
                  Clamp01(transition), time, onComplete);
}

Tween SetGrayscale(Colors& sprite, float factor, float time, const Callback<>& onComplete) {
    return Change(sprite, &Colors::GrayscaleFactor, &Colors::SetGrayscaleFactor, Clamp01(factor), time,
                  onComplete);
}

} // namespace VectorSpriteRendererColorExtensions
} // namespace wisp
