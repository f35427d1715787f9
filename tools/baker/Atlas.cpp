#include "Atlas.h"

#include "Cutout.h"
#include "Packer.h"
#include "Pieces.h"
#include "engine/base/Json.h"
#include "engine/pictures/Webp.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace wisp {
namespace {

constexpr int MaxPageSide = 4096;
/// In texels at full density, and so a quarter of that at the single set (9 MiB): a page arrives whole before
/// the next begins, and the device's room for it with its levels lies beside it decoded meanwhile.
constexpr long MaxPageArea = 4096L * 2304;
constexpr int MaxSpriteSide = 4000;
/// Enough to keep neighbours apart in the first two mipmaps.
constexpr int Padding = 4;

struct PictureSet {
    const char* name;
    float density;
};
constexpr PictureSet PictureSets[] = {{"x1", 0.5f}, {"x2", 1}};
/// The smallest level whose texels a piece keeps to exactly, read when a sprite is drawn at half its size.
constexpr int SmallestLevelKept = 1;
/// In the texels of the coarsest set: small enough to follow a form, large enough to need few pieces.
constexpr int PieceCell = 8;
/// In the picture's pixels, what a solid piece must cover for each quad that it adds: in the Docks this sets
/// apart 2.2 times as much as a few large rectangles did, for as many quads; at 4000 it set apart 8% more for
/// a sixth more quads in a frame, which the update's budget has no room for.
constexpr long SolidAreaPerQuad = 10000;
/// Outlines' corners are written to a thousandth of the picture's pixels.
constexpr double OutlinePrecision = 1000;
/// A piece of one colour in fewer cells than this is drawn from the texture: it would cost a quad, and maybe
/// a batch, for little. Smaller ones for the parts drawn at less than full density, whose cells are larger
/// on the screen, cost a street two more batches.
constexpr int SmallestFlatPiece = 48;
/// In the picture's pixels, what a piece of one colour in a solid picture must cover for each quad that it
/// adds: drawn whole, such a picture takes one.
constexpr long FlatAreaPerQuad = SolidAreaPerQuad;
/// Of a blended piece's solid inside, noted as hiding what lies under it. It costs no quad of its own, but
/// each quad that it cuts takes up to three more.
constexpr int SmallestHiding = 4;
/// Of a solid inside noted for the whole part, in cells' area: a quad that it cuts is cut only where it hides
/// half a percent of the view or more, as few smaller ones would.
constexpr int SmallestHidingInside = 64;

struct CutPicture {
    const Drawing* drawing = nullptr;
    /// One for each part.
    std::vector<Cutout> cutouts;
};

/// A picture as the game sees it: at full density, or its small version.
struct Edition {
    const CutPicture* picture;
    std::string name;
    float density;
    Json manifest;
};

/// The pixels of one or more parts at one size.
struct Stamp {
    const Image* image;
    Extent size;
    /// The manifests' entries that are to say where it went.
    std::vector<Json*> users;
};

Extent ScaledSize(const Box& box, float density) {
    const auto scaled = [&](int side) { return std::max(1, static_cast<int>(std::lround(side * density))); };
    return {scaled(box.Width()), scaled(box.Height())};
}

CutPicture Cut(const Drawing& drawing, Workers& workers) {
    const auto& parts = drawing.Parts();
    CutPicture picture{&drawing, std::vector<Cutout>(parts.size())};
    workers.ForEach(parts.size(), [&](size_t i) {
        picture.cutouts[i] = CutOut(drawing, parts[i]);
        const Extent size = ScaledSize(picture.cutouts[i].ink, parts[i].density);
        if (std::max(size.width, size.height) > MaxSpriteSide)
            drawing.Fail(parts[i].node, fmt::format("this part comes to {} by {} px; the most is {}",
                                                    size.width, size.height, MaxSpriteSide));
    });
    return picture;
}

std::vector<Vec2> Pivots(const CutPicture& picture) {
    const auto& parts = picture.drawing->Parts();
    std::vector<Box> shown(parts.size()), all(parts.size());
    for (size_t i = parts.size(); i-- > 1;) {
        shown[i] = shown[i].United(picture.cutouts[i].ink);
        all[i] = all[i].United(picture.cutouts[i].ink);
        all[parts[i].parent] = all[parts[i].parent].United(all[i]);
        if (!parts[i].hidden)
            shown[parts[i].parent] = shown[parts[i].parent].United(shown[i]);
    }
    std::vector<Vec2> pivots;
    for (size_t i = 0; i < parts.size(); ++i) {
        const Box& box = shown[i].IsEmpty() ? all[i] : shown[i];
        if (parts[i].pivot)
            pivots.push_back(*parts[i].pivot);
        else if (box.IsEmpty())
            pivots.push_back(pivots[parts[i].parent]);
        else
            pivots.push_back(Vec2(box.left + box.right, box.top + box.bottom) / 2.0f);
    }
    return pivots;
}

/// How a part's pixels are cut, in the pixels of its cutout.
CutSizes SizesFor(const Drawing& drawing, const Drawing::Part& part, const Cutout& cutout) {
    const float coarsest = PictureSets[0].density * std::min(1.0f, drawing.SmallDensity().value_or(1));
    const float texel = 1 / (part.density * coarsest);
    const int zoom = cutout.image.width / cutout.bounds.Width();
    // A texel of a smaller level spans as many of the largest, and the filter reaches a whole one beyond.
    return {.reach = static_cast<int>(std::ceil(texel * zoom * (2 * (1 << SmallestLevelKept) + 1))),
            .cell = zoom * static_cast<int>(std::ceil(texel * PieceCell)),
            .grain = zoom,
            .smallestFlat = SmallestFlatPiece,
            .flatAreaPerQuad = IsOpaque(cutout.image) ? FlatAreaPerQuad * zoom * zoom : 0,
            .solidAreaPerQuad = SolidAreaPerQuad * zoom * zoom,
            .smallestHiding = SmallestHiding};
}

/// Whether every texel that the middle of a sliced part reads is solid, its borders given in the picture's
/// pixels from the left, top, right and bottom edges of its bounds.
bool HasSolidMiddle(const Drawing& drawing, const Drawing::Part& part, const Cutout& cutout,
                    const std::array<float, 4>& borders) {
    const Image& image = cutout.image;
    const int zoom = image.width / cutout.bounds.Width();
    const Box whole{0, 0, image.width, image.height};
    const Box middle =
        Box{static_cast<int>(std::floor(borders[0] * zoom)), static_cast<int>(std::floor(borders[1] * zoom)),
            image.width - static_cast<int>(std::floor(borders[2] * zoom)),
            image.height - static_cast<int>(std::floor(borders[3] * zoom))}
            .Grown(SizesFor(drawing, part, cutout).reach)
            .Within(whole);
    if (middle.IsEmpty())
        return false;
    for (int y = middle.top; y < middle.bottom; ++y)
        for (int x = middle.left; x < middle.right; ++x)
            if (image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + 3] < 255)
                return false;
    return true;
}

