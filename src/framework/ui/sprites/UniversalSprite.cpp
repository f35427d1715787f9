/*
 * Lets an object's sprite be tinted, faded or exchanged by name. The base class finds the renderer
 * and leaves colour and alpha to the sprite helpers, while the derived classes look names up, one
 * in an authored list and the other in the picture library. Both use Sibling to read a short name
 * as a neighbour of a known sprite.
 */
#include "framework/ui/sprites/UniversalSprite.h"

#include "engine/core/Core.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/pictures/PictureLibrary.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"

#include <algorithm>

namespace wisp {
namespace {

/// The name of the sprite called `name` that lies beside this one.
std::string Sibling(const Sprite& sprite, std::string_view name) {
    // "ui/icons/sun" with "moon" gives "ui/icons/moon". Without a slash rfind gives npos, npos + 1
    // is 0, and `name` alone is left.
    return sprite.name.substr(0, sprite.name.rfind('/') + 1).append(name);
}

} // namespace

WISP_COMPONENT(SpriteRendererUniversalSprite);
WISP_COMPONENT(ToolkitUniversalSprite);

void UniversalSprite::Describe(Fields& fields) {
    fields.Authored("spriteRenderer", _spriteRenderer);
}

Color UniversalSprite::GetColor() const {
    return GetRenderer().GetColor();
}

Tween UniversalSprite::SetColor(Color color, float time) {
    return SpriteRendererExtensions::SetColor(&GetRenderer(), color, time);
}

Tween UniversalSprite::SetAlpha(float alpha, float time) {
    return SpriteRendererExtensions::SetAlpha(&GetRenderer(), alpha, time);
}

SpriteRenderer& UniversalSprite::GetRenderer() const {
    return _spriteRenderer ? *_spriteRenderer : GetObject().Require<SpriteRenderer>();
}

void SpriteRendererUniversalSprite::Describe(Fields& fields) {
    UniversalSprite::Describe(fields);
    fields.Authored("switchableSprites", _switchableSprites);
}

void SpriteRendererUniversalSprite::SetSprite(std::string_view spriteName) {
    const auto found = std::ranges::find_if(_switchableSprites, [&](const Sprite& sprite) {
        // The short name is tried beside each candidate in turn, so if two directories hold the
        // same last word, the earlier sprite in the list wins.
        return sprite.name == spriteName || sprite.name == Sibling(sprite, spriteName);
    });
    if (found != _switchableSprites.end())
        GetRenderer().SetSprite(*found);
}

void ToolkitUniversalSprite::Describe(Fields& fields) {
    UniversalSprite::Describe(fields);
    fields.Injected(_pictures);
}

void ToolkitUniversalSprite::SetSprite(std::string_view spriteName) {
    SpriteRenderer& renderer = GetRenderer();
    // The sprite shown at present decides where a short name is looked up, and a neighbour is
    // preferred to a sprite whose full name matches.
    Sprite sprite = _pictures->FindSprite(Sibling(renderer.GetSprite(), spriteName));
    if (!sprite)
        sprite = _pictures->FindSprite(spriteName);
    if (sprite)
        renderer.SetSprite(std::move(sprite));
}

} // namespace wisp
