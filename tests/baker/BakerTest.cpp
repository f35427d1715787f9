/*
 * Draws small SVG sources into a temporary folder, runs the baker on them as a separate process,
 * and loads the result through the picture library. The tests then look at two things: the
 * geometry it reports, such as pivots, rectangles and pieces, and the texels of the atlas pages,
 * which show whether that geometry is true. Draw has to come before Bake, and Bake before the
 * library is asked. Many checks run once for each picture set, because the two sets have pages of
 * different density and so are cut into pieces separately.
 */
#include "engine/base/ContentError.h"
#include "engine/base/Json.h"
#include "engine/base/Resources.h"
#include "engine/core/Core.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/pictures/PictureLibrary.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace wisp {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Pixel = std::array<int, 4>;

// Channels are red, green, blue and alpha, so Clear has no alpha either.
constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255}, Clear{};

/// Whether two pieces share more than an edge.
bool Overlap(const SpritePiece& piece, const SpritePiece& other) {
    // The common part runs from the larger minimum to the smaller maximum. Pieces from 0 to 1 and
    // from 1 to 2 give 1 and 1, and 1 is not below 0.999, so a shared edge or a rounding error
    // does not count.
    const Vec2 low = glm::max(piece.rect.min, other.rect.min),
               high = glm::min(piece.rect.max, other.rect.max);
    return low.x < high.x - 0.001f && low.y < high.y - 0.001f;
}

/// The sprite's pieces are solid and cover it without overlapping, so that it hides what it did whole.
void ExpectSolidPiecesCoverIt(const Sprite& sprite) {
    // A failed ASSERT leaves this helper alone, not the test that called it; the callers therefore
    // check the pieces themselves first.
    ASSERT_TRUE(sprite.pieces);
    float covered = 0;
    for (const SpritePiece& piece : *sprite.pieces) {
        EXPECT_TRUE(piece.solid);
        covered += piece.rect.Width() * piece.rect.Height();
        // Pieces are told apart by address, so that a piece is not compared with itself but two
        // equal ones would be caught. If none overlap and all lie within the sprite, areas that
        // add up to the sprite's leave no gap.
        for (const SpritePiece& other : *sprite.pieces)
            EXPECT_TRUE(&piece == &other || !Overlap(piece, other));
    }
    const float whole = sprite.rect.Width() * sprite.rect.Height();
    EXPECT_NEAR(covered, whole, 0.001f * whole);
}

// Matches a point within 0.001 units, a tenth of a picture pixel, and prints the actual point when
// it fails.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return Distance(arg, Vec2(x, y)) < 0.001f;
}

/// Runs the real baker and reads what it made as the game does.
class BakerTest : public testing::Test {
protected:
    // The view box puts the origin in the middle, and 100 picture pixels make one unit, with y
    // turned upwards: the pixel (100, -150) is the point (1, 1.5). The body starts on the second
    // line of the file, which the test of malformed sources relies on. Braces in a body, as in a
    // style sheet, are left alone because it is passed as an argument and not as the format.
    void Draw(std::string_view name, std::string_view body, std::string_view rootAttributes = "") {
        _folder.Write(
            fmt::format("art/{}.svg", name),
            fmt::format(
                "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-3000 -500 6000 1000' {}>\n{}</svg>",
                rootAttributes, body));
    }

    // Runs inside the temporary folder, so the paths of the sources and the output are relative to
    // it. The cache is put there as well, which keeps runs of different tests apart, yet beside
    // the output, so that it survives when a test deletes the output. The log is replaced at each
    // run and holds what the baker printed to either stream.
    bool Bake() {
        const auto command =
            fmt::format("cd '{}' && XDG_CACHE_HOME=\"$PWD/cache\" '{}' art out/Pictures >log 2>&1",
                        _folder.Path().string(), WISP_BAKER);
        const int status = std::system(command.c_str());
        _log = ReadFile(_folder / "log").value();
        return status == 0;
    }