/// Rounded inwards, to hide nothing that it might not.
Box HidingInPicture(const Box& box, const Cutout& cutout) {
    const int zoom = cutout.image.width / cutout.bounds.Width();
    return {cutout.bounds.left + (box.left + zoom - 1) / zoom,
            cutout.bounds.top + (box.top + zoom - 1) / zoom, cutout.bounds.left + box.right / zoom,
            cutout.bounds.top + box.bottom / zoom};
}

/// The pieces' boxes in the picture's pixels, by whether they are solid. A piece notes no hiding rectangle
/// that one of the whole part's `insides` holds.
Json DescribePieces(const Drawing& drawing, const Drawing::Part& part, const Cutout& cutout,
                    const std::vector<Box>& insides) {
    const int zoom = cutout.image.width / cutout.bounds.Width();
    const CutSizes sizes = SizesFor(drawing, part, cutout);
    Json pieces{{"blended", Json::array()}, {"solid", Json::array()}, {"flat", Json::array()}};
    const auto listFor = [&](PieceSizes sizes) -> Json& {
        if (sizes == PieceSizes::All)
            return pieces;
        Json& sized = pieces[sizes == PieceSizes::NoSmaller ? "noSmaller" : "smaller"];
        if (sized.is_null())
            sized = {{"blended", Json::array()}, {"solid", Json::array()}};
        return sized;
    };
    // A sky, or a veil over one, needs no texture, nor a sea beside its glitter. What else is solid is drawn
    // without blending, whole but for its rectangles of one colour that pay for the quads that they add, as a
    // road's tarmac between its lines does.
    std::vector<Piece> cut = CutIntoBands(cutout.image);
    if (cut.empty() && IsOpaque(cutout.image))
        cut = CutIntoBandsBeside(cutout.image, sizes);
    if (cut.empty()) {
        // The pieces serve every set and the small version alike.
        CutSizes exactly = sizes;
        for (const float edition : {1.0f, drawing.SmallDensity().value_or(1)})
            for (const PictureSet& set : PictureSets) {
                const Extent size = ScaledSize(cutout.bounds, part.density * edition * set.density);
                if (std::ranges::none_of(exactly.texels, [&](const Image& texels) {
                        return texels.width == size.width && texels.height == size.height;
                    }))
                    exactly.texels.push_back(Shrink(cutout.image, size.width, size.height));
            }
        cut = CutIntoPieces(cutout.image, exactly);
    }
    const auto inPicture = [&](const Box& box) {
        return Json{cutout.bounds.left + box.left / zoom, cutout.bounds.top + box.top / zoom,
                    cutout.bounds.left + box.right / zoom, cutout.bounds.top + box.bottom / zoom};
    };
    for (const Piece& piece : cut) {
        const Box box = piece.box;
        Json entry = inPicture(box);
        bool hides = false;
        for (const Box& hiding : piece.hides)
            if (const Box inside = HidingInPicture(hiding, cutout);
                !inside.IsEmpty() && std::ranges::none_of(insides, [&](const Box& whole) {
                    return whole.United(hiding) == whole;
                })) {
                for (const int edge : {inside.left, inside.top, inside.right, inside.bottom})
                    entry.push_back(edge);
                hides = true;
            }
        for (const auto& color : {piece.color, piece.bottomColor})
            if (color)
                for (const uint8_t channel : *color)
                    entry.push_back(channel);
        // Rounded, but never out of the piece's box, which another piece may border.
        const auto cornerInPicture = [&](float at, int origin, int low, int high) {
            return std::clamp(
                std::round((origin + static_cast<double>(at) / zoom) * OutlinePrecision) / OutlinePrecision,
                static_cast<double>(origin + low / zoom), static_cast<double>(origin + high / zoom));
        };
        for (const Vec2& corner : piece.outline) {
            entry.push_back(cornerInPicture(corner.x, cutout.bounds.left, box.left, box.right));
            entry.push_back(cornerInPicture(corner.y, cutout.bounds.top, box.top, box.bottom));
        }
        listFor(piece.sizes)[piece.color   ? "flat"
                             : piece.solid ? "solid"
                             : hides       ? "hiding"
                                           : "blended"]
            .push_back(std::move(entry));
    }
    return pieces;
}

