#include "engine/text/GlyphAtlas.h"

#include "engine/graphics/Texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wisp {
namespace {

/// A street's texts and the menus' take some 500 rows of a page this wide, and a page starts afresh when
/// full, so one half as high as it is wide holds them in half the room of a square one.
constexpr int PageWidth = 1024, PageHeight = 512;
const Vec2 PageSize(PageWidth, PageHeight);
constexpr float SmallestSize = 8, LargestSize = 256, StepsPerDoubling = 6;
constexpr int ShelfHeightStep = 8;

std::shared_ptr<Texture> NewPage() {
    return std::make_shared<Texture>(
        Image{PageWidth, PageHeight, std::vector<uint8_t>(size_t{PageWidth} * PageHeight * 4)},
        Texture::Filter::Linear);
}

} // namespace

// The first page is made as the game starts: made for the first glyph, its room took that frame some 1.5 ms.
GlyphAtlas::GlyphAtlas() : _page(NewPage()) {}

int GlyphAtlas::StepUp(float pixelsPerEm) {
    const float wanted = pixelsPerEm > SmallestSize ? std::min(pixelsPerEm, LargestSize) : SmallestSize;
    const float step = std::ceil(std::log2(wanted) * StepsPerDoubling);
    return static_cast<int>(std::lround(std::exp2(step / StepsPerDoubling)));
}

Sprite GlyphAtlas::Get(Font& font, const Font::Cut& cut) {
    const std::pair key{&std::as_const(font), cut};
    if (const auto known = _sprites.find(key); known != _sprites.end())
        return known->second;
    Sprite sprite = Add(font.Rasterize(cut));
    return _sprites[key] = std::move(sprite);
}

Sprite GlyphAtlas::Add(Font::GlyphImage glyph) {
    const int width = glyph.image.width, height = glyph.image.height;
    if (width == 0 || width > PageWidth || height > PageHeight)
        return {};
    Shelf& shelf = ShelfFor(width, height);
    const int left = std::exchange(shelf.used, shelf.used + width);
    _page->Update(left, shelf.top, std::move(glyph.image));
    const Vec2 corner(left, shelf.top);
    return {.texture = _page,
            .uv = {corner / PageSize, (corner + Vec2(width, height)) / PageSize},
            .rect = glyph.rect};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
    const int shelfHeight = (height + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    for (Shelf& shelf : _shelves)
        if (shelf.height == shelfHeight && shelf.used + width <= PageWidth)
            return shelf;

    int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    if (!_page || top + shelfHeight > PageHeight) {
        _page = NewPage();
        _shelves.clear();
        _sprites.clear();
        top = 0;
    }
    return _shelves.emplace_back(Shelf{top, shelfHeight});
}

} // namespace wisp