    /// The texel at a point about the sprite's pivot, in units.
    Pixel PixelOf(const Sprite& sprite, Vec2 point) {
        const Image& page = PageOf(sprite);
        // Units count upwards and rows of the page downwards, so y is measured from the top of the
        // rectangle. In a sprite from (-0.5, 0) to (0.5, 1) the point (0, 0.3) has the share (0.5,
        // 0.7).
        const Vec2 share =
            Vec2(point.x - sprite.rect.min.x, sprite.rect.max.y - point.y) / sprite.rect.Size();
        // Picks one texel without filtering. A point a little outside the rectangle is allowed and
        // reads what the page holds beside the sprite.
        const Vec2 texel =
            glm::floor((sprite.uv.min + share * sprite.uv.Size()) * Vec2(page.width, page.height));
        const uint8_t* pixel = &page.pixels.at(static_cast<size_t>(texel.y * page.width + texel.x) * 4);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    // The image is taken from the texture the first time and kept for later calls. The key is a
    // shared pointer, so a texture that has been looked at stays alive as long as the fixture; a
    // test that counts freed bytes must not read pixels.
    const Image& PageOf(const Sprite& sprite) {
        Image& page = _pages[sprite.texture];
        if (page.pixels.empty())
            page = *sprite.texture->TakeChanges().whole;
        return page;
    }

    /// Calls `use(texel, x, y)` for each texel of a level of the sprite's page that bilinear filtering reads
    /// anywhere in the rectangle, about the sprite's pivot.
    template <class Use>
    void ForEachTexelRead(const Sprite& sprite, const Rect& rect, int level, Use use) {
        // Level 0 is the page itself, put in front of the reduced ones, so level 1 is the first
        // smaller one. They are built once for each texture.
        std::vector<Image>& levels = _levels[sprite.texture];
        if (levels.empty()) {
            levels = SmallerLevels(PageOf(sprite));
            levels.insert(levels.begin(), PageOf(sprite));
        }
        const Image& image = levels.at(level);
        const auto texelAt = [&](Vec2 point) {
            const Vec2 share =
                Vec2(point.x - sprite.rect.min.x, sprite.rect.max.y - point.y) / sprite.rect.Size();
            return (sprite.uv.min + share * sprite.uv.Size()) * Vec2(image.width, image.height);
        };
        // At a point, the two texels on each axis whose middles lie either side of it.
        const Vec2 low = glm::floor(texelAt({rect.min.x, rect.max.y}) - 0.5f);
        // The lower corner in units is the bottom of the image, hence max.y goes with the low row
        // and min.y with the high one. For a point at 10.2 the texel middles on either side are
        // 9.5 and 10.5: 10.2 less 0.5 rounds down to 9, and the other is one more.
        const Vec2 high = glm::floor(texelAt({rect.max.x, rect.min.y}) - 0.5f) + 1.0f;
        for (int y = static_cast<int>(low.y); y <= static_cast<int>(high.y); ++y)
            for (int x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x)
                use(&image.pixels.at((static_cast<size_t>(y) * image.width + x) * 4), x, y);
    }

    // The order matters: the resources are built on the folder and the library on the resources,
    // and they are destroyed the other way round.
    TempFolder _folder;
    Resources _resources{{_folder / "out"}};
    PictureLibrary _library{_resources};
    std::string _log;
    std::map<std::shared_ptr<Texture>, Image> _pages;
    std::map<std::shared_ptr<Texture>, std::vector<Image>> _levels;
};

TEST_F(BakerTest, CutsNestedPartsAndPlacesTheirPivots) {
    Draw("Toys/Duck", R"svg(<style>.red { fill: url(#paint) }</style>
        <defs><linearGradient id="paint"><stop stop-color="red"/></linearGradient>
              <g id="dot"><rect x="-10" y="-10" width="20" height="20" fill="blue"/></g></defs>
        <g transform="translate(100 -200)">
          <g id="body" transform="rotate(90)" data-pivot="50 0" data-z="0.5">
            <rect class="red" x="-50" y="-50" width="100" height="100"/>
            <use id="eye" href="#dot" x="20" data-hidden="true"/>
            <g id="beak" data-pivot="0 100"/>
          </g></g>)svg");
    // The pivots are traced through both transforms. The body's (50, 0) turns by 90 degrees to (0,
    // 50) and moves to (100, -150), which is (1, 1.5) in units. The beak's (0, 100) turns to
    // (-100, 0) and ends at (0, -200), which is (0, 2). The eye states none and gets the middle of
    // its drawing, (20, 0), which ends at (100, -180), or (1, 1.8).
    ASSERT_TRUE(Bake()) << _log;

    const Picture& duck = *_library.Get("Toys/Duck").picture;
    // The picture itself is the first part, so the body has index 1, which the eye gives as its
    // parent.
    ASSERT_EQ(duck.parts.size(), 4u);
    const auto &body = duck.parts[1], &eye = duck.parts[2], &beak = duck.parts[3];
    EXPECT_THAT(body.pivot, IsAt(1, 1.5));
    EXPECT_THAT(eye.pivot, IsAt(1, 1.8));
    EXPECT_THAT(beak.pivot, IsAt(0, 2));
    EXPECT_EQ(body.z, 0.5f);
    EXPECT_TRUE(eye.hidden && eye.parent == 1);
    // The beak draws nothing: it remains a part with a pivot but has no sprite.
    EXPECT_FALSE(_library.GetSprite("Toys/Duck/beak"));

    const Sprite sprite = _library.GetSprite("Toys/Duck/body");
    // The rectangle is relative to the pivot. The square covers 0.5 to 1.5 across and 1.5 to 2.5
    // upwards, and taking away (1, 1.5) leaves these corners.
    EXPECT_THAT(sprite.rect.min, IsAt(-0.5, 0));
    EXPECT_THAT(sprite.rect.max, IsAt(0.5, 1));
    // This point lies 0.3 above the pivot, at (1, 1.8), just where the eye is drawn, so blue here
    // would mean that the eye was baked in.
    EXPECT_EQ(PixelOf(sprite, {0, 0.3f}), Red) << "A child must not be baked into its parent";
    EXPECT_EQ(PixelOf(_library.GetSprite("Toys/Duck/eye"), {}), Blue);
}

TEST_F(BakerTest, ATemplateGrowsAPictureOrOnePartOfIt) {
    Draw("Duck", R"svg(<g id="head" data-pivot="100 -200" data-z="0.5"><circle cx="100" cy="-250" r="50"/>
          <g id="faceSad" data-hidden="true"><g id="tear"><circle cx="130" cy="-240" r="10"/></g></g></g>)svg");
    ASSERT_TRUE(Bake()) << _log;
    _folder.Write("out/Pair.json",
                  R"({"children": [{"picture": "Duck"}, {"name": "bust", "picture": "Duck/head"}]})");
    World world(_resources, 0);
    // The world has to know the library as its picture builder before it instantiates a template
    // that names pictures.
    world.AppServices().BindInstance(_library).As<IPictureBuilder>();
    const Object& pair = world.AppServices().Instantiate("Pair");

    // The tear is centred at (130, -240), so it stands at (1.3, 2.4). It takes its depth from the
    // head, and it is invisible because the face around it is hidden.
    const Object& tear = *pair.Find("Duck/head/faceSad/tear");
    EXPECT_THAT(Vec2(tear.GetTransform().Position()), IsAt(1.3, 2.4));
    EXPECT_EQ(tear.GetTransform().Position().z, 0.5f);
    EXPECT_EQ(tear.Require<SpriteRenderer>().Alpha(), 0);

    // Grown from the part alone, everything is measured from the head's pivot (100, -200) and not
    // from the picture's origin: the circle at (100, -250) is 0.5 above it, and the tear is at
    // (0.3, 0.4).
    const auto& bust = pair.Find("bust")->Require<SpriteRenderer>();
    EXPECT_EQ(bust.Alpha(), 1);
    EXPECT_THAT(bust.Bounds().Center(), IsAt(0, 0.5));
    EXPECT_THAT(Vec2(pair.Find("bust/tear")->GetTransform().Position()), IsAt(0.3, 0.4));
}

TEST_F(BakerTest, TilesMeetWithoutSeamsAndRoundFormsKeepASoftEdge) {
    Draw("Street", R"svg(<defs><rect id="tile" width="333" height="101" fill="red"/></defs>
        <use id="road1" href="#tile" x="-2901" data-density="0.25"/>
        <use id="road2" href="#tile" x="2400" data-density="0.25"/>
        <circle cx="0" cy="0" r="50" fill="blue"/>)svg");
    ASSERT_TRUE(Bake()) << _log;

    for (const PictureSet set : EnumValues<PictureSet>()) {
        _library.UseSet(set);
        // Asked for without a part, the name gives what the picture draws outside its parts, here
        // the circle.
        const Sprite road = _library.GetSprite("Street/road1"), ball = _library.GetSprite("Street");
        EXPECT_TRUE(road.opaque);
        EXPECT_THAT(road.rect.Size(), IsAt(3.33, 1.01));
        // A tile of 333 by 101 pixels is no whole number of texels at a quarter, so the scale is
        // only close to the stated density, while the size in units stays exact.
        EXPECT_NEAR(road.atlasScale, set == PictureSet::x2 ? 0.25 : 0.125, 0.01);
        // The point is 5 picture pixels outside the corner, which is about 1.25 texels at the
        // scale of 0.25.
        EXPECT_EQ(PixelOf(road, road.rect.min - 0.05f), Red) << "The filter reads beyond the edge";
        EXPECT_EQ(road.uv, _library.GetSprite("Street/road2").uv) << "Equal parts are stored once";
        EXPECT_FALSE(ball.opaque);
        // Just inside the left edge the ball must still be clear, so that its rim can fade out
        // within the sprite.
        EXPECT_EQ(PixelOf(ball, {ball.rect.min.x + 0.001f, 0}), Clear);
    }
}

TEST_F(BakerTest, PiecesLeaveOutTheClearCornersAndSetApartWhatIsSolid) {
    // At a density whose cells span many of the picture's pixels, at full density, and at one whose image is
    // drawn larger than the picture's pixels.
    const char* const densities[] = {"0.25", "1", "2.5"};
    // At the density of 2.5 the drawing is scaled by 0.3, so its height of 900 pixels becomes 270,
    // or 675 texels. The half-transparent square touches the top of the circle: it has to be
    // drawn, but never as solid.
    for (const char* density : densities)
        Draw(fmt::format("Sun{}", density),
             fmt::format(R"svg(<g transform="scale({})"><circle r="400" fill="red"/><rect x="-50" y="-500"
             width="100" height="100" fill="blue" fill-opacity="0.5"/></g>)svg",
                         std::string_view(density) == "2.5" ? 0.3 : 1),
             fmt::format("data-density='{}'", density));
    ASSERT_TRUE(Bake()) << _log;