Json DescribePart(const Drawing& drawing, const Drawing::Part& part, const Cutout& cutout, Vec2 pivot) {
    Json entry{{"id", part.id}, {"parent", part.parent}, {"pivot", {pivot.x, pivot.y}}};
    if (part.z != 0)
        entry["z"] = part.z;
    if (part.hidden)
        entry["hidden"] = true;
    const Box &bounds = cutout.bounds, &ink = cutout.ink;
    if (bounds.IsEmpty())
        return entry;
    entry["bounds"] = {bounds.left, bounds.top, bounds.right, bounds.bottom};
    if (IsOpaque(cutout.image))
        entry["opaque"] = true;
    // Where what it reads is solid throughout, a blended part hides what lies under it, across its pieces.
    std::vector<Box> insides;
    if (!IsOpaque(cutout.image) && CutIntoBands(cutout.image).empty()) {
        const CutSizes sizes = SizesFor(drawing, part, cutout);
        insides = HidingInsides(cutout.image, sizes.reach,
                                static_cast<long>(SmallestHidingInside) * sizes.cell * sizes.cell);
        Json& hides = entry["hides"] = Json::array();
        for (const Box& inside : insides)
            if (const Box box = HidingInPicture(inside, cutout); !box.IsEmpty())
                hides.push_back({box.left, box.top, box.right, box.bottom});
        if (hides.empty())
            entry.erase("hides");
    }
    if (Json pieces = DescribePieces(drawing, part, cutout, insides);
        !pieces["blended"].empty() || !pieces["flat"].empty() || pieces.contains("hiding") ||
        pieces.contains("noSmaller") || pieces.contains("smaller"))
        entry["pieces"] = std::move(pieces);
    if (const auto& slice = part.slice; !slice.empty()) {
        const auto border = [](float drawn, int margin) {
            return drawn > 0 ? drawn + static_cast<float>(margin) : 0;
        };
        const std::array<float, 4> borders{
            border(slice[0], ink.left - bounds.left), border(slice[1], ink.top - bounds.top),
            border(slice[2], bounds.right - ink.right), border(slice[3], bounds.bottom - ink.bottom)};
        entry["slice"] = borders;
        if (HasSolidMiddle(drawing, part, cutout, borders))
            entry["solidMiddle"] = true;
    }
    return entry;
}

