#pragma once

#include "engine/base/Math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wisp {

class Node;
class Texture;

/// Widths along the four edges of a rectangle.
struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Borders&) const = default;
};

/// At which sizes a piece of a sprite is drawn. Drawn at no more than some 1.7 texels to a pixel, a sprite
/// reads only its largest level, and so less of what lies round each pixel (`NoSmaller`): its pieces may
/// then keep more closely to what it reads. The pieces for each are drawn in place of each other.
enum class PieceSizes : uint8_t { All, NoSmaller, Smaller };

/// A rectangle of a sprite that is drawn on its own, about the sprite's pivot.
struct SpritePiece {
    Rect rect;
    /// Every texel that it reads is solid.
    bool solid = false;
    /// Every texel that it reads is of this colour, in bytes multiplied by alpha, so it needs no texture; or
    /// each row of them is, from this colour at the top to `bottomColor`, evenly.
    std::optional<std::array<uint8_t, 4>> color;
    std::array<uint8_t, 4> bottomColor{};
    /// Where there is one, only this convex outline within `rect` is drawn: its corners in order, about the
    /// sprite's pivot. It holds all of the piece that is not clear.
    std::vector<Vec2> outline;
    PieceSizes sizes = PieceSizes::All;
    /// Of a blended piece: rectangles within `rect`, apart, in which it reads only solid texels, and so hide
    /// what lies under it.
    std::vector<Rect> hides;
};

/// A piece of a texture with a size in the world. One without a texture shows nothing.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// As fractions of the texture, from its top left: `min` is the sprite's top left corner.
    Rect uv{{0, 0}, {1, 1}};
    /// What it covers about its pivot, in units, y up.
    Rect rect;
    /// In units: the edges that keep their width when the sprite is stretched.
    Borders slice;
    /// Every pixel is solid, so it can be drawn without blending.
    bool opaque = false;
    /// Every texel that the middle of its slice reads is solid, so that, stretched, it hides what lies under
    /// it.
    bool solidMiddle = false;
    /// Where there are any, only these are drawn: together they cover all of the sprite that is not clear.
    std::shared_ptr<const std::vector<SpritePiece>> pieces;
    /// Rectangles, apart and about its pivot, in which all that it reads is solid, whichever of its pieces
    /// draw them: drawn upright and solid, it hides what lies under them.
    std::shared_ptr<const std::vector<Rect>> hides;
    /// Its pixels in the atlas for each of the 100 to the unit that it was drawn with.
    float atlasScale = 1;

    explicit operator bool() const { return texture != nullptr; }
};

/// Where sprites are found by their names. Bound in the app's container, for reading sprite fields.
class ISpriteLibrary {
public:
    virtual ~ISpriteLibrary() = default;
    /// A sprite without a name where there is none of that name.
    virtual Sprite FindSprite(std::string_view name) = 0;
};

/// A sprite is authored by its name, "GUI/Kit/close", or as null.
void Read(const Node& node, Sprite& sprite);

} // namespace wisp