    for (const PictureSet set : EnumValues<PictureSet>())
        for (const char* density : densities) {
            SCOPED_TRACE(fmt::format("density {} at {}", density, set == PictureSet::x2 ? "x2" : "x1"));
            _library.UseSet(set);
            const Sprite sun = _library.GetSprite(fmt::format("Sun{}", density));
            ASSERT_TRUE(sun.pieces);
            // The size of one texel in units: at a scale of 0.25 it is 1 / (100 * 0.25), or 0.04.
            const float texel = 1 / (PixelsPerUnit * sun.atlasScale);
            const float whole = sun.rect.Width() * sun.rect.Height();
            // Drawn smaller than its texels, a sprite reads its next level too, whose texels are twice as
            // large; read from its largest level alone, only the texels next to each pixel.
            std::map<PieceSizes, float> drawnArea;
            for (const auto& [sizes, texelsRead] :
                 {std::pair{PieceSizes::NoSmaller, 1}, std::pair{PieceSizes::Smaller, 3}}) {
                SCOPED_TRACE(sizes == PieceSizes::NoSmaller ? "from its largest level" : "drawn smaller");
                std::vector<const SpritePiece*> drawn;
                for (const SpritePiece& piece : *sun.pieces)
                    if (piece.sizes == PieceSizes::All || piece.sizes == sizes)
                        drawn.push_back(&piece);
                // Looks among the pieces drawn at the present size for one of the wanted sort that
                // contains the point.
                const auto inPiece = [&](Vec2 point, bool solid) {
                    return std::ranges::any_of(drawn, [&](const SpritePiece* piece) {
                        return piece->solid == solid && piece->rect.Contains(point);
                    });
                };
                float solid = 0;
                for (const SpritePiece* piece : drawn) {
                    EXPECT_TRUE(piece->outline.empty());
                    drawnArea[sizes] += piece->rect.Width() * piece->rect.Height();
                    solid += piece->solid ? piece->rect.Width() * piece->rect.Height() : 0;
                    for (const SpritePiece* other : drawn)
                        EXPECT_TRUE(piece == other || !Overlap(*piece, *other));
                }
                // Every pixel that reads a texel that is not clear is drawn, and a solid piece reads nothing
                // else for a texel around.
                const int columns = static_cast<int>(std::ceil(sun.rect.Width() / texel));
                const int rows = static_cast<int>(std::ceil(sun.rect.Height() / texel));
                // Rows count upwards from the bottom of the sprite, unlike those of the page. The
                // list of pixels is filled in the same order, so the index row * columns + column
                // fits both.
                const auto middle = [&](int column, int row) {
                    return sun.rect.min + (Vec2(column, row) + 0.5f) * texel;
                };
                std::vector<Pixel> pixels;
                for (int row = 0; row < rows; ++row)
                    for (int column = 0; column < columns; ++column)
                        pixels.push_back(PixelOf(sun, middle(column, row)));
                // Whether any texel within the reach has some alpha. The reach is cut off at the
                // sprite's edges, so the index stays within the list.
                const auto inked = [&](int column, int row) {
                    for (int y = std::max(0, row - texelsRead); y <= std::min(rows - 1, row + texelsRead);
                         ++y)
                        for (int x = std::max(0, column - texelsRead);
                             x <= std::min(columns - 1, column + texelsRead); ++x)
                            if (pixels[y * columns + x][3] > 0)
                                return true;
                    return false;
                };
                for (int row = 0; row < rows; ++row)
                    for (int column = 0; column < columns; ++column) {
                        const Vec2 point = middle(column, row);
                        // Rounding up can add a row or column whose middle is outside: a width of
                        // 10.2 texels gives 11 columns, and the last middle is at 10.5.
                        if (!sun.rect.Contains(point))
                            continue;
                        const bool solidHere = inPiece(point, true);
                        if (inked(column, row)) {
                            ASSERT_TRUE(solidHere || inPiece(point, false)) << point.x << ", " << point.y;
                        }
                        // All the texels around must be plain red. One that is clear or half blue
                        // would show a wrong colour when the piece is drawn without blending.
                        if (solidHere) {
                            for (int y = std::max(0, row - 1); y <= std::min(rows - 1, row + 1); ++y)
                                for (int x = std::max(0, column - 1); x <= std::min(columns - 1, column + 1);
                                     ++x)
                                    ASSERT_EQ(pixels[y * columns + x], Red) << point.x << ", " << point.y;
                        }
                    }
                // The circle and the square fill (502,655 + 10,000) / 720,000, or about 71
                // percent, of their box. The limit of 90 percent leaves room for pieces that
                // follow the circle in steps, but not for drawing the whole box.
                EXPECT_LT(drawnArea[sizes], 0.9f * whole) << "the corners of the circle";
                EXPECT_GT(solid, 0.3f * whole);
            }
            EXPECT_LT(drawnArea[PieceSizes::NoSmaller], drawnArea[PieceSizes::Smaller])
                << "read from its largest level alone, it needs no room for the smaller level's";
            const auto flat = std::ranges::find_if(
                *sun.pieces, [](const SpritePiece& piece) { return piece.color.has_value(); });
            ASSERT_NE(flat, sun.pieces->end()) << "the middle of the circle needs no texture";
            EXPECT_EQ(*flat->color, (std::array<uint8_t, 4>{255, 0, 0, 255}));
        }
}

