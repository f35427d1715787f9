#pragma once

#include "engine/graphics/Effect.h"
#include "engine/graphics/Sprite.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace wisp {

/// A colour as the device takes it: bytes, multiplied by alpha.
struct PackedColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    PackedColor() = default;
    PackedColor(Color color);
    /// Adds its light to what is behind and hides nothing, without needing a batch of its own.
    static PackedColor Additive(Color color);

    bool IsInvisible() const { return (r | g | b | a) == 0; }
};

struct Vertex {
    /// In the world.
    Vec2 position;
    Vec2 uv;
    PackedColor color;
};

/// Four corners, in order round the edge. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

/// How quads are filled.
struct Paint {
    /// Without one, the corners' colours alone. It must live until the list has been drawn.
    Texture* texture = nullptr;
    /// The texels used are all solid; the quad is then not blended unless its colours need it.
    bool opaque = false;
    const Effect* effect = nullptr;
};

/// One frame's quads, back to front, gathered into as few batches as that order allows: a quad joins an
/// earlier batch like it when nothing that has been added since overlaps it. What cannot be seen is dropped
/// as it is added.
class DrawList {
public:
    /// A run of quads that the device draws with one call.
    struct Batch {
        Texture* texture = nullptr;
        bool blended = true;
        /// The part of the world that fills the screen, and the part of that which may be drawn on.
        Rect view;
        Rect visible;
        std::optional<Effect> effect;
        size_t firstQuad = 0;
        size_t quadCount = 0;
    };

    /// Starts a frame, keeping the memory of the last.
    void Reset(Color background);
    /// The part of the world that fills the screen from here on, and how many of the screen's pixels a unit
    /// of it spans, nought where that is not known. It lifts the clip.
    void SetView(const Rect& view, float pixelsPerUnit = 0);
    const Rect& View() const { return _view; }
    float ScreenPixelsPerUnit() const { return _pixelsPerUnit; }
    void SetClip(const std::optional<Rect>& clip);
    /// Fades what is added from here on.
    void SetOpacity(float opacity) { _opacity = opacity; }
    /// The view, less what is clipped.
    const Rect& Visible() const { return _visible; }

    /// `hides`, in the world, is where a blended quad draws only solid texels, and so hides what lies under
    /// it, when it is upright and drawn solid: rectangles apart.
    void Add(const Quad& quad, const Paint& paint, std::span<const Rect> hides = {});
    /// `rect` is in the space that `toWorld` maps from; `uv` is as in a Sprite.
    void Add(const Rect& rect, const Rect& uv, const Affine& toWorld, PackedColor color, const Paint& paint,
             std::span<const Rect> hides = {});
    void Add(const Sprite& sprite, const Affine& toWorld, PackedColor color);
    /// What is added next, in this paint and colour, draws only solid texels within these upright rectangles
    /// in the world, whatever quads draw them, and so hides what was added before there.
    void Hide(std::span<const Rect> hidden, const Paint& paint, PackedColor color);

    /// Notes the texture of something that is out of sight for now. The list does so for all that it drops.
    void Expect(Texture* texture);
    /// As Expect, for something that covers these bounds in the world; where they lie far from the view, the
    /// texture is not expected but noted as far.
    void Expect(Texture* texture, const Rect& bounds);
    /// Whether something that covers these bounds in the world would be dropped as out of sight, in which
    /// case its texture is noted as by Expect. What covers them can then be left out.
    bool OutOfSight(Texture* texture, const Rect& bounds);
    /// Once everything has been added: counts how many frames in a row each texture has been far, and
    /// nowhere nearer.
    void Finish();

    /// What to clear the screen to; nothing when something solid covers all of it.
    const std::optional<Color>& Background() const { return _background; }
    std::span<const Batch> Batches() const {
        Order();
        return _batches;
    }
    /// Batch by batch.
    std::span<const Quad> Quads() const {
        Order();
        return _ordered;
    }
    /// Where each of Quads() comes from: the quad as it was added, of which it is what no solid quad drawn
    /// later hides, and whether it is the first such piece of it.
    struct Origin {
        uint32_t quad = 0;
        bool first = true;
    };
    std::span<const Origin> Origins() const {
        Order();
        return _origins;
    }
    /// A quad as it was added, as Origins() names it.
    const Quad& Added(uint32_t quad) const { return _quads[quad]; }
    /// Textures that the device has not got and will soon need: those behind the load screen, say.
    std::span<Texture* const> Expected() const { return _expected; }
    /// Since Finish: textures on the device that have been far for a while. Their pixels can go, to be
    /// loaded again when they come near.
    std::span<Texture* const> Unneeded() const { return _unneeded; }

private:
    void AddAsItIs(const Quad& quad, const Paint& paint, std::span<const Rect> hides);
    void ClearBatches();
    /// The index of the batch that the quad joins, which may be a new one.
    size_t BatchFor(const Paint& paint, bool blended, const Rect& shown);
    /// An earlier batch like it that the quad can join, drawn over by nothing added since.
    std::optional<size_t> JoinableBatch(const Paint& paint, bool blended, const Rect& shown) const;
    bool CoversScreen(const Quad& quad, const Rect& bounds) const;
    /// Lays the quads out batch by batch, once they have all been added, less what solid quads drawn later
    /// hide.
    void Order() const;
    /// The pieces of a quad that no solid one drawn after it hides: itself when none does.
    void Uncovered(size_t quad, std::vector<Quad>& pieces) const;

    std::optional<Color> _background;
    Rect _view;
    float _pixelsPerUnit = 0;
    Rect _visible;
    float _opacity = 1;
    /// As they were added, and the batch of each.
    std::vector<Quad> _quads;
    std::vector<size_t> _batchOfQuad;
    mutable std::vector<Batch> _batches;
    /// What each batch's quads cover on the screen, all together and one by one; the latter may hold more,
    /// empty, than there are batches.
    std::vector<Rect> _batchBounds;
    std::vector<std::vector<Rect>> _batchShown;
    /// Upright rectangles that hide what was added before them: the quad's index, and what it covers.
    struct Cover {
        size_t quad;
        Rect shown;
        Rect view;
    };
    std::vector<Cover> _covers;
    mutable std::vector<Quad> _ordered;
    mutable std::vector<Origin> _origins;
    mutable std::vector<Quad> _pieces;
    mutable bool _isOrdered = true;
    std::vector<Texture*> _expected;
    /// What is expected, on the device or not; and what was dropped far from the view.
    std::vector<Texture*> _near;
    std::vector<Texture*> _far;
    /// The frames that each has been far in a row, up to the last Finish, and up to the one before. Never
    /// dereferenced: a texture that has gone is no longer far, and drops out. A few at most.
    struct FarFor {
        const Texture* texture;
        int frames;
    };
    std::vector<FarFor> _framesFar;
    std::vector<FarFor> _framesFarBefore;
    std::vector<Texture*> _unneeded;
};

} // namespace wisp
