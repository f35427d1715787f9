#pragma once

#include "Pixels.h"

#include <vector>

namespace wisp {

/// A rectangle of a sprite that is drawn on its own.
struct Piece {
    Box box;
    /// Every texel that it reads is solid, so it may be drawn without blending.
    bool solid = false;
};

/// Cuts a part's pixels into rectangles that leave out what reads nothing but clear texels, and that set
/// apart, in a few large rectangles no narrower than `smallestSolid`, what reads nothing but solid ones.
/// `reach` is how far from a pixel the texture filter may look, and `cell` the side of the squares that
/// the pieces are made of, all in the image's pixels. Nothing when one piece would cover it all, as the
/// whole sprite does.
std::vector<Piece> CutIntoPieces(const Image& image, int reach, int cell, int smallestSolid);

} // namespace wisp