TEST_F(BakerTest, SolidInsidesAreSetApartInAsManyRectanglesAsPay) {
    // Colours that change across, so that neither bands nor pieces of one colour stand in for the texture.
    Draw("Harbour", R"svg(<defs><linearGradient id="across"><stop stop-color="#2080c0"/>
            <stop offset="1" stop-color="#60c0a0"/></linearGradient></defs>
        <g id="water" data-density="0.5"><path fill="url(#across)" d="M-2900-190q50 22 100 0q50 22 100 0q50 22
            100 0q50 22 100 0q50 22 100 0q50 22 100 0q50 22 100 0q50 22 100 0q50 22 100 0q50 22 100 0V0h-1000Z"/></g>
        <g id="house"><path fill="url(#across)" d="M-1500-100l300-300 300 300v400h-600Z"/></g>
        <g id="spots"><circle cx="500" r="40" fill="url(#across)"/><circle cx="800" r="40" fill="url(#across)"/>
            <circle cx="1100" r="40" fill="url(#across)"/></g>
        <g id="hull"><ellipse cx="2200" rx="600" ry="240" fill="url(#across)"/></g>)svg");
    ASSERT_TRUE(Bake()) << _log;

    struct Case {
        std::string part;
        /// Of the opaque texels, how many at least are drawn without blending.
        float solidShare;
        // Upper limits for the pieces drawn at one size, not for the whole list, which also holds
        // the pieces of the other size.
        size_t mostPieces, mostSolidPieces;
        /// Of the sprite, how much at least its blended pieces hide, and it hides across them.
        float hiddenShare, insideShare;
    };
    // A band under waves was drawn whole and blended; a roof's solid inside takes a few rectangles more
    // than the house's; small spots keep none, which would cost more quads than they save. Round, a hull's
    // runs of blended cells are thin, but across them it hides most of itself.
    const Case cases[] = {{"water", 0.6f, 2, 1, 0, 0.75f},
                          {"house", 0.65f, 30, 4, 0.15f, 0.6f},
                          {"spots", 0, 6, 0, 0, 0},
                          {"hull", 0.5f, 36, 6, 0.15f, 0.5f}};
    for (const PictureSet set : EnumValues<PictureSet>()) {
        _library.UseSet(set);
        for (const auto& [part, solidShare, mostPieces, mostSolidPieces, hiddenShare, insideShare] : cases) {
            SCOPED_TRACE(part);
            const Sprite sprite = _library.GetSprite("Harbour/" + part);
            // The scale of the single set is needed as a yardstick further down, so the library is
            // switched over for a moment and back. The sprite was fetched before that and still
            // belongs to the set under test.
            _library.UseSet(PictureSet::x1);
            const float singleScale = _library.GetSprite("Harbour/" + part).atlasScale;
            _library.UseSet(set);
            ASSERT_TRUE(sprite.pieces);
            // The pieces drawn at one size or the other: those for each stand in for each other.
            for (const PieceSizes size : {PieceSizes::Smaller, PieceSizes::NoSmaller}) {
                std::vector<SpritePiece> pieces;
                std::ranges::copy_if(*sprite.pieces, std::back_inserter(pieces),
                                     [&](const SpritePiece& piece) {
                                         return piece.sizes == PieceSizes::All || piece.sizes == size;
                                     });
                EXPECT_LE(pieces.size(), mostPieces);
                EXPECT_LE(std::ranges::count_if(pieces, &SpritePiece::solid), mostSolidPieces);
                for (const SpritePiece& piece : pieces)
                    for (const SpritePiece& other : pieces)
                        EXPECT_TRUE(&piece == &other || !Overlap(piece, other));
                // The pieces do not overlap, so the first one found is the one that draws the
                // point. The pointer leads into the local list, which must not change while it is
                // in use.
                const auto pieceAt = [&](Vec2 point) -> const SpritePiece* {
                    const auto found = std::ranges::find_if(
                        pieces, [&](const SpritePiece& piece) { return piece.rect.Contains(point); });
                    return found == pieces.end() ? nullptr : &*found;
                };
                // Each texel that is not clear is drawn, and a solid piece reads only solid ones for a texel
                // around, so that drawn without blending it shows what the whole sprite would.
                const float texel = 1 / (PixelsPerUnit * sprite.atlasScale);
                // One counts the texels that are fully opaque, the other the places that a solid
                // piece draws. Their ratio is compared with the share that the case demands.
                int opaque = 0, drawnSolid = 0;
                for (float x = sprite.rect.min.x + texel / 2; x < sprite.rect.max.x; x += texel)
                    for (float y = sprite.rect.min.y + texel / 2; y < sprite.rect.max.y; y += texel) {
                        const Pixel pixel = PixelOf(sprite, {x, y});
                        const SpritePiece* piece = pieceAt({x, y});
                        if (pixel[3] > 0) {
                            ASSERT_TRUE(piece) << x << ", " << y;
                        }
                        opaque += pixel[3] == 255;
                        drawnSolid += piece && piece->solid;
                        for (const Vec2& step :
                             {Vec2(texel, 0), Vec2(-texel, 0), Vec2(0, texel), Vec2(0, -texel)}) {
                            // Checked from the neighbour's side: if a solid piece draws the texel
                            // next to this one, the filter can read this one too, so it has to be
                            // opaque.
                            const SpritePiece* near = pieceAt(Vec2(x, y) + step);
                            if (near && near->solid) {
                                ASSERT_EQ(pixel[3], 255) << x << ", " << y;
                            }
                        }
                    }
                EXPECT_GE(static_cast<float>(drawnSolid), solidShare * static_cast<float>(opaque));
                // A blended piece, or the whole sprite across its pieces, hides what lies under it only where
                // all that it reads is solid, at each size at which it is drawn: from a smaller level, whose
                // texels reach five of the single set's; from its largest level alone, which the filter reads
                // a texel round the point.
                const float coarse = 1 / (PixelsPerUnit * singleScale);
                // Takes rectangles that claim to hide what lies under them and returns their total
                // area. The reach says how far beyond a rectangle the filter may read, in texels
                // of the single set. Any texel within it that is not opaque is a failure.
                const auto expectSolid = [&](const std::vector<Rect>& hiding, float reach) {
                    float hidden = 0;
                    for (const Rect& hides : hiding) {
                        for (const Rect& other : hiding) {
                            // Rectangles may touch but not overlap, since their areas are added up
                            // and a shared part would be counted twice.
                            const Vec2 low = glm::max(hides.min, other.min),
                                       high = glm::min(hides.max, other.max);
                            EXPECT_TRUE(&hides == &other || low.x >= high.x || low.y >= high.y);
                        }
                        hidden += hides.Width() * hides.Height();
                        // Each texel that lies within the reach, those beyond the edge being the edge's.
                        const Vec2 low = (hides.min - reach * coarse - sprite.rect.min) / texel;
                        const Vec2 high = (hides.max + reach * coarse - sprite.rect.min) / texel;
                        const glm::ivec2 texels(glm::round(sprite.rect.Size() / texel));
                        // Takes the texels that lie within the reach, give or take a quarter. A
                        // low bound of 7.1 gives 7 and one of 7.4 gives 8; a high bound of 12.8
                        // gives 13, which is exclusive, so 12 is the last. Both are then cut off
                        // at the edges of the sprite.
                        for (int x = std::max(0, static_cast<int>(std::ceil(low.x - 0.25f)));
                             x < std::min(texels.x, static_cast<int>(std::floor(high.x + 0.25f))); ++x)
                            for (int y = std::max(0, static_cast<int>(std::ceil(low.y - 0.25f)));
                                 y < std::min(texels.y, static_cast<int>(std::floor(high.y + 0.25f))); ++y) {
                                EXPECT_EQ(PixelOf(sprite, sprite.rect.min + (Vec2(x, y) + 0.5f) * texel)[3],
                                          255)
                                    << x << ", " << y;
                                // Stops after a failure, as one wrong rectangle could otherwise
                                // report thousands of texels. Failures from earlier in the test
                                // count as well.
                                if (HasFailure())
                                    return hidden;
                            }
                    }
                    return hidden;
                };
                float hidden = 0;
                for (const SpritePiece& piece : pieces) {
                    // Rectangles that hide belong to blended pieces alone; a solid piece hides
                    // with the whole of itself.
                    if (!piece.hides.empty()) {
                        EXPECT_FALSE(piece.solid);
                    }
                    for (const Rect& hides : piece.hides) {
                        EXPECT_TRUE(piece.rect.Contains(hides.min) && piece.rect.Contains(hides.max));
                    }
                    // The reach is multiplied by the coarse texel again, so texel / coarse means
                    // one texel of this sprite: at the double set that is half of a coarse one. A
                    // piece that is also drawn smaller needs the full five.
                    hidden +=
                        expectSolid(piece.hides, piece.sizes == PieceSizes::NoSmaller ? texel / coarse : 5);
                }
                const float area = sprite.rect.Width() * sprite.rect.Height();
                EXPECT_GE(hidden, hiddenShare * area);
                // These rectangles belong to the sprite as a whole and may run across several
                // pieces, so they are checked apart from those of the pieces. A sprite without
                // them counts as hiding nothing, which satisfies the spots alone.
                const float inside = sprite.hides ? expectSolid(*sprite.hides, 5) : 0;
                EXPECT_GE(inside, insideShare * area);
                EXPECT_LE(inside, area);
            }
        }
    }
}

