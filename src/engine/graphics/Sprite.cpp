#include "engine/graphics/Sprite.h"

#include "engine/core/Container.h"
#include "engine/core/Node.h"
#include "engine/pictures/PictureLibrary.h"

namespace wisp {

void Read(const Node& node, Sprite& sprite) {
    if (node.IsNull()) {
        sprite = {};
        return;
    }
    auto& pictures = node.Services().Resolve<PictureLibrary>();
    const PictureLibrary::Entry entry = pictures.Find(node.Text());
    if (!entry)
        node.Fail("there is no sprite \"" + node.Text() + '"');
    sprite = pictures.SpriteOf(entry);
}

} // namespace wisp
