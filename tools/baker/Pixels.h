#pragma once

#include "engine/base/Image.h"

namespace wisp {

/// Whole pixels, y down; the right and bottom edges lie outside.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    Box Moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
    Box Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    Box United(const Box& other) const;
    Box Within(const Box& other) const;
    bool Contains(const Box& other) const { return Within(other) == other; }
    bool operator==(const Box&) const = default;
};

Image BlankImage(int width, int height);

/// The smallest box around all that is not clear.
Box InkBounds(const Image& image);

bool IsOpaque(const Image& image);

/// The box's pixels; what lies outside the image is clear.
Image Crop(const Image& image, const Box& box);

/// Widens the bounds of the ink by a clear margin, so that the sprite has smooth edges at any angle. A side
/// that is cut off straight gets none, since it may have to meet another tile without a seam.
Box WithSoftMargins(const Image& image, const Box& ink, int margin);

/// Each new pixel is the mean of the area that it covers.
Image Shrink(const Image& image, int width, int height);

/// Copies `image` to (x, y) and repeats its edges `padding` pixels outwards, for the texture filter to find.
void PasteWithPadding(Image& page, const Image& image, int x, int y, int padding);

} // namespace wisp
