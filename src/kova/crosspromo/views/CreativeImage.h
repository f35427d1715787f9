#pragma once

#include "engine/graphics/SpriteRenderer.h"

namespace wisp {

/// Shows a picture of any size as large as fits into its `box`, without changing its shape.
class CreativeImage : public SpriteRenderer {
public:
    void Describe(Fields& fields) override;

    void Show(Sprite sprite);
    /// Lets the picture's memory go.
    void Empty() { SetSprite({}); }

private:
    Vec2 _box;
};

} // namespace wisp
