#pragma once

#include "engine/core/Component.h"

#include <optional>

namespace wisp {

class SpriteRenderer;

/// The tint and recolouring of its object's sprite, kept apart from the sprite's material.
class VectorSpriteRendererColor : public Component {
public:
    /// Writes one value at a time into the renderer's own properties, so that its material, which other
    /// sprites share, stays as it is.
    class RendererData {
    public:
        explicit RendererData(SpriteRenderer& renderer);

        SpriteRenderer& GetSpriteRenderer() const { return *_spriteRenderer; }
        void SetColor(Color tintColor);
        void SetTextureColor(Color textureColor);
        void SetTextureColorTransition(float textureColorTransition);
        void SetGrayscale(float grayscaleFactor);

    private:
        Handle<SpriteRenderer> _spriteRenderer;
    };

    VectorSpriteRendererColor() { SkipUpdates(); }

    void Describe(Fields& fields) override;

    // The setters change only what is kept here, not what shows.
    Color GetColor() const { return _color; }
    Color Colour() const { return _color; }
    void SetColor(Color color) { _color = color; }
    Color TextureColor() const { return _textureColor; }
    void SetTextureColor(Color color) { _textureColor = color; }
    float TextureColorTransition() const { return _textureColorTransition; }
    void SetTextureColorTransition(float transition) { _textureColorTransition = transition; }
    float GrayscaleFactor() const { return _grayscaleFactor; }
    void SetGrayscaleFactor(float factor) { _grayscaleFactor = factor; }

    SpriteRenderer& GetSpriteRenderer() { return CurrentRendererData().GetSpriteRenderer(); }
    /// Made for the sprite renderer of its object when it is first asked for.
    RendererData& CurrentRendererData();

private:
    /// Shows all the kept values.
    void OnCreate() override;

    Color _color;
    float _grayscaleFactor = 0;
    Color _textureColor;
    float _textureColorTransition = 0;
    std::optional<RendererData> _currentRendererData;
};

/// Set or tween as SpriteRendererExtensions do. Without a vector shader they log an error and do nothing.
namespace VectorSpriteRendererColorExtensions {

Tween SetColor(VectorSpriteRendererColor& sprite, Color color, float time = 0,
               const Callback<>& onComplete = {});
Tween SetColorIgnoreAlpha(VectorSpriteRendererColor& sprite, Color color, float time = 0,
                          const Callback<>& onComplete = {});
Tween SetAlpha(VectorSpriteRendererColor& sprite, float alpha, float time = 0,
               const Callback<>& onComplete = {});
Tween SetTextureColor(VectorSpriteRendererColor& sprite, Color color, float time = 0,
                      const Callback<>& onComplete = {});
Tween SetTextureColorTransition(VectorSpriteRendererColor& sprite, float transition, float time = 0,
                                const Callback<>& onComplete = {});
Tween SetGrayscale(VectorSpriteRendererColor& sprite, float factor, float time = 0,
                   const Callback<>& onComplete = {});

} // namespace VectorSpriteRendererColorExtensions
} // namespace wisp