TEST_F(BakerTest, ASolidPictureDrawsItsLargeRectanglesOfOneColourWithoutTheTexture) {
    // A road whose tarmac is of one colour between its kerb and its dashes, and a fence whose one wide board
    // is too narrow for a piece of one colour to pay for the quads that it would add.
    Draw("Street", R"svg(<g id="road"><rect x="-2000" y="0" width="2400" height="480" fill="#837b9b"/>
            <rect x="-2000" y="0" width="2400" height="46" fill="#d8c0a8"/>
            <rect x="-1900" y="226" width="150" height="20" fill="#fff6e3"/>
            <rect x="-1400" y="226" width="150" height="20" fill="#fff6e3"/>
            <rect x="-900" y="226" width="150" height="20" fill="#fff6e3"/></g>
        <g id="fence"><rect x="1000" y="0" width="1180" height="400" fill="#a0703c"/>
            <path stroke="#6a4526" stroke-width="6" d="
                M1030 0v400M1070 0v400M1110 0v400M1150 0v400M1190 0v400M1230 0v400M1270 0v400
                M1310 0v400M1350 0v400M1390 0v400M1430 0v400M1470 0v400M1510 0v400M1550 0v400
                M1626 0v400M1666 0v400M1706 0v400M1746 0v400M1786 0v400M1826 0v400M1866 0v400
                M1906 0v400M1946 0v400M1986 0v400M2026 0v400M2066 0v400M2106 0v400M2146 0v400"/></g>
        )svg");
    ASSERT_TRUE(Bake()) << _log;

    // The same colours as the fills in the drawing, with full alpha.
    const std::array<uint8_t, 4> tarmac{0x83, 0x7b, 0x9b, 255}, kerb{0xd8, 0xc0, 0xa8, 255};
    for (const PictureSet set : EnumValues<PictureSet>()) {
        _library.UseSet(set);
        // Where splitting does not pay, a sprite has no list of pieces at all, as opposed to a
        // list with one piece.
        const Sprite fence = _library.GetSprite("Street/fence");
        EXPECT_TRUE(fence.opaque);
        EXPECT_FALSE(fence.pieces) << "drawn whole, with one quad";

        const Sprite road = _library.GetSprite("Street/road");
        EXPECT_TRUE(road.opaque);
        ASSERT_TRUE(road.pieces);
        ExpectSolidPiecesCoverIt(road);
        float flat = 0;
        for (const SpritePiece& piece : *road.pieces) {
            // A solid sprite needs none of the refinements for soft edges: no outline, no hidden
            // rectangles and no separate pieces for different sizes.
            EXPECT_TRUE(piece.outline.empty() && piece.hides.empty() && piece.sizes == PieceSizes::All);
            if (piece.color == tarmac)
                flat += piece.rect.Width() * piece.rect.Height();
        }
        const float whole = road.rect.Width() * road.rect.Height();
        // The dashes lie between 226 and 246 and the kerb ends at 46, so the plain bands are 180
        // and 234 high. Together they are 414 of 480, or 86 percent, well above what is demanded.
        EXPECT_GT(flat, 0.4f * whole) << "the tarmac above and below the dashes";
        EXPECT_LE(road.pieces->size(), 8u);

        // Read through the filter at its full size or at half of it, each texel that a flat piece reaches
        // is its colour, so that it shows exactly what the texture would.
        for (const SpritePiece& piece : *road.pieces) {
            // A piece without a colour is drawn from the texture and has nothing to compare.
            if (!piece.color)
                continue;
            EXPECT_TRUE(piece.color == tarmac || piece.color == kerb);
            for (int level = 0; level < 2; ++level)
                ForEachTexelRead(road, piece.rect, level, [&](const uint8_t* texel, int x, int y) {
                    // Compared exactly, alpha included: next to a piece drawn from the texture
                    // even a slight difference could show as an edge.
                    EXPECT_TRUE(std::equal(texel, texel + 4, piece.color->begin()))
                        << "level " << level << " at " << x << ", " << y;
                });
        }
    }
}

