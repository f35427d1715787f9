/*
 * Turns a baked manifest into a flat list of parts and answers questions about the tree they form.
 * Parse reads each entry through ParsePart, which moves lengths from y-down pixels about the
 * picture's origin to y-up units about the part's pivot. It then checks the order of the parts, on
 * which the recursive walks rely. Parents are indices into the list, so Children and Bounds work
 * from a part's place in it.
 */
#include "engine/pictures/Picture.h"

#include "engine/base/ContentError.h"
#include "engine/base/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace wisp {
namespace {

constexpr std::string_view Folder = "Pictures/";

// Throws a Json exception if the list is shorter than Count or holds something other than numbers;
// Parse turns that into a ContentError.
template <size_t Count>
std::array<float, Count> Numbers(const Json& list) {
    return list.get<std::array<float, Count>>();
}

// Flips y: the pixel point (50, 30) becomes (0.5, -0.3).
Vec2 ToUnits(float x, float y) {
    return Vec2(x, -y) / PixelsPerUnit;
}

// On a page of 1024 by 512, the frame [0, 256, 128, 512, 256] gets uv from (0.25, 0.25) to (0.75,
// 0.75), with y still running down. If the part is 1024 wide in the SVG, its atlasScale is 0.5.
Picture::Frame ParseFrame(const Json& frame, const Json& pages, float drawnWidth) {
    constexpr float BytesPerPixel = 4;
    const Json& page = pages.at(frame.at(0).get<size_t>());
    const auto [pageWidth, pageHeight] = Numbers<2>(page.at("size"));
    const auto [pageIndex, x, y, width, height] = Numbers<5>(frame);
    return {.page = std::string(Folder) + page.at("file").get<std::string>(),
            .pageBytes = static_cast<size_t>(pageWidth * pageHeight * BytesPerPixel),
            .uv = {{x / pageWidth, y / pageHeight}, {(x + width) / pageWidth, (y + height) / pageHeight}},
            .atlasScale = width / drawnWidth};
}

Picture::Part ParsePart(const Json& entry, const Json& pages) {
    const auto [pivotX, pivotY] = Numbers<2>(entry.at("pivot"));
    Picture::Part part{.id = entry.at("id").get<std::string>(),
                       .parent = entry.at("parent").get<int>(),
                       .pivot = ToUnits(pivotX, pivotY),
                       .z = entry.value("z", 0.0f),
                       .hidden = entry.value("hidden", false),
                       .opaque = entry.value("opaque", false),
                       .solidMiddle = entry.value("solidMiddle", false)};
    // A part without bounds has no pixels: its rect stays empty, and frames, pieces and slice are
    // not read.
    if (!entry.contains("bounds"))
        return part;

    const auto [left, top, right, bottom] = Numbers<4>(entry.at("bounds"));
    // The flip makes the bottom edge the minimum. With the pivot at (100, 100), bounds of [80, 60,
    // 140, 120] run from (-0.2, -0.2) to (0.4, 0.4).
    part.rect = Rect{ToUnits(left - pivotX, bottom - pivotY), ToUnits(right - pivotX, top - pivotY)};
    if (entry.contains("hides")) {
        std::vector<Rect> hides;
        for (const Json& box : entry.at("hides")) {
            const auto [l, t, r, b] = Numbers<4>(box);
            hides.push_back({ToUnits(l - pivotX, b - pivotY), ToUnits(r - pivotX, t - pivotY)});
        }
        part.hides = std::make_shared<const std::vector<Rect>>(std::move(hides));
    }
    // Both sets are required, and each frame's page index counts in the page list of its own set.
    for (const PictureSet set : {PictureSet::x1, PictureSet::x2}) {
        const std::string key(NameOf(set));
        part.frames[static_cast<size_t>(set)] = ParseFrame(entry.at(key), pages.at(key), right - left);
    }
    if (entry.contains("pieces")) {
        // Those of a kind together, so that a sprite's pieces take few batches.
        std::vector<SpritePiece> pieces;
        const Json& kinds = entry.at("pieces");
        // The reference it returns lasts only until the next call, which may move the vector's
        // storage, so callers finish one piece before they add another.
        const auto add = [&](const Json& box, bool solid) -> SpritePiece& {
            const float l = box.at(0), t = box.at(1), r = box.at(2), b = box.at(3);
            return pieces.emplace_back(
                SpritePiece{{ToUnits(l - pivotX, b - pivotY), ToUnits(r - pivotX, t - pivotY)}, solid});
        };
        for (const Json& box : kinds.value("flat", Json::array())) {
            const auto colorAt = [&](size_t first) {
                return std::array<uint8_t, 4>{box.at(first).get<uint8_t>(), box.at(first + 1).get<uint8_t>(),
                                              box.at(first + 2).get<uint8_t>(),
                                              box.at(first + 3).get<uint8_t>()};
            };
            const auto color = colorAt(4);
            // Numbers 4 to 7 are the colour, and 8 to 11 the optional one for the bottom edge;
            // without it the piece is of one colour.
            const auto bottomColor = box.size() > 8 ? colorAt(8) : color;
            // Solid only if both ends are fully opaque, since any blend between them is then
            // opaque too.
            SpritePiece& piece = add(box, color[3] == 255 && bottomColor[3] == 255);
            piece.color = color;
            piece.bottomColor = bottomColor;
        }
        const auto addFrom = [&](const Json& kinds, PieceSizes sizes) {
            // Both lists must be present, even if empty, while "flat" and "hiding" may be left
            // out.
            for (const bool solid : {true, false})
                for (const Json& box : kinds.at(solid ? "solid" : "blended")) {
                    SpritePiece& piece = add(box, solid);
                    piece.sizes = sizes;
                    // Corners follow the four edges in pairs, so a box of ten numbers has three; a
                    // box of four has no outline.
                    for (size_t corner = 4; corner + 1 < box.size(); corner += 2)
                        piece.outline.push_back(ToUnits(box.at(corner).get<float>() - pivotX,
                                                        box.at(corner + 1).get<float>() - pivotY));
                }
            for (const Json& box : kinds.value("hiding", Json::array())) {
                SpritePiece& piece = add(box, false);
                piece.sizes = sizes;
                // Each further four numbers are one more box: twelve make the piece's own and two
                // that it hides.
                for (size_t edges = 4; edges + 3 < box.size(); edges += 4) {
                    const float l = box.at(edges), t = box.at(edges + 1), r = box.at(edges + 2),
                                b = box.at(edges + 3);
                    piece.hides.push_back({ToUnits(l - pivotX, b - pivotY), ToUnits(r - pivotX, t - pivotY)});
                }
            }
        };
        addFrom(kinds, PieceSizes::All);
        for (const auto& [key, sizes] :
             {std::pair{"noSmaller", PieceSizes::NoSmaller}, std::pair{"smaller", PieceSizes::Smaller}})
            if (kinds.contains(key))
                addFrom(kinds.at(key), sizes);
        part.pieces = std::make_shared<const std::vector<SpritePiece>>(std::move(pieces));
    }
    if (entry.contains("slice")) {
        const auto [l, t, r, b] = Numbers<4>(entry.at("slice"));
        // Borders are widths rather than positions, so they are neither flipped nor taken from the
        // pivot.
        part.slice = {l / PixelsPerUnit, t / PixelsPerUnit, r / PixelsPerUnit, b / PixelsPerUnit};
    }
    return part;
}

} // namespace

