/*
 * Keeps a vector sprite's tint, texture colour, transition and grayscale factor in the component
 * and copies them into the renderer's properties. OnCreate writes all four authored values. After
 * that, each extension function goes through Change, which checks the shader, keeps the new value
 * in the component and then writes out what is kept. Tweens start from the kept values, and the
 * renderer's properties are not read back here.
 */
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

namespace {

constexpr std::string_view TintProperty = "_Tint";
constexpr std::string_view TextureColorProperty = "_TextureColor";
constexpr std::string_view TextureColorTransitionProperty = "_TextureColorTransition";
constexpr std::string_view GrayscaleFactorProperty = "_GrayscaleFactor";

} // namespace

VectorSpriteRendererColor::RendererData::RendererData(SpriteRenderer& renderer)
    : _spriteRenderer(&renderer) {}

void VectorSpriteRendererColor::RendererData::SetColor(Color tintColor) {
    _spriteRenderer->Properties().SetColor(TintProperty, tintColor);
}

void VectorSpriteRendererColor::RendererData::SetTextureColor(Color textureColor) {
    _spriteRenderer->Properties().SetColor(TextureColorProperty, textureColor);
}

void VectorSpriteRendererColor::RendererData::SetTextureColorTransition(float textureColorTransition) {
    _spriteRenderer->Properties().SetFloat(TextureColorTransitionProperty, textureColorTransition);
}

void VectorSpriteRendererColor::RendererData::SetGrayscale(float grayscaleFactor) {
    _spriteRenderer->Properties().SetFloat(GrayscaleFactorProperty, grayscaleFactor);
}

VectorSpriteRendererColor::RendererData& VectorSpriteRendererColor::CurrentRendererData() {
    // Made at the first call, so an extension function that runs before OnCreate finds the
    // renderer too. Later calls reuse the same data and with it the same renderer.
    if (!_currentRendererData)
        _currentRendererData.emplace(GetObject().Require<SpriteRenderer>());
    return *_currentRendererData;
}

void VectorSpriteRendererColor::OnCreate() {
    RendererData& data = CurrentRendererData();
    data.SetColor(_color);
    data.SetTextureColor(_textureColor);
    data.SetTextureColorTransition(_textureColorTransition);
    data.SetGrayscale(_grayscaleFactor);
}

namespace VectorSpriteRendererColorExtensions {
namespace {

using Colors = VectorSpriteRendererColor;

void ShowMessageShaderMissing(std::string_view spriteName) {
    LogError("При попытке использования SetColor на компоненте VectorSpriteRendererColor объекта \"{}\" не "
             "найден нужный материал VectorSpriteColor || VectorGradientSpriteColor",
             spriteName);
}

/// `set` keeps the value and `write` shows what is kept of it.
template <class Getter, class Setter, class Writer, class T>
Tween Change(Colors& sprite, Getter get, Setter set, Writer write, T to, float time,
             const Callback<>& onComplete) {
    // The check comes before a value is kept, so with another shader the component stays as it
    // was, the tween is empty and `onComplete` is not called.
    const std::string shader = sprite.GetSpriteRenderer().GetMaterial().ShaderName();
    if (shader != ShadersNames::VectorSpriteColorShaderName &&
        shader != ShadersNames::VectorGradientSpriteColorShaderName) {
        ShowMessageShaderMissing(sprite.Name());
        return {};
    }
    // std::invoke lets `get` and `set` be either member functions, such as &Colors::GetColor, or
    // lambdas that take the component, as the alpha functions pass.
    const auto read = [&sprite, get] { return std::invoke(get, sprite); };
    // Keeping must come before writing, because `write` gets no value and reads it from the
    // component; in the other order each step would show the preceding value.
    const auto show = [&sprite, set, write](T value) {
        std::invoke(set, sprite, value);
        write(sprite);
    };
    // The tween's target is the component and not its renderer, so the component's `KillTweens()`
    // is what stops it.
    return SetOrTween(sprite, read, show, to, time, onComplete);
}

void WriteTint(Colors& sprite) {
    sprite.CurrentRendererData().SetColor(sprite.GetColor());
}

void WriteTextureColor(Colors& sprite) {
    sprite.CurrentRendererData().SetTextureColor(sprite.TextureColor());
}

void WriteTextureColorTransition(Colors& sprite) {
    sprite.CurrentRendererData().SetTextureColorTransition(sprite.TextureColorTransition());
}

void WriteGrayscale(Colors& sprite) {
    sprite.CurrentRendererData().SetGrayscale(sprite.GrayscaleFactor());
}

} // namespace

Tween SetColor(Colors& sprite, Color color, float time, const Callback<>& onComplete) {
    return Change(sprite, &Colors::GetColor, &Colors::SetColor, WriteTint, color, time, onComplete);
}

Tween SetColorIgnoreAlpha(Colors& sprite, Color color, float time, const Callback<>& onComplete) {
    // The kept alpha is put back at every step: with 0.8 kept, a target of (1, 0, 0, 0.2) ends as
    // (1, 0, 0, 0.8).
    const auto set = [](Colors& colors, Color value) {
        colors.SetColor(value.WithAlpha(colors.GetColor().a));
    };
    return Change(sprite, &Colors::GetColor, set, WriteTint, color, time, onComplete);
}

Tween SetAlpha(Colors& sprite, float alpha, float time, const Callback<>& onComplete) {
    // Alpha is part of the tint, so a single number is tweened and put into the colour kept at
    // that moment. A SetColorIgnoreAlpha running at the same time can therefore go on changing the
    // rest.
    const auto get = [](const Colors& colors) { return colors.GetColor().a; };
    const auto set = [](Colors& colors, float value) { colors.SetColor(colors.GetColor().WithAlpha(value)); };
    return Change(sprite, get, set, WriteTint, alpha, time, onComplete);
}

Tween SetTextureColor(Colors& sprite, Color color, float time, const Callback<>& onComplete) {
    return Change(sprite, &Colors::TextureColor, &Colors::SetTextureColor, WriteTextureColor, color, time,
                  onComplete);
}

Tween SetTextureColorTransition(Colors& sprite, float transition, float time, const Callback<>& onComplete) {
    // A transition of 1.5 ends at 1, as does a grayscale factor below; the colours and the alpha
    // above are passed on unclamped.
    return Change(sprite, &Colors::TextureColorTransition, &Colors::SetTextureColorTransition,
                  WriteTextureColorTransition, Clamp01(transition), time, onComplete);
}

Tween SetGrayscale(Colors& sprite, float factor, float time, const Callback<>& onComplete) {
    return Change(sprite, &Colors::GrayscaleFactor, &Colors::SetGrayscaleFactor, WriteGrayscale,
                  Clamp01(factor), time, onComplete);
}

} // namespace VectorSpriteRendererColorExtensions
} // namespace wisp
