#pragma once

#include "Pixels.h"
#include "engine/base/Math.h"
#include "engine/graphics/Sprite.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace wisp {

/// A rectangle of a sprite that is drawn on its own.
struct Piece {
    Box box;
    /// Every texel that it reads is solid, so it may be drawn without blending.
    bool solid = false;
    /// Every texel that it reads is this colour, so it may be drawn without the texture; or, with a colour
    /// at the bottom too, every row of them is, and they go evenly from one to the other.
    std::optional<std::array<uint8_t, 4>> color;
    std::optional<std::array<uint8_t, 4>> bottomColor;
    /// Where there is one, only this convex outline within the box is drawn: its corners in order, in the
    /// image's pixels. It holds every pixel of the piece that reads any texel that is not clear.
    std::vector<Vec2> outline;
    PieceSizes sizes = PieceSizes::All;
    /// Of a blended piece: rectangles within it, apart, in which it reads only solid texels, and so hides
    /// what lies under it, though it is blended.
    std::vector<Box> hides;
};

/// How a part's pixels are cut, all in the image's pixels.
struct CutSizes {
    /// How far from a pixel the texture filter may look where the sprite reads its smaller levels too.
    int reach = 0;
    /// The side of the squares that the pieces are made of.
    int cell = 1;
    /// The pixels of the image in one of the picture's, to which the pieces' edges keep.
    int grain = 1;
    /// Of a rectangle of one colour, in cells.
    int smallestFlat = 1;
    /// Where more than nought, what a rectangle of one colour covers at least for each quad that it adds, its
    /// own and those that the rest is cut into round it: for a solid image, whose rest is otherwise drawn
    /// whole with one quad.
    long flatAreaPerQuad = 0;
    /// What a solid rectangle covers at least for each quad that it adds, its own and those that the rest is
    /// cut into round it.
    long solidAreaPerQuad = 0;
    /// Of each solid inside of a blended piece that is noted as hiding what lies under it, in cells' area.
    int smallestHiding = 1;
    /// The image shrunk to each size that its texels take in the pages, from which is found what a sprite
    /// read from its largest level alone reads.
    std::vector<Image> texels;
};

/// Cuts a part's pixels into rectangles that leave out what reads nothing but clear texels, and that set
/// apart what reads nothing but texels of one colour, in rectangles of at least `smallestFlat` cells, then
/// what reads nothing but solid ones, in rectangles that hide enough for the quads that they add, and the
/// rest in runs along the rows, each solid too where it reads nothing else, or else with the few largest
/// rectangles of it that hide what lies under them, each of `smallestHiding` cells' area or more. What
/// touches nothing else and is mostly clear within its cells, as a slanted streak is, gets outlines of a few
/// corners that hug what it reads. Each run is trimmed to the pixels that read anything. Where the sprite is
/// read from its largest level alone, which reads less round each pixel, those that differ are cut again for
/// then. Nothing when one piece would cover it all, as the whole sprite does.
std::vector<Piece> CutIntoPieces(const Image& image, const CutSizes& sizes);

/// The few largest rectangles, apart, in which the image reads only solid texels, each of `least` pixels or
/// more: drawn in any pieces, it hides what lies under them.
std::vector<Box> HidingInsides(const Image& image, int reach, long least);

/// For an image whose every row is of one colour, as a sky or a veil over it is: bands across it in which the
/// colour goes evenly from the top to the bottom. Nothing for any other image.
std::vector<Piece> CutIntoBands(const Image& image);

/// For a solid image whose every row is of one colour but within a run of columns no wider than half of it,
/// and whose rows' colours change little from one to the next, as a sea's do round its glitter: bands as
/// CutIntoBands makes them beside the run, and the run, with what lies within the reach of it, in one solid
/// piece drawn from the texture, all on the cells' edges. Nothing for any other image.
std::vector<Piece> CutIntoBandsBeside(const Image& image, const CutSizes& sizes);

} // namespace wisp
