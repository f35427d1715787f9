#pragma once

#include "engine/base/Enum.h"
#include "engine/graphics/Sprite.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wisp {

/// Every picture is baked twice: with 50 and with 100 pixels to the unit.
WISP_ENUM(PictureSet, x1, x2);

/// What the baker found in one SVG. Lengths are in units, y up. It holds no pixels.
struct Picture {
    static constexpr size_t SetCount = 2;

    /// Where a part's pixels lie in one set.
    struct Frame {
        /// A resource path.
        std::string page;
        /// The PNG file of a page that is not among the resources; `page` then only names it.
        std::shared_ptr<const std::string> pageFile = {};
        size_t pageBytes = 0;
        Rect uv;
        float atlasScale = 1;
    };

    struct Part {
        /// Empty for the root.
        std::string id;
        /// An index into `parts`; -1 for the root.
        int parent = -1;
        /// From the picture's origin.
        Vec2 pivot;
        float z = 0;
        bool hidden = false;
        /// What its own shapes cover, about its pivot. A marker or a bare group has none.
        std::optional<Rect> rect;
        Borders slice;
        bool opaque = false;
        bool solidMiddle = false;
        std::shared_ptr<const std::vector<SpritePiece>> pieces;
        std::shared_ptr<const std::vector<Rect>> hides;
        std::array<Frame, SetCount> frames;
    };

    /// Reads the baker's manifest, whose lengths are the SVG's pixels, y down:
    ///
    ///     { "pages": { "x1": [{ "file": path, "size": [w, h] }], "x2": [...] },
    ///       "parts": [{ "id", "parent", "pivot": [x, y], "z", "hidden", "bounds": [l, t, r, b],
    ///                   "opaque", "slice": [l, t, r, b], "solidMiddle", "x1": [page, x, y, w, h], "x2":
    ///                   [...], "hides": [[l, t, r, b], ...],
    ///                   "pieces": { "blended": [[l, t, r, b], ...], "solid": [...],
    ///                               "flat": [[l, t, r, b, red, green, blue, alpha], ...],
    ///                               "hiding": [[l, t, r, b, l, t, r, b, ...], ...],
    ///                               "noSmaller": { "blended", "solid", "hiding" },
    ///                               "smaller": { "blended", "solid", "hiding" } } }] }
    ///
    /// A flat piece may give a second colour, for its bottom edge. A blended one may go on with the corners
    /// of a convex outline within its box, x and y in turn, which is all of it that is drawn. A hiding one is
    /// blended, and reads only solid texels within each box after its own; the part, within each of "hides",
    /// whichever pieces draw there. Those under
    /// "noSmaller" are drawn only where the sprite is read from its largest level alone, and those under
    /// "smaller" only elsewhere.
    ///
    /// Throws a ContentError that names a malformed one.
    static Picture Parse(std::string_view name, std::string_view manifest);
    static std::string ManifestPath(std::string_view name);

    /// The empty id finds the root.
    const Part* Find(std::string_view id) const;
    std::vector<const Part*> Children(const Part& part) const;
    /// What a part and its children show at first, about its pivot; nothing if that is nothing.
    std::optional<Rect> Bounds(const Part& part) const;

    std::string name;
    /// Back to front: the root is first, and each part is followed by its children.
    std::vector<Part> parts;
};

} // namespace wisp
