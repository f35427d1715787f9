/*
 * Scales a sprite to its box before the renderer gets it.
 */
#include "kova/crosspromo/views/CreativeImage.h"

#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(CreativeImage);

void CreativeImage::Describe(Fields& fields) {
    SpriteRenderer::Describe(fields);
    fields.Required("box", _box);
}

void CreativeImage::Show(Sprite sprite) {
    // The smaller ratio decides: a 200 by 100 picture in a 100 by 100 box gets 0.5 and is drawn
    // 100 by 50.
    const Vec2 room = _box / sprite.rect.Size();
    SetSize(sprite.rect.Size() * std::min(room.x, room.y));
    SetSprite(std::move(sprite));
}

} // namespace wisp
