/*
 * Gives shader names as whole strings, path included; the sprite helpers compare them with a
 * material's own name for equality, so a name that differs in one letter makes them log an error
 * and change nothing.
 */
#pragma once

#include <string_view>

/// As `Material::ShaderName` gives them.
namespace wisp::ShadersNames {

inline constexpr std::string_view SpriteOutlineShaderName = "Custom/Sprite/SpriteOutline";
inline constexpr std::string_view SpriteGrayscaleShaderName = "Custom/Sprite/SpriteGrayscale";
inline constexpr std::string_view SpriteColoringShaderName = "Custom/Sprite/SpriteColoring";
/// Stands in for each of the three above.
inline constexpr std::string_view SpriteUniversalShaderName = "Custom/Sprite/SpriteUniversal";
inline constexpr std::string_view SpriteRadialShaderName = "Custom/Sprite/SpriteRadial";
inline constexpr std::string_view VectorSpriteColorShaderName = "Custom/Sprite/VectorSpriteColor";
inline constexpr std::string_view VectorGradientSpriteColorShaderName =
    "Custom/Sprite/VectorGradientSpriteColor";

} // namespace wisp::ShadersNames