std::string Picture::ManifestPath(std::string_view name) {
    return fmt::format("{}{}.json", Folder, name);
}

Picture Picture::Parse(std::string_view name, std::string_view manifest) {
    const auto malformed = [&](std::string_view problem) {
        return ContentError(fmt::format("{}: {}", ManifestPath(name), problem));
    };
    Picture picture{.name = std::string(name)};
    try {
        const Json json = Json::parse(manifest);
        for (const Json& entry : json.at("parts"))
            picture.parts.push_back(ParsePart(entry, json.at("pages")));
    } catch (const Json::exception& error) {
        throw malformed(error.what());
    }
    if (picture.parts.empty() || picture.parts[0].parent != -1)
        throw malformed("there is no root");
    // A parent that comes earlier in the list rules out cycles, so the recursion in Bounds ends,
    // and every parent index is valid.
    for (int i = 1; i < std::ssize(picture.parts); ++i)
        if (const Part& part = picture.parts[i]; part.parent < 0 || part.parent >= i)
            throw malformed(fmt::format("the part \"{}\" does not follow its parent", part.id));
    return picture;
}

const Picture::Part* Picture::Find(std::string_view id) const {
    const auto found = std::ranges::find(parts, id, &Part::id);
    return found == parts.end() ? nullptr : &*found;
}

// The part must be an element of this picture's own list, not a copy, since its index comes from
// its address. The pointers last as long as that list is unchanged.
std::vector<const Picture::Part*> Picture::Children(const Part& part) const {
    std::vector<const Part*> children;
    for (const Part& other : parts)
        if (other.parent == &part - parts.data())
            children.push_back(&other);
    return children;
}

std::optional<Rect> Picture::Bounds(const Part& part) const {
    std::optional<Rect> bounds = part.rect;
    // A hidden child is left out with all that is below it, but the part that was asked about is
    // measured even if it is hidden itself.
    for (const Part* child : Children(part))
        if (const auto inner = child->hidden ? std::nullopt : Bounds(*child)) {
            // Both pivots count from the picture's origin, so their difference places the child:
            // (3, 1) under (1, 1) moves its box by (2, 0).
            const Rect moved = Affine{.origin = child->pivot - part.pivot}.Bounds(*inner);
            bounds = bounds ? bounds->United(moved) : moved;
        }
    return bounds;
}

} // namespace wisp