TEST_F(BakerTest, ASeaIsDrawnInBandsBesideItsGlitter) {
    Draw("Harbour", R"svg(<defs><linearGradient id="sea" x2="0" y2="1"><stop stop-color="#a8dcd0"/>
            <stop offset=".6" stop-color="#62bbc6"/><stop offset="1" stop-color="#58b5c4"/></linearGradient></defs>
        <g id="sea"><rect x="-2000" y="0" width="4000" height="400" fill="url(#sea)"/>
            <path stroke="#fff3c0" stroke-width="12" d="M-687 17h320M-630 44h240M-661 75h130m40 0h90"/></g>)svg");
    ASSERT_TRUE(Bake()) << _log;

    for (const PictureSet set : EnumValues<PictureSet>()) {
        _library.UseSet(set);
        const Sprite sea = _library.GetSprite("Harbour/sea");
        EXPECT_TRUE(sea.opaque);
        ASSERT_TRUE(sea.pieces);
        ExpectSolidPiecesCoverIt(sea);
        float banded = 0;
        for (const SpritePiece& piece : *sea.pieces) {
            if (!piece.color) {
                // The glitter may cost one column of texture from top to bottom; the bands beside
                // it need none.
                EXPECT_EQ(piece.rect.Height(), sea.rect.Height()) << "the glitter's column, drawn whole";
                // The first stroke starts at -687 and lies 17 below the top edge. The point is at
                // -680 and 20 below it, hence on the glitter.
                EXPECT_TRUE(piece.rect.Contains({-6.8f, sea.rect.max.y - 0.2f}));
                continue;
            }
            banded += piece.rect.Width() * piece.rect.Height();
            // The texels that a band reaches, read at its full size or at half of it, are of one colour along
            // each row, which goes evenly from its top to its bottom.
            for (int level = 0; level < 2; ++level) {
                // Maps a row of the page to the first colour met in it. A later texel of the same
                // row finds that entry instead of replacing it, and must be equal to it.
                std::map<int, std::array<uint8_t, 4>> rows;
                ForEachTexelRead(sea, piece.rect, level, [&](const uint8_t* texel, int x, int y) {
                    const auto [row, first] =
                        rows.try_emplace(y, std::array{texel[0], texel[1], texel[2], texel[3]});
                    EXPECT_TRUE(std::equal(texel, texel + 4, row->second.begin()))
                        << "level " << level << " at " << x << ", " << y;
                });
                for (const auto& [y, color] : rows) {
                    // How far down the band the row lies, from 0 at its first row to 1 at its
                    // last: for rows 10 to 14, row 11 gives 0.25. A band that reads a single row
                    // would divide by zero without the lower limit of 1.
                    const float share =
                        static_cast<float>(y - rows.begin()->first) /
                        static_cast<float>(std::max(1, rows.rbegin()->first - rows.begin()->first));
                    // Alpha is left out, as the pieces have been found solid already. The
                    // tolerance of 3 allows for rounding in the gradient and in the smaller level.
                    for (size_t channel = 0; channel < 3; ++channel)
                        EXPECT_NEAR(
                            color[channel],
                            glm::mix<float>((*piece.color)[channel], piece.bottomColor[channel], share), 3)
                            << "level " << level << " row " << y;
                }
            }
        }
        // The glitter takes 320 of 4000 pixels across, or 8 percent, so four fifths leave its
        // column some room on either side.
        EXPECT_GT(banded, 0.8f * sea.rect.Width() * sea.rect.Height());
        EXPECT_LE(sea.pieces->size(), 9u);
    }
}

TEST_F(BakerTest, APanelsMiddleHidesWhatLiesUnderItWhereAllThatItReadsIsSolid) {
    // The slices of 60 are wider than the corner radius of 50, so the round corners stay out of
    // the middle. The card is filled there; the frame has just a stroke that reaches 20 pixels
    // inwards, which leaves its middle clear.
    Draw("Panels",
         R"svg(<g id="card" data-slice="60 60 60 60"><rect x="-1000" y="-300" width="600" height="400"
            rx="50" fill="#f0e0c0"/></g>
        <g id="frame" data-slice="60 60 60 60"><rect x="0" y="-300" width="600" height="400" rx="50"
            fill="none" stroke="#f0e0c0" stroke-width="40"/></g>)svg");
    ASSERT_TRUE(Bake()) << _log;
    for (const PictureSet set : EnumValues<PictureSet>()) {
        _library.UseSet(set);
        EXPECT_TRUE(_library.GetSprite("Panels/card").solidMiddle);
        EXPECT_FALSE(_library.GetSprite("Panels/frame").solidMiddle);
    }
}

