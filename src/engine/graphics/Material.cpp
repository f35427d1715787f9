/*
 * Turns named shader values into the effect and tint that one sprite is drawn with. Values are
 * stored by name in two separate lists, numbers and colours, whatever the shader; Resolve later
 * picks out those the current shader uses, then clamps or scales the numbers. Nothing is cached,
 * so a changed shader or value counts from the next Resolve.
 */
#include "engine/graphics/Material.h"

#include "engine/core/Fields.h"

namespace wisp {

namespace {

template <class T>
T Get(const std::vector<std::pair<std::string, T>>& values, std::string_view name, T whenUnset) {
    for (const auto& [key, value] : values)
        if (key == name)
            return value;
    return whenUnset;
}

// Replaces in place, so a name occurs once per list and the first match in Get is the only one.
template <class T>
void Set(std::vector<std::pair<std::string, T>>& values, std::string_view name, T newValue) {
    for (auto& [key, value] : values) {
        if (key == name) {
            value = newValue;
            return;
        }
    }
    values.emplace_back(name, newValue);
}

} // namespace

float PropertyBlock::GetFloat(std::string_view name, float whenUnset) const {
    return Get(_floats, name, whenUnset);
}

void PropertyBlock::SetFloat(std::string_view name, float value) {
    Set(_floats, name, value);
}

Color PropertyBlock::GetColor(std::string_view name, Color whenUnset) const {
    return Get(_colors, name, whenUnset);
}

void PropertyBlock::SetColor(std::string_view name, Color value) {
    Set(_colors, name, value);
}

std::string Material::ShaderName() const {
    return (_shader == Shader::Default ? "Sprite/" : "Custom/Sprite/") + std::string(NameOf(_shader));
}

Material::Look Material::Resolve(const PropertyBlock& overrides) const {
    const auto number = [&](std::string_view name, float whenUnset = 0) {
        // The material's own value, or else the default, is the fallback for the override: 0.2
        // here and 0.7 in the overrides gives 0.7.
        return overrides.GetFloat(name, GetFloat(name, whenUnset));
    };
    const auto color = [&](std::string_view name) { return overrides.GetColor(name, GetColor(name)); };
    const bool universal = _shader == Shader::SpriteUniversal;
    const bool vector = _shader == Shader::VectorSpriteColor || _shader == Shader::VectorGradientSpriteColor;

    Look look;
    Effect& effect = look.effect;
    if (universal || vector || _shader == Shader::SpriteGrayscale)
        effect.grayscale = Clamp01(number("_GrayscaleFactor"));
    if (universal || vector || _shader == Shader::SpriteColoring) {
        effect.flatness = Clamp01(number("_TextureColorTransition"));
        effect.flatColor = color("_TextureColor");
    }
    if (universal || _shader == Shader::SpriteOutline) {
        // Thickness is clamped, the atlas scale is not: 0.5 at scale 0.5 gives 0.5 * 24 * 0.5 = 6
        // texels. An unset scale counts as 1, since 0 would leave no outline.
        effect.outlineWidth =
            Clamp01(number("_OutlineThickness")) * ThickestOutline * number("_atlasScale", 1);
        effect.outlineColor = color("_OutlineColor");
    }
    if (_shader == Shader::SpriteRadial)
        effect.sweep = Clamp01(number("_Progression"));
    if (vector)
        look.tint = color("_Tint");
    return look;
}

// Values that the node does not name stay as they were.
void Read(const Node& node, Material& material) {
    for (const auto& [key, value] : node.Entries()) {
        if (key == "shader")
            material.SetShader(ReadAs<Shader>(value));
        else if (!key.starts_with('_'))
            value.Fail("a material has no such property");
        else if (value.IsNumber())
            material.SetFloat(key, ReadAs<float>(value));
        else
            material.SetColor(key, ReadAs<Color>(value));
    }
}

} // namespace wisp
