#pragma once

#include "engine/base/Enum.h"
#include "engine/graphics/Effect.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wisp {

class Node;

/// Each but the first is known by the name "Custom/Sprite/<member>", and reads these properties:
///
///     SpriteOutline     _OutlineThickness, _OutlineColor, _atlasScale
///     SpriteGrayscale   _GrayscaleFactor
///     SpriteColoring    _TextureColor, _TextureColorTransition
///     SpriteUniversal   all of the above
///     SpriteRadial      _Progression
///     Vector...Color    _Tint, _GrayscaleFactor, _TextureColor, _TextureColorTransition
WISP_ENUM(Shader, Default, SpriteOutline, SpriteGrayscale, SpriteColoring, SpriteUniversal, SpriteRadial,
          VectorSpriteColor, VectorGradientSpriteColor);

/// Shader values by name.
class PropertyBlock {
public:
    float GetFloat(std::string_view name, float whenUnset = 0) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name, Color whenUnset = {}) const;
    void SetColor(std::string_view name, Color value);

private:
    std::vector<std::pair<std::string, float>> _floats;
    std::vector<std::pair<std::string, Color>> _colors;
};

/// A shader with its values. Every renderer has a material of its own.
class Material : public PropertyBlock {
public:
    /// What a material comes to for one sprite.
    struct Look {
        Effect effect;
        Color tint;
    };

    /// The width of an outline of thickness 1, in texels of an atlas of scale 1.
    static constexpr float ThickestOutline = 24;

    Material() = default;
    explicit Material(Shader shader) : _shader(shader) {}

    Shader GetShader() const { return _shader; }
    void SetShader(Shader shader) { _shader = shader; }
    std::string ShaderName() const;

    /// A value in `overrides` is used in place of the material's own.
    Look Resolve(const PropertyBlock& overrides) const;

private:
    Shader _shader = Shader::Default;
};

/// A material is authored as { "shader": "SpriteRadial", "_Progression": 0.5 }.
void Read(const Node& node, Material& material);

} // namespace wisp