TEST_F(BakerTest, ALoneSlantedStreakIsDrawnWithinAnOutlineThatHugsIt) {
    // Two streaks apart, and one that touches a solid block, along which an outline would leave a seam.
    Draw("Rain",
         R"svg(<path stroke="#e0f2ff" stroke-width="14" opacity=".6" d="M120 20l-100 100M474 282l-100 100"/>
        <rect x="700" y="0" width="300" height="300" fill="red"/>
        <path stroke="#e0f2ff" stroke-width="14" d="M690 320l-100 100"/>)svg");
    ASSERT_TRUE(Bake()) << _log;

    // Corners in units turn the other way from the picture's pixels, but all the same way.
    const auto inside = [](const SpritePiece& piece, Vec2 point) {
        // Without an outline the piece is its rectangle. With one, the sign of the cross product
        // tells on which side of each edge the point lies. A point that is to the left of one edge
        // and to the right of another is outside, whichever way the corners run; one on an edge
        // counts as inside.
        if (piece.outline.empty())
            return piece.rect.Contains(point);
        const auto& corners = piece.outline;
        bool left = false, right = false;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i], to = point - corners[i];
            const float side = edge.x * to.y - edge.y * to.x;
            left = left || side > 1e-5f;
            right = right || side < -1e-5f;
        }
        return !(left && right);
    };
    // The shoelace formula, which adds up the signed triangles between the origin and each edge.
    // The sign depends on the way the corners turn, so it is dropped at the end.
    const auto area = [](const SpritePiece& piece) {
        float area = 0;
        for (size_t i = 0; i < piece.outline.size(); ++i) {
            const Vec2 a = piece.outline[i], b = piece.outline[(i + 1) % piece.outline.size()];
            area += (a.x * b.y - b.x * a.y) / 2;
        }
        return std::abs(area);
    };
    for (const PictureSet set : EnumValues<PictureSet>()) {
        _library.UseSet(set);
        const Sprite rain = _library.GetSprite("Rain");
        ASSERT_TRUE(rain.pieces);
        const float texel = 1 / (PixelsPerUnit * rain.atlasScale);
        // Drawn smaller than its texels, a sprite reads its next level too, whose texels are twice as large.
        std::map<PieceSizes, float> outlinedArea;
        for (const auto& [sizes, texelsRead] :
             {std::pair{PieceSizes::NoSmaller, 1}, std::pair{PieceSizes::Smaller, 3}}) {
            SCOPED_TRACE(sizes == PieceSizes::NoSmaller ? "drawn no smaller than its texels"
                                                        : "drawn smaller");
            std::vector<const SpritePiece*> drawn, outlined;
            for (const SpritePiece& piece : *rain.pieces)
                if (piece.sizes == PieceSizes::All || piece.sizes == sizes) {
                    drawn.push_back(&piece);
                    if (!piece.outline.empty()) {
                        outlined.push_back(&piece);
                        outlinedArea[sizes] += area(piece);
                        EXPECT_LE(piece.outline.size(), 6u)
                            << "the last two of eight corners save less than a quad";
                        // A streak at 45 degrees fills little of the box around it, so an outline
                        // that does not save half of that box is too loose.
                        EXPECT_LT(area(piece), 0.5f * piece.rect.Width() * piece.rect.Height())
                            << "its upright box";
                        // The corners must stay within the piece's own rectangle, give or take a
                        // rounding error.
                        for (const Vec2& corner : piece.outline)
                            EXPECT_TRUE(
                                Rect(piece.rect.min - 0.001f, piece.rect.max + 0.001f).Contains(corner));
                    }
                }
            // Three streaks are drawn, but the one at the block gets no outline.
            ASSERT_EQ(outlined.size(), 2u) << "one round each lone streak";
            // Each texel that is not clear is drawn once, and so are the texels around it that the filter
            // reads.
            for (float x = rain.rect.min.x + texel / 2; x < rain.rect.max.x; x += texel)
                for (float y = rain.rect.min.y + texel / 2; y < rain.rect.max.y; y += texel) {
                    if (PixelOf(rain, {x, y})[3] == 0)
                        continue;
                    for (int stepX = -texelsRead; stepX <= texelsRead; ++stepX)
                        for (int stepY = -texelsRead; stepY <= texelsRead; ++stepY) {
                            // Steps over the square of texels around an inked one, 3 by 3 or 7 by
                            // 7 depending on the size, and leaves out what falls beyond the
                            // sprite.
                            const Vec2 point = Vec2(x, y) + Vec2(stepX, stepY) * texel;
                            if (!rain.rect.Contains(point))
                                continue;
                            const auto drawing = std::ranges::count_if(
                                drawn, [&](const SpritePiece* piece) { return inside(*piece, point); });
                            // Exactly one piece has to draw the point. With none there would be a
                            // hole, and with two a translucent streak would be blended twice and
                            // look denser.
                            ASSERT_EQ(drawing, 1) << point.x << ", " << point.y;
                        }
                }
        }
        EXPECT_LT(outlinedArea[PieceSizes::NoSmaller], 0.6f * outlinedArea[PieceSizes::Smaller])
            << "drawn no smaller than its texels, it needs no room for the smaller level's";
    }
}

TEST_F(BakerTest, ASkyOrAVeilOverItIsDrawnInBandsThatGoEvenlyFromColourToColour) {
    // The same gradient is drawn once opaque and once at half opacity, so the bands have to work
    // with blending as well.
    for (const auto& [name, opacity] : {std::pair<std::string, std::string>("Sky", "1"), {"Veil", "0.5"}}) {
        Draw(name, R"svg(<defs><linearGradient id="sky" x2="0" y2="1"><stop stop-color="#0000ff"/>
            <stop offset=".5" stop-color="#ffffff"/><stop offset="1" stop-color="#ff8000"/></linearGradient></defs>
            <rect x="-1000" y="-400" width="2000" height="800" fill="url(#sky)" opacity=")svg" +
                       opacity + R"svg("/>)svg");
        ASSERT_TRUE(Bake()) << _log;

        const Sprite sky = _library.GetSprite(name);
        const bool veil = opacity != "1";
        EXPECT_EQ(sky.opaque, !veil);
        ASSERT_TRUE(sky.pieces);
        EXPECT_LE(sky.pieces->size(), 8u);
        for (const SpritePiece& piece : *sky.pieces) {
            // Every piece must be a band of colour, which means that nothing of the picture is
            // drawn from the texture.
            ASSERT_TRUE(piece.color);
            EXPECT_EQ(piece.solid, !veil);
            // The bands span the full width and so lie one above the other.
            EXPECT_EQ(piece.rect.Width(), sky.rect.Width());
            // Within a texel of the edges of the band, which the texture reaches across.
            const float texel = 1 / (PixelsPerUnit * sky.atlasScale);
            // Samples the texture one texel below the band's top and one above its bottom, against
            // the colour stated for that end. Alpha is compared as well, which matters for the
            // veil. The tolerance allows for the change of colour within that one texel.
            for (const auto& [y, color] : {std::pair(piece.rect.max.y - texel, *piece.color),
                                           std::pair(piece.rect.min.y + texel, piece.bottomColor)}) {
                const Pixel pixel = PixelOf(sky, {0, y});
                for (size_t channel = 0; channel < 4; ++channel)
                    EXPECT_NEAR(pixel[channel], color[channel], 6) << opacity << " at " << y;
            }
        }
    }
}

TEST_F(BakerTest, KeepsTheWholeOfABlur) {
    Draw(
        "Glow",
        R"svg(<filter id="blur" x="-2" y="-2" width="5" height="5"><feGaussianBlur stdDeviation="20"/></filter>
        <circle r="50" filter="url(#blur)"/>)svg");
    ASSERT_TRUE(Bake()) << _log;
    // Without the blur the circle would be 1 unit wide. A width of 1.7 means at least 35 pixels
    // more on either side, which is 1.75 times the deviation of 20.
    EXPECT_GT(_library.GetSprite("Glow").rect.Width(), 1.7f);
}

TEST_F(BakerTest, SharesAtlasesAndFreesPagesThatNobodyHolds) {
    Draw("A", "<rect width='200' height='200' fill='red'/>", "data-atlas='gui' data-small='0.5'");
    Draw("B", "<g id='b' data-density='2'><rect width='50' height='50' fill='blue'/></g>",
         "data-atlas='gui'");
    ASSERT_TRUE(Bake()) << _log;
    {
        // These sprites hold their textures, and the block ends their life before the bytes are
        // counted again below.
        const Sprite a = _library.GetSprite("A"), b = _library.GetSprite("B/b"),
                     small = _library.GetSprite("A.small");
        EXPECT_EQ(a.texture, b.texture);
        EXPECT_NE(a.texture, small.texture);
        // The small one has the same size in units and half the texels, so it can stand in for the
        // large one without moving anything.
        EXPECT_EQ(a.rect, small.rect);
        EXPECT_EQ(small.atlasScale, 0.5f);
        EXPECT_EQ(b.atlasScale, 2);
        // The picture A alone takes 200 by 200 texels of 4 bytes, or 160,000 bytes.
        EXPECT_GT(_library.TextureBytes(), 200u * 200 * 4);
    }
    // The library itself must not keep a page alive once the last sprite is gone.
    EXPECT_EQ(_library.TextureBytes(), 0u);
}

