#pragma once

#include "engine/graphics/DrawList.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace wisp {

/// A rectangle of whole pixels, from the bottom left as GL counts them; the far edges are outside.
struct PixelBox {
    int left = 0, bottom = 0, right = 0, top = 0;

    bool IsEmpty() const { return right <= left || top <= bottom; }
    long Area() const { return IsEmpty() ? 0 : static_cast<long>(right - left) * (top - bottom); }
    PixelBox Within(const PixelBox& other) const;
    PixelBox United(const PixelBox& other) const;
    bool Overlaps(const PixelBox& other) const { return !Within(other).IsEmpty(); }
    bool operator==(const PixelBox&) const = default;
};

/// Finds what of the screen a frame changes from the frame before it, so that only that is drawn again.
///
/// A frame is told as the quads that it draws, in the order that they are drawn, each with a number that
/// stands for everything else that decides its pixels (texture and its contents, blending, view, clip,
/// effect) and the pixels that it may touch. A pixel outside every changed quad's box, old or new, is
/// covered by the same quads in the same order as before, so it keeps its colour.
class Damage {
public:
    /// Starts a frame. A change of size or background changes all of it.
    void Begin(int width, int height, uint64_t background);
    void Add(const Quad& quad, uint64_t paint, const PixelBox& box);
    /// The few boxes to draw again, which hold every pixel that may differ from the last frame: the whole
    /// screen when that is most of it, none when nothing changed.
    std::span<const PixelBox> Finish();
    /// The next frame is drawn whole, as when what was drawn has been lost.
    void Forget() { _known = false; }

    /// Folds a word into a hash, for the numbers that stand for paint.
    static uint64_t Mix(uint64_t hash, uint64_t word);

    /// The screen's side is cut into cells of this many pixels, which changed boxes fill whole.
    static constexpr int Cell = 16;
    /// Each box is one more pass over the batches that it meets, so boxes that would waste little together
    /// are one, and more are joined only past this many. The main menu's sun, clouds, windmill, hero and
    /// button change some 30% of the screen: joined into six boxes they made one of 82%, drawn whole at 24 to
    /// 29 ms a frame, against 14 ms in the seven that they take.
    static constexpr size_t MostBoxes = 16;

private:
    struct Drawn {
        Quad quad;
        uint64_t paint = 0;
        uint64_t hash = 0;
        PixelBox box;
    };

    void Mark(const PixelBox& box);
    void CollectBoxes();

    int _width = 0;
    int _height = 0;
    uint64_t _background = 0;
    bool _known = false;
    bool _whole = true;
    std::vector<Drawn> _last;
    std::vector<Drawn> _now;
    /// The last frame's quads by hash, in order, and how many of them the new frame has taken.
    struct Earlier {
        std::vector<uint32_t> indices;
        size_t taken = 0;
    };
    std::unordered_map<uint64_t, Earlier> _earlier;
    std::vector<uint8_t> _cells;
    std::vector<PixelBox> _boxes;
};

/// What of the screen quads drawn solid fill whole, whatever lies under them, so that clearing it first
/// would be wasted. It works in cells of Damage::Cell pixels.
class SolidCover {
public:
    void Begin(int width, int height);
    /// Every pixel of the box is filled by something drawn without blending.
    void Add(const PixelBox& filled);
    /// Rectangles that between them hold every pixel of the box that nothing added fills, and no pixel
    /// twice: runs of cells along the rows, joined down while their ends match, cut to the box.
    void Uncovered(const PixelBox& box, std::vector<PixelBox>& into) const;

private:
    int _width = 0;
    int _height = 0;
    int _columns = 0;
    int _rows = 0;
    std::vector<uint8_t> _filled;
};

} // namespace wisp
