#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace wisp {

/// Draws one sprite, with its pivot at the object's position.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() { SkipUpdates(); }
    explicit SpriteRenderer(Sprite sprite) : _sprite(std::move(sprite)) { SkipUpdates(); }

    void Describe(Fields& fields) override;

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    /// In units: the sprite's own, unless another has been set. Its slice borders are not stretched.
    Vec2 Size() const { return _size.value_or(_sprite.rect.Size()); }
    void SetSize(std::optional<Vec2> size) { _size = size; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    void SetAdditive(bool additive) { _additive = additive; }

    /// From now on it fades and is tinted along with `parent`, and keeps its own colour all the while.
    void InheritColor(SpriteRenderer& parent) { _colorParent = &parent; }
    /// Its colour, times those that it inherits.
    Color ShownColor() const { return _colorParent ? GetColor() * _colorParent->ShownColor() : GetColor(); }

    Material& GetMaterial() { return _material; }
    /// Values that are used in place of the material's, which stay as they are.
    PropertyBlock& Properties() { return _properties; }

    Rect LocalBounds() const override { return Flip().Bounds(SizedRect()); }
    void Draw(DrawList& list) override;
    void Expect(DrawList& list) const override;

private:
    Affine Flip() const { return {{_flipX ? -1 : 1, 0}, {0, _flipY ? -1 : 1}}; }
    Rect SizedRect() const;
    void DrawWith(DrawList& list, Color color, const Effect* effect) const;

    Sprite _sprite;
    std::optional<Vec2> _size;
    bool _flipX = false;
    bool _flipY = false;
    bool _additive = false;
    Handle<SpriteRenderer> _colorParent;
    Material _material;
    PropertyBlock _properties;
};

} // namespace wisp