TEST_F(BakerTest, ASmallPictureAtTheDoubleSetIsTheLargeOneAtTheSingleSet) {
    Draw("A", "<rect width='200' height='200' fill='red'/><circle r='40' fill='blue'/>", "data-small='0.5'");
    ASSERT_TRUE(Bake()) << _log;
    // The single set halves the density, and so does the small version: 200 pixels become 100
    // texels either way. One stored image therefore serves both.
    _library.UseSet(PictureSet::x1);
    const Sprite large = _library.GetSprite("A");
    _library.UseSet(PictureSet::x2);
    const Sprite small = _library.GetSprite("A.small");
    EXPECT_EQ(small.texture, large.texture);
    EXPECT_EQ(small.uv, large.uv);
    // No file of its own may be written for the double set. At the single set the small version is
    // smaller still and does need one.
    EXPECT_FALSE(_resources.Exists("Pictures/A.small.x2.0.webp"));
    EXPECT_TRUE(_resources.Exists("Pictures/A.small.x1.0.webp"));
}

TEST_F(BakerTest, SpreadsOverPagesWithoutOverlap) {
    constexpr int Count = 12;
    std::string parts;
    // The parts differ in size, so that they do not pack neatly: the even ones are 100 to 1000
    // wide and the odd ones 3000, with heights that fall from 1000 to 670. The red channel holds
    // the number of the part, so a texel tells whose it is.
    for (int i = 0; i < Count; ++i)
        parts += fmt::format(
            "<g id='p{}'><rect x='-1500' y='-500' width='{}' height='{}' fill='rgb({},0,0)'/></g>", i,
            i % 2 ? 3000 : 100 + 90 * i, 1000 - 30 * i, i);
    Draw("Many", parts);
    ASSERT_TRUE(Bake()) << _log;
    _library.UseSet(PictureSet::x1);
    for (int i = 0; i < Count; ++i) {
        const Sprite sprite = _library.GetSprite(fmt::format("Many/p{}", i));
        // At the far edges the share is 1, so the texel read can be the one just beyond the
        // sprite. That border has to carry the part's own colour too, or the filter would mix in a
        // neighbour.
        for (const Vec2& corner : {sprite.rect.min, sprite.rect.max})
            EXPECT_EQ(PixelOf(sprite, corner), (Pixel{i, 0, 0, 255}));
    }
    // A page holds at most 9 MiB of texels at the single set, and four times as much at the double.
    const Json manifest = Json::parse(ReadFile(_folder / "out/Pictures/Many.json").value());
    for (const auto& [set, most] : {std::pair{"x1", 2304L * 1024}, {"x2", 4096L * 2304}}) {
        // More than one page is demanded, as otherwise the limit would hold without any spreading.
        EXPECT_GT(manifest["pages"][set].size(), 1u) << set;
        for (const Json& page : manifest["pages"][set])
            EXPECT_LE(page["size"][0].get<long>() * page["size"][1].get<long>(), most) << set;
    }
}

TEST_F(BakerTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    for (const char* name : {"Kept", "Changed", "Gone"})
        Draw(name, "<circle r='10'/>");
    ASSERT_TRUE(Bake());
    Draw("Changed", "<rect width='80' height='80'/>");
    std::filesystem::remove(_folder / "art/Gone.svg");
    ASSERT_TRUE(Bake());
    // Two sources are left after the removal, and one of them has changed.
    EXPECT_THAT(_log, HasSubstr("Baked 1 of 2"));
    // The library is asked for the first time after the second run, so it cannot hold anything
    // read from the first.
    EXPECT_THAT(_library.GetSprite("Changed").rect.Size(), IsAt(0.8, 0.8));
    EXPECT_FALSE(_library.Find("Gone"));
    EXPECT_FALSE(_resources.Exists("Pictures/Gone.x1.0.webp"));

    // This takes the output alone. The cache lies beside it and has to supply everything, with
    // nothing reported as baked.
    std::filesystem::remove_all(_folder / "out");
    ASSERT_TRUE(Bake());
    EXPECT_EQ(_log, "") << "Another checkout gets it all from the cache";
    EXPECT_TRUE(_library.GetSprite("Kept"));
}

TEST_F(BakerTest, NamesEachMalformedSourceAndBakesTheRest) {
    const std::pair<const char*, const char*> cases[] = {
        {"Unclosed", "<g>"},
        {"Twins", "<g id='a'/><g id='a'/>"},
        {"Pivot", "<g id='a' data-pivot='1'/>"},
        {"Density", "<g id='a' data-density='0'/>"},
        {"Transform", "<g id='a' transform='spin(3)'/>"},
        {"Long", "<g id='a'><rect x='-2500' width='5000' height='9'/></g>"}};
    for (const auto& [name, body] : cases)
        Draw(name, body);
    Draw("Good", "<circle r='10'/>");
    // The run as a whole fails, yet it must go through all the sources: each bad one is named and
    // the good one is still written.
    EXPECT_FALSE(Bake());
    // The body stands on the second line of each file, so that is the line the message has to
    // give.
    for (const auto& [name, body] : cases)
        EXPECT_THAT(_log, HasSubstr(fmt::format("{}.svg:2:", name)));
    EXPECT_TRUE(_library.GetSprite("Good"));
}

TEST_F(BakerTest, DamagedOutputIsAnErrorThatNamesTheFile) {
    // No set is chosen in this test, and the double one is in use from the start, which is why its
    // images are the ones damaged.
    for (const char* name : {"A", "B", "C"})
        Draw(name, "<circle r='10'/>");
    ASSERT_TRUE(Bake());
    _folder.Write("out/Pictures/A.json", R"({"pages": {}, "parts": [{"id": 3}]})");
    _folder.Write("out/Pictures/B.x2.0.webp", "not a picture");
    std::filesystem::remove(_folder / "out/Pictures/C.x2.0.webp");

    const auto fails = [](const char* words) { return ThrowsMessage<ContentError>(HasSubstr(words)); };
    EXPECT_THAT([&] { _library.FindSprite("A"); }, fails("Pictures/A.json"));
    // The check goes on to take the pixels, because here the file exists and its contents are
    // wrong. For C, whose image is gone, asking for the sprite is enough to fail.
    EXPECT_THAT([&] { _library.GetSprite("B").texture->TakeChanges(); }, fails("Pictures/B.x2.0.webp"));
    EXPECT_THAT([&] { _library.GetSprite("C"); }, fails("Pictures/C.x2.0.webp"));
    EXPECT_THAT([&] { _library.GetSprite("B/wing"); }, fails("B/wing"));
    // FindSprite answers a missing part with an empty sprite where GetSprite throws. Damage is
    // different: for A, whose manifest cannot be read, FindSprite throws as well.
    EXPECT_FALSE(_library.FindSprite("B/wing"));
}

} // namespace
} // namespace wisp
