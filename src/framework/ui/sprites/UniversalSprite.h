#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"

namespace wisp {

class PictureLibrary;
class SpriteRenderer;

/// A sprite that fades, tints, and changes its picture by name; the derived class says where names lead.
/// It drives its authored `spriteRenderer`, or else the one on its object.
class UniversalSprite : public Component {
public:
    UniversalSprite() { SkipUpdates(); }

    void Describe(Fields& fields) override;

    Color GetColor() const;
    Tween SetColor(Color color, float time = 0);
    Tween SetAlpha(float alpha, float time = 0);
    /// An unknown name changes nothing.
    virtual void SetSprite(std::string_view spriteName) = 0;

protected:
    SpriteRenderer& GetRenderer() const;

private:
    Handle<SpriteRenderer> _spriteRenderer;
};

/// Chooses among its `switchableSprites`, each known by its full name or by its last word.
class SpriteRendererUniversalSprite : public UniversalSprite {
public:
    void Describe(Fields& fields) override;
    void SetSprite(std::string_view spriteName) override;

private:
    std::vector<Sprite> _switchableSprites;
};

/// Chooses among the parts of the picture that it shows a part of, or else takes a sprite's full name.
class ToolkitUniversalSprite : public UniversalSprite {
public:
    void Describe(Fields& fields) override;
    void SetSprite(std::string_view spriteName) override;

private:
    PictureLibrary* _pictures = nullptr;
};

} // namespace wisp
