/*
 * Reads a sprite field by looking its name up in the bound `ISpriteLibrary`; null gives an empty
 * sprite.
 */
#include "engine/graphics/Sprite.h"

#include "engine/core/Container.h"
#include "engine/core/Node.h"

namespace wisp {

void Read(const Node& node, Sprite& sprite) {
    if (node.IsNull()) {
        sprite = {};
        return;
    }
    Sprite found = node.Services().Resolve<ISpriteLibrary>().FindSprite(node.Text());
    // Only the name is tested, so a sprite found without a texture passes.
    if (found.name.empty())
        node.Fail("there is no sprite \"" + node.Text() + '"');
    sprite = std::move(found);
}

} // namespace wisp