Json Describe(const CutPicture& picture) {
    const auto pivots = Pivots(picture);
    Json parts = Json::array();
    for (size_t i = 0; i < pivots.size(); ++i)
        parts.push_back(
            DescribePart(*picture.drawing, picture.drawing->Parts()[i], picture.cutouts[i], pivots[i]));
    return {{"pages", Json::object()}, {"parts", std::move(parts)}};
}

std::vector<Stamp> CollectStamps(std::vector<Edition>& editions, const PictureSet& set) {
    std::vector<Stamp> stamps;
    for (Edition& edition : editions)
        for (size_t i = 0; i < edition.picture->cutouts.size(); ++i) {
            const Cutout& cutout = edition.picture->cutouts[i];
            if (cutout.bounds.IsEmpty())
                continue;
            const float density =
                edition.picture->drawing->Parts()[i].density * edition.density * set.density;
            const Extent size = ScaledSize(cutout.bounds, density);
            auto stamp = std::ranges::find_if(stamps, [&](const Stamp& other) {
                return other.size.width == size.width && other.size.height == size.height &&
                       other.image->width == cutout.image.width && other.image->pixels == cutout.image.pixels;
            });
            if (stamp == stamps.end())
                stamp = stamps.insert(stamp, {&cutout.image, size});
            stamp->users.push_back(&edition.manifest["parts"][i]);
        }
    return stamps;
}

void BakeSet(const std::string& atlasName, std::vector<Edition>& editions, const PictureSet& set,
             Workers& workers, BakedFiles& files) {
    const std::vector<Stamp> stamps = CollectStamps(editions, set);
    std::vector<Extent> paddedSizes;
    paddedSizes.reserve(stamps.size());
    for (const Stamp& stamp : stamps)
        paddedSizes.push_back({stamp.size.width + 2 * Padding, stamp.size.height + 2 * Padding});
    const Packing packing =
        Pack(paddedSizes, MaxPageSide, std::lround(MaxPageArea * set.density * set.density));

    std::vector<Image> pages;
    for (const Extent& size : packing.pages)
        pages.push_back(BlankImage(size.width, size.height));
    workers.ForEach(stamps.size(), [&](size_t i) {
        const auto [width, height] = stamps[i].size;
        const auto [page, x, y] = packing.places[i];
        PasteWithPadding(pages[page], Shrink(*stamps[i].image, width, height), x + Padding, y + Padding,
                         Padding);
        for (Json* user : stamps[i].users)
            (*user)[set.name] = {page, x + Padding, y + Padding, width, height};
    });

    Json pageList = Json::array();
    for (size_t i = 0; i < pages.size(); ++i) {
        std::string bytes = EncodeWebp(pages[i]);
        // A small picture at the double set often comes out as the large one at the single set.
        const auto same = std::ranges::find(files, bytes, &BakedFiles::value_type::second);
        const std::string file =
            same != files.end() ? same->first : fmt::format("{}.{}.{}.webp", atlasName, set.name, i);
        files.emplace(file, std::move(bytes));
        pageList.push_back({{"file", file}, {"size", {pages[i].width, pages[i].height}}});
    }
    for (Edition& edition : editions)
        edition.manifest["pages"][set.name] = pageList;
}

void BakeEditions(const std::string& atlasName, std::vector<Edition>& editions, Workers& workers,
                  BakedFiles& files) {
    for (const PictureSet& set : PictureSets)
        BakeSet(atlasName, editions, set, workers, files);
    for (const Edition& edition : editions)
        files[edition.name + ".json"] = edition.manifest.dump();
}

} // namespace

BakedFiles Bake(const Atlas& atlas, Workers& workers) {
    std::vector<CutPicture> pictures(atlas.drawings.size());
    workers.ForEach(pictures.size(), [&](size_t i) { pictures[i] = Cut(*atlas.drawings[i], workers); });

    // The small versions get pages of their own: their point is that the large ones stay unloaded.
    std::vector<Edition> full, small;
    for (const CutPicture& picture : pictures) {
        full.push_back({&picture, picture.drawing->Name(), 1, Describe(picture)});
        if (const auto density = picture.drawing->SmallDensity())
            small.push_back({&picture, full.back().name + ".small", *density, full.back().manifest});
    }
    BakedFiles files;
    BakeEditions(atlas.name, full, workers, files);
    BakeEditions(atlas.name + ".small", small, workers, files);
    return files;
}

} // namespace wisp
