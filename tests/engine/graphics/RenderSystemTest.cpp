/*
 * Builds small worlds, mainly from JSON, has a frame gathered from them and checks the draw list
 * that results: which quads come out, in what order, in how many batches, and which textures are
 * expected soon. The tests share a fixture on DrawnWorld and call Frame() again after a change, so
 * one test can follow a scene through several states. The view spans 20 by 10 units round the
 * origin, and a larger z lies further back; many of the expected numbers rest on this. One test
 * fills a DrawList by hand instead, and the last holds the long-lived render system to a fresh one
 * after random changes.
 */
#include "engine/graphics/RenderSystem.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Clip.h"
#include "engine/graphics/RectRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "support/DrawnWorld.h"

namespace wisp {
namespace {

using testing::ElementsAre;

// Adds to DrawnWorld what these tests share: a way to name rectangles by position, a shortcut for
// sprites and one texture for them.
class RenderSystemTest : public DrawnWorld {
protected:
    /// The tests tell rectangles apart by their x.
    std::vector<float> DrawnXs() {
        std::vector<float> xs;
        // Corners 0 and 2 are opposite, so half their sum is the middle of the quad, whether or
        // not it is flipped.
        for (const Quad& quad : Frame().Quads())
            xs.push_back((quad[0].position.x + quad[2].position.x) / 2);
        return xs;
    }

    // Each sprite gets an object of its own at the origin, so its rect is also its place in the
    // world until a test moves it. The reference stays good while that object lives.
    SpriteRenderer& AddSprite(Sprite sprite) { return Make("{}").Add<SpriteRenderer>(std::move(sprite)); }

    // An image without pixels is enough, for the tests that use this check corners, batches and
    // expected textures, not colours. Sprites that are to share a batch must share this one
    // texture.
    std::shared_ptr<Texture> atlas = std::make_shared<Texture>(Image{});
};

/// Has so many steps of work to do ahead of being shown, and does one each time that it is prepared.
class Preparing : public Renderer {
public:
    // Steps still to do. Tests read it after a frame to see whether this renderer was the one
    // prepared.
    int left = 1;

    Rect LocalBounds() const override { return {}; }
    void Draw(DrawList&) override {}
    // True when a step was done by this call. The first test keeps the count from going below
    // zero, so a finished renderer reports false however often it is asked.
    bool Prepare(const DrawList&) override { return left > 0 && left-- > 0; }
};

TEST_F(RenderSystemTest, OrdersByCameraThenSortingOrderThenDepthThenTree) {
    // Listed out of drawing order on purpose, with each rectangle's world x being its expected
    // place. The child at 1 stands at 2 + 1 = 3, and the one at -1 stands at 1 but is drawn before
    // its parent, since its z of 0.01 puts it further back. The order of -9 and z of 50 do not
    // bring the popup rectangle forward, as the camera counts first.
    Make(R"({"children": [
        {"layer": "Popup", "components": {"Camera": {}}},
        {"position": [6, 0, 50], "layer": "Popup", "components": {"RectRenderer": {"order": -9}}},
        {"position": [5, 0, 9], "components": {"RectRenderer": {"order": 1}}},
        {"position": [4, 0, -1], "components": {"RectRenderer": {}}},
        {"position": [2, 0], "components": {"RectRenderer": {}}, "children": [
            {"position": [1, 0], "components": {"RectRenderer": {}}},
            {"position": [-1, 0, 0.01], "components": {"RectRenderer": {}}}]}]})");
    EXPECT_THAT(DrawnXs(), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(Frame().Batches().size(), 2u);
    // The scene's second camera must not take the place of the fixture's as the main one.
    EXPECT_EQ(cameras.Main(), camera);
}

TEST_F(RenderSystemTest, LeavesOutWhatCannotBeSeen) {
    // The rectangles are one unit wide and the view ends at x = 10. The one at 10.4 begins at 9.9
    // and shows a sliver; the one at 10.6 begins at 10.1 and is out. Each of the others fails for
    // a reason of its own, the last because no camera here shows its layer.
    Make(R"({"children": [
        {"position": [10.4, 0], "components": {"RectRenderer": {}}},
        {"position": [10.6, 0], "components": {"RectRenderer": {}}},
        {"active": false, "children": [{"components": {"RectRenderer": {}}}]},
        {"components": {"RectRenderer": {"enabled": false}}},
        {"components": {"RectRenderer": {"alpha": 0}}},
        {"scale": 0, "components": {"RectRenderer": {}}},
        {"layer": "Debug", "components": {"RectRenderer": {}}}]})");
    EXPECT_THAT(DrawnXs(), ElementsAre(testing::FloatEq(10.4f)));
}

TEST_F(RenderSystemTest, ASpriteAtTheEdgeOfTheViewKeepsThePiecesThatShow) {
    const auto halves = std::make_shared<const std::vector<SpritePiece>>(
        std::vector<SpritePiece>{{.rect = {{0, 0}, {0.5f, 1}}}, {.rect = {{0.5f, 0}, {1, 1}}}});
    // The halves are culled one by one. With the left edge at 9.25 they span 9.25 to 9.75 and 9.75
    // to 10.25, so both show; at 9.75 the second begins at 10.25 and is dropped.
    auto& sprite = AddSprite({.texture = atlas, .rect = {{0, 0}, {1, 1}}, .pieces = halves});
    // By where the sprite's left edge is: the view ends at 10. Its texture is near all the while.
    for (const auto& [left, pieces] :
         {std::pair(9.25f, 2u), {9.75f, 1u}, {9.9995f, 1u}, {10.0005f, 0u}, {12.0f, 0u}}) {
        sprite.GetTransform().SetLocalX(left);
        EXPECT_EQ(Frame().Quads().size(), pieces) << left;
        // The texture is expected once however many pieces are drawn, and still when none are.
        EXPECT_EQ(Frame().Expected().size(), 1u) << left;
    }
}

TEST_F(RenderSystemTest, AnOutlinedPieceIsAFanOfQuadsThatReadTheTextureAsTheWholeSpriteWould) {
    // Five corners, counter-clockwise. The outline fills the right half of the sprite's rect but
    // for a cut corner, so a mistake in flipping or in the choice of corner shows up in the
    // positions.
    const std::vector<Vec2> outline{{0, -1}, {2, -1}, {2, 0}, {1, 1}, {0, 1}};
    const auto pieces = std::make_shared<const std::vector<SpritePiece>>(
        std::vector<SpritePiece>{{.rect = {{0, -1}, {2, 1}}, .outline = outline}});
    const Rect uv{{0.5f, 0.25f}, {0.75f, 0.5f}};
    auto& sprite = AddSprite({.texture = atlas, .uv = uv, .rect = {{-2, -1}, {2, 1}}, .pieces = pieces});
    sprite.GetTransform().SetLocalPosition({1, 2, 0});
    sprite.GetTransform().SetLocalRotation(30);
    sprite.SetFlipX(true);

    const auto quads = Frame().Quads();
    ASSERT_EQ(quads.size(), 2u);
    // From the first corner: the second quad's last corner repeats, for five make three triangles.
    const std::array<std::array<size_t, 4>, 2> fan{{{0, 1, 2, 3}, {0, 3, 4, 4}}};
    const Affine& toWorld = sprite.GetTransform().ToWorld();
    for (size_t quad = 0; quad < fan.size(); ++quad)
        for (size_t corner = 0; corner < 4; ++corner) {
            // The flip negates x before the transform is applied, so the expected position is
            // worked out from the mirrored corner.
            const Vec2 at = outline[fan[quad][corner]];
            const Vertex& vertex = quads[quad][corner];
            EXPECT_LT(Distance(vertex.position, toWorld.Point({-at.x, at.y})), 1e-5f) << quad << corner;
            // The corner's share of the whole sprite's rect, not of the piece's, with v running
            // down from the top. It uses the corner as it was before the flip, since flipping
            // moves the corners but not what they read. For (0, -1) the share is (0.5, 1), which
            // gives uv (0.625, 0.5).
            const Vec2 share{(at.x + 2) / 4, (1 - at.y) / 2};
            EXPECT_LT(Distance(vertex.uv, uv.min + share * uv.Size()), 1e-6f) << quad << corner;
        }
}

TEST_F(RenderSystemTest, PiecesForASpriteReadFromItsLargestLevelAloneStandInForTheOthersOnlyThen) {
    // Below, pieces for all sizes; above, on the left for a sprite drawn so that the shader reads only its
    // largest level, up to 1.7 texels to a pixel, and on the right for one drawn smaller. They are told apart
    // by the middle of what they read.
    const auto pieces = std::make_shared<const std::vector<SpritePiece>>(
        std::vector<SpritePiece>{{.rect = {{0, 0}, {1, 0.5f}}},
                                 {.rect = {{0, 0.5f}, {0.5f, 1}}, .sizes = PieceSizes::NoSmaller},
                                 {.rect = {{0.5f, 0.5f}, {1, 1}}, .sizes = PieceSizes::Smaller}});
    // Five texels to the unit, and the screen has ten pixels to it.
    auto& sprite =
        AddSprite({.texture = atlas, .rect = {{0, 0}, {1, 1}}, .pieces = pieces, .atlasScale = 0.05f});
    // One way of drawing the sprite. Texels to a pixel are 5 / (10 * scale * size * zoom), taken
    // along the axis where they are densest: 0.3 gives 1.67, 0.28 gives 1.79, and a size or zoom
    // of 0.25 gives 2.
    struct Case {
        const char* name;
        Vec2 scale;
        float degrees = 0;
        bool flipped = false;
        std::optional<Vec2> size = {};
        float zoom = 1;
        bool noSmaller;
    };
    for (const Case& drawn :
         {Case{.name = "at twice its texels", .scale = {1, 1}, .noSmaller = true},
          Case{.name = "at its texels", .scale = {0.5f, 0.5f}, .noSmaller = true},
          Case{.name = "a little smaller", .scale = {0.45f, 0.45f}, .noSmaller = true},
          Case{.name = "at 1.67 texels to a pixel", .scale = {0.3f, 0.3f}, .noSmaller = true},
          Case{.name = "at 1.79", .scale = {0.28f, 0.28f}, .noSmaller = false},
          Case{.name = "at 1.79 one way only", .scale = {1, 0.28f}, .noSmaller = false},
          Case{.name = "turned", .scale = {0.35f, 0.35f}, .degrees = 45, .noSmaller = true},
          Case{.name = "turned and squeezed", .scale = {1, 0.28f}, .degrees = 30, .noSmaller = false},
          Case{.name = "flipped", .scale = {1, 1}, .flipped = true, .noSmaller = true},
          Case{.name = "sized smaller", .scale = {1, 1}, .size = Vec2(0.25f), .noSmaller = false},
          Case{.name = "from a camera zoomed out", .scale = {1, 1}, .zoom = 0.25f, .noSmaller = false}}) {
        SCOPED_TRACE(drawn.name);
        // Every property is set for each case, defaults included, because the same sprite and
        // camera serve them all and would otherwise carry over the last case's state.
        sprite.GetTransform().SetLocalScale(drawn.scale);
        sprite.GetTransform().SetLocalRotation(drawn.degrees);
        sprite.SetFlipX(drawn.flipped);
        sprite.SetSize(drawn.size);
        camera->SetZoom(drawn.zoom);
        std::vector<float> read;
        // The sum of two opposite u's is twice the middle, so this rounds the middle to the
        // nearest quarter. The left piece reads 0 to 0.5 and gives 0.25, the right gives 0.75 and
        // the lower one 0.5. Flipping swaps the two u's without changing their sum.
        for (const Quad& quad : Frame().Quads())
            read.push_back(std::round((quad[0].uv.x + quad[2].uv.x) * 2) / 4);
        // Sorted so that the check does not depend on the order in which the pieces are drawn.
        std::ranges::sort(read);
        // Two values in either case: the piece for all sizes at 0.5, and exactly one of the two
        // upper pieces.
        EXPECT_THAT(read, ElementsAre(drawn.noSmaller ? 0.25f : 0.5f, drawn.noSmaller ? 0.5f : 0.75f));
    }
}

TEST_F(RenderSystemTest, OnlyASolidCoverSavesTheClearAndAllBehindIt) {
    Make(R"({"z": 1, "components": {"RectRenderer": {}}})");
    // Exactly the size of the view and nearer than the rectangle at z 1. It hides that one and
    // leaves no background to clear, so a single unblended quad remains.
    Object& cover = Make(R"({"components": {"RectRenderer": {"size": [20, 10]}}})");
    EXPECT_FALSE(Frame().Background());
    ASSERT_EQ(Frame().Quads().size(), 1u);
    EXPECT_FALSE(Frame().Batches()[0].blended);

    // Turned by ten degrees, the cover no longer reaches the corners of the view, so the
    // background is needed again.
    cover.GetTransform().SetLocalRotation(10);
    EXPECT_TRUE(Frame().Background());
    cover.GetTransform().SetLocalRotation(0);
    // Upright once more but see-through: the clear comes back, and so does the rectangle behind.
    cover.Get<Renderer>()->SetAlpha(0.9f);
    EXPECT_TRUE(Frame().Background());
    EXPECT_EQ(Frame().Quads().size(), 2u);
}

TEST_F(RenderSystemTest, ExpectsTheTexturesOfWhatIsOutOfSight) {
    auto& sprite = AddSprite({.texture = atlas, .rect = {{0, 0}, {1, 1}}});
    // The sprite is in view and drawn, so its texture is in use already and is not listed as
    // expected.
    EXPECT_TRUE(Frame().Expected().empty());
    // Nearer than the sprite and larger than the view, so the sprite is covered without having
    // moved.
    Make(R"({"z": -1, "components": {"RectRenderer": {"size": 200}}})");
    EXPECT_EQ(Frame().Expected().size(), 1u) << "covered";
    sprite.GetTransform().SetLocalX(14);
    EXPECT_EQ(Frame().Expected().size(), 1u) << "off the screen, but near it";
    sprite.GetTransform().SetLocalX(50);
    EXPECT_TRUE(Frame().Expected().empty()) << "far from the screen";
    // Back to where the texture was expected a moment ago, so that the device copy is the one
    // thing that can take it off the list.
    sprite.GetTransform().SetLocalX(14);
    atlas->OnDevice() = std::make_unique<Texture::DeviceCopy>();
    EXPECT_TRUE(Frame().Expected().empty());
}

TEST_F(RenderSystemTest, ExpectsWhatShowsSoonUntilItShows) {
    const auto later = std::make_shared<Texture>(Image{});
    // The sprite goes on the child, not on the object handed to ShowSoon, to check that the whole
    // tree below it is looked through.
    Object& hidden = Make(R"({"active": false, "children": [{}]})");
    hidden.Children()[0]->Add<SpriteRenderer>(Sprite{.texture = later, .rect = {{0, 0}, {1, 1}}});
    // A disabled sprite far from the view, which nobody announces: its texture must stay out of
    // the list throughout.
    AddSprite({.texture = atlas, .rect = {{50, 0}, {51, 1}}}).SetEnabled(false);
    EXPECT_TRUE(Frame().Expected().empty());

    stage.Get<RenderSystem>().ShowSoon(hidden);
    EXPECT_THAT(Frame().Expected(), ElementsAre(later.get())) << "inactive, and below the object";
    // Now the texture is drawn in a batch. Being shown uses up the announcement, so hiding the
    // object again does not bring the expectation back.
    hidden.SetActive(true);
    ASSERT_EQ(Frame().Batches().size(), 1u);
    EXPECT_EQ(Frame().Batches()[0].texture, later.get());
    hidden.SetActive(false);
    EXPECT_TRUE(Frame().Expected().empty()) << "shown once";

    Object& gone = Make(R"({"active": false})");
    gone.Add<SpriteRenderer>(Sprite{.texture = later, .rect = {{0, 0}, {1, 1}}});
    stage.Get<RenderSystem>().ShowSoon(gone);
    EXPECT_EQ(Frame().Expected().size(), 1u);
    // Destroyed while still announced. The step lets the destruction take effect before the next
    // frame is gathered, which must then cope with the object being gone.
    gone.Destroy();
    stage.Step();
    EXPECT_TRUE(Frame().Expected().empty()) << "destroyed";
}

TEST_F(RenderSystemTest, PreparesOneRendererAFrameOfWhatShowsNothingYet) {
    // The announced tree holds three renderers: two steps on the object itself, one on its first
    // child and one on a child whose layer has no camera. Outside it, one active renderer is faded
    // to nothing and another is plainly visible.
    Object& hidden = Make(R"({"active": false, "children": [{}, {"layer": "Debug"}]})");
    auto& inside = hidden.Add<Preparing>();
    inside.left = 2;
    auto& below = hidden.Children()[0]->Add<Preparing>();
    auto& unseen = hidden.Children()[1]->Add<Preparing>();
    auto& faded = Make("{}").Add<Preparing>();
    faded.SetAlpha(0);
    auto& shown = Make("{}").Add<Preparing>();
    stage.Get<RenderSystem>().ShowSoon(hidden);

    std::vector<std::array<int, 5>> lefts;
    for (int i = 0; i < 5; ++i) {
        Frame();
        // The columns are: the announced object, its child, the child on the unseen layer, the
        // faded one and the visible one. Frame 1 goes to the faded one, frames 2 and 3 to the
        // object's two steps, frame 4 to the child, and frame 5 finds nothing to do. The visible
        // one keeps its step, for it is drawn and not prepared ahead.
        lefts.push_back({inside.left, below.left, unseen.left, faded.left, shown.left});
    }
    // What shows comes first; then what is to show, one step of work a frame; a layer that no camera sees
    // is left alone.
    EXPECT_THAT(lefts,
                ElementsAre(std::array{2, 1, 1, 0, 1}, std::array{1, 1, 1, 0, 1}, std::array{0, 1, 1, 0, 1},
                            std::array{0, 0, 1, 0, 1}, std::array{0, 0, 1, 0, 1}));
}

TEST_F(RenderSystemTest, ClipsNestAndFollowTheirMasks) {
    // The inner clip is placed by its mask, not by its own object. With the mask at x = 3 it spans
    // 1 to 5 by -1 to 1, and the outer clip cuts that down to 1 to 2.
    Object& root = Make(R"({"components": {"Clip": {"rect": [-2, -2, 2, 2]}}, "children": [
        {"name": "mask", "position": [3, 0]},
        {"components": {"Clip": {"rect": [-2, -1, 2, 1], "mask": "mask"}}, "children": [
            {"name": "fill", "components": {"RectRenderer": {"size": 30}}}]}]})");
    const Rect both{{1, -1}, {2, 1}};
    EXPECT_EQ(Frame().Batches()[0].visible, both);
    EXPECT_EQ(Clip::Over(*root.Find("fill")), both);
    // The fill is solid and larger than the view, yet it shows through the clip alone and so
    // cannot stand in for the clear.
    EXPECT_TRUE(Frame().Background());

    // The inner clip now spans 3 to 7 and no longer meets the outer one, which ends at 2, so
    // nothing is left to draw.
    root.Find("mask")->GetTransform().SetLocalX(5);
    EXPECT_THAT(Frame().Quads(), testing::IsEmpty());
}

TEST_F(RenderSystemTest, SlicedSpritesKeepTheirBordersWhileThereIsRoom) {
    // The sprite is 4 by 4 with a border of 0.5 at the top and 1 on the other sides. Stretching
    // must leave the borders as wide as they are and give the rest to the middle.
    auto& panel = AddSprite({.texture = atlas, .rect = {{-2, -2}, {2, 2}}, .slice = {1, 0.5f, 1, 1}});
    panel.SetSize(Vec2(10, 6));
    ASSERT_EQ(Frame().Quads().size(), 9u);
    // The fifth of nine quads is the middle. At 10 by 6 it runs from -5 + 1 = -4 to 5 - 1 = 4
    // across, and from -3 + 1 = -2 to 3 - 0.5 = 2.5 up. Its uv comes from the unstretched sprite:
    // 1 / 4 in from the left and 0.5 / 4 = 0.125 down from the top.
    const Quad middle = Frame().Quads()[4];
    EXPECT_THAT(middle[0].position, IsAt(-4, -2));
    EXPECT_THAT(middle[0].uv, IsAt(0.25, 0.75));
    EXPECT_THAT(middle[2].position, IsAt(4, 2.5));
    EXPECT_THAT(middle[2].uv, IsAt(0.75, 0.125));

    // One unit has no room for two side borders of 1, so they shrink to 0.5 each and meet at x =
    // 0. The middle column has no width and is left out, which leaves two columns of three. The
    // upright borders keep their size.
    panel.SetSize(Vec2(1, 6));
    ASSERT_EQ(Frame().Quads().size(), 6u);
    EXPECT_THAT(Frame().Quads()[0][2].position, IsAt(0, -2));
}

TEST_F(RenderSystemTest, ABlendedPieceOrAPanelsMiddleHidesWhatLiesUnderItWhereItReadsOnlySolidTexels) {
    const auto solid = std::make_shared<Texture>(Image{1, 1, {255, 255, 255, 255}});
    const auto ring = std::make_shared<const std::vector<SpritePiece>>(
        std::vector<SpritePiece>{{.rect = {{-3, -3}, {3, 3}}, .hides = {Rect{{-2, -2}, {2, 2}}}}});
    // Two apart, as round a solid post in the middle: the backdrop is cut round one, then what is left of it
    // round the other.
    const auto twoHiding = std::make_shared<const std::vector<SpritePiece>>(std::vector<SpritePiece>{
        {.rect = {{-3, -3}, {3, 3}},
         .hides = {Rect{{-2.5f, -2.5f}, {-0.5f, 2.5f}}, Rect{{0.5f, -2.5f}, {2.5f, 2.5f}}}}});
    // What a picture hides across its pieces: none of them is cut for it.
    const auto halves = std::make_shared<const std::vector<SpritePiece>>(
        std::vector<SpritePiece>{{.rect = {{-3, -3}, {0, 3}}}, {.rect = {{0, -3}, {3, 3}}}});
    const auto inside = std::make_shared<const std::vector<Rect>>(std::vector{Rect{{-2, -2}, {2, 2}}});
    // A sprite laid over the backdrop, how it is drawn, and what must be left of the backdrop.
    // Cutting one hole leaves four quads round it; one quad with the full area means that nothing
    // was cut.
    struct Case {
        const char* name;
        Sprite sprite;
        Vec2 size;
        float rotation, alpha;
        /// What is drawn of the backdrop, in quads and in area.
        size_t backdropQuads;
        float backdropArea;
    };
    // The area of the backdrop, 96 square units. It lies wholly within the view, so the view's
    // edge takes nothing from it.
    constexpr float Backdrop = 12 * 8;
    // The areas taken off follow the size drawn: the picture stretched from 6 to 12 wide hides 8
    // by 4 = 32 instead of 16, and the 8 by 6 panel hides what its borders of 1 leave, 6 by 4 =
    // 24. The two holes of 2 by 5 share their top and bottom, so five quads are enough: below,
    // above, left, between and right.
    const Case cases[] = {
        {"a piece",
         {.texture = solid, .rect = {{-3, -3}, {3, 3}}, .pieces = ring},
         {6, 6},
         0,
         1,
         4,
         Backdrop - 16},
        {"a piece with two hiding rectangles",
         {.texture = solid, .rect = {{-3, -3}, {3, 3}}, .pieces = twoHiding},
         {6, 6},
         0,
         1,
         5,
         Backdrop - 20},
        {"a picture across its pieces",
         {.texture = solid, .rect = {{-3, -3}, {3, 3}}, .pieces = halves, .hides = inside},
         {6, 6},
         0,
         1,
         4,
         Backdrop - 16},
        {"a picture stretched, in one piece",
         {.texture = solid, .rect = {{-3, -3}, {3, 3}}, .hides = inside},
         {12, 6},
         0,
         1,
         4,
         Backdrop - 32},
        {"a picture turned",
         {.texture = solid, .rect = {{-3, -3}, {3, 3}}, .pieces = halves, .hides = inside},
         {6, 6},
         10,
         1,
         1,
         Backdrop},
        {"a picture faded",
         {.texture = solid, .rect = {{-3, -3}, {3, 3}}, .hides = inside},
         {6, 6},
         0,
         0.9f,
         1,
         Backdrop},
        {"a piece turned",
         {.texture = solid, .rect = {{-3, -3}, {3, 3}}, .pieces = twoHiding},
         {6, 6},
         10,
         1,
         1,
         Backdrop},
        {"a piece faded",
         {.texture = solid, .rect = {{-3, -3}, {3, 3}}, .pieces = ring},
         {6, 6},
         0,
         0.9f,
         1,
         Backdrop},
        {"a panel",
         {.texture = solid, .rect = {{-2, -2}, {2, 2}}, .slice = {1, 1, 1, 1}, .solidMiddle = true},
         {8, 6},
         0,
         1,
         4,
         Backdrop - 24},
        {"a panel whose middle is not solid",
         {.texture = solid, .rect = {{-2, -2}, {2, 2}}, .slice = {1, 1, 1, 1}},
         {8, 6},
         0,
         1,
         1,
         Backdrop},
    };
    for (const Case& drawn : cases) {
        SCOPED_TRACE(drawn.name);
        Object& backdrop = Make(R"({"z": 1, "components": {"RectRenderer": {"size": [12, 8]}}})");
        auto& sprite = AddSprite(drawn.sprite);
        sprite.SetSize(drawn.size);
        sprite.SetAlpha(drawn.alpha);
        sprite.GetTransform().SetLocalRotation(drawn.rotation);
        // The sprite's own quads are not cut: one for each piece, nine for a panel, otherwise one.
        const size_t spriteQuads = drawn.sprite.pieces               ? drawn.sprite.pieces->size()
                                   : drawn.sprite.slice != Borders{} ? 9
                                                                     : 1;
        ASSERT_EQ(Frame().Quads().size(), drawn.backdropQuads + spriteQuads);
        // What is left of the backdrop meets what is hidden exactly.
        float left = 0;
        // The backdrop lies further back, so its quads come first in the list. Count and area
        // together show that the cuts neither overlap nor leave gaps.
        for (size_t i = 0; i < drawn.backdropQuads; ++i) {
            const Quad& piece = Frame().Quads()[i];
            left += std::abs((piece[2].position.x - piece[0].position.x) *
                             (piece[2].position.y - piece[0].position.y));
        }
        EXPECT_NEAR(left, drawn.backdropArea, 0.001f);
        // Both are switched off so that the next case starts with an empty view.
        backdrop.SetActive(false);
        sprite.GetObject().SetActive(false);
    }
}

TEST_F(RenderSystemTest, AQuadJoinsAnEarlierBatchOnlyOverWhatItDoesNotCover) {
    const auto other = std::make_shared<Texture>(Image{});
    AddSprite({.texture = atlas, .rect = {{0, 0}, {1, 1}}});
    AddSprite({.texture = other, .rect = {{2, 0}, {3, 1}}});
    auto& last = AddSprite({.texture = atlas, .rect = {{4, 0}, {5, 1}}});
    ASSERT_EQ(Frame().Batches().size(), 2u);
    // The third sprite touches nothing of the second, so it can be drawn with the first, ahead of
    // its turn, and saves a batch.
    EXPECT_THAT(DrawnXs(), ElementsAre(0.5f, 4.5f, 2.5f));

    // Its rect starts at 4, so it now spans 2.5 to 3.5 and overlaps the second sprite at 2 to 3.
    // Drawing it earlier would put it underneath, so it needs a third batch.
    last.GetTransform().SetLocalX(-1.5f); // now over the other texture's sprite
    ASSERT_EQ(Frame().Batches().size(), 3u);
    EXPECT_THAT(DrawnXs(), ElementsAre(0.5f, 2.5f, 3));
}

TEST(DrawListTest, ASmallSolidQuadJoinsABlendedBatchRatherThanTakeOneOfItsOwnAndStillHides) {
    // In a view of 100 by 100: a veil, what lies under the solid quad, another texture's quad beside, and
    // the solid quad over the second, of some 3% of the view or, made taller, 6%.
    const auto other = std::make_shared<Texture>(Image{});
    const PackedColor veil(Color{1, 1, 1, 0.5f}), solid(Color{1, 1, 1, 1});
    struct Case {
        const char* name;
        float top;
        float left;
        size_t batches;
        bool blended;
    };
    for (const Case& drawn : {Case{"small", 15, 50, 2, true}, Case{"large", 30, 50, 3, false},
                              Case{"over the other texture", 15, 25, 3, false}}) {
        SCOPED_TRACE(drawn.name);
        DrawList list;
        list.Reset({0, 0, 0});
        list.SetView({{0, 0}, {100, 100}});
        // The transform is the identity, so the rects are in the view's own units.
        const auto add = [&](Rect rect, PackedColor color, Texture* texture = nullptr) {
            list.Add(rect, {{0, 0}, {1, 1}}, Affine{}, color, {texture});
        };
        add({{0, 0}, {10, 10}}, veil);
        // Lies wholly under the solid quad in every case, 5 units in from its left and 10 high
        // against at least 15.
        add({{drawn.left + 5, 0}, {drawn.left + 15, 10}}, veil);
        add({{20, 0}, {30, 10}}, veil, other.get());
        add({{drawn.left, 0}, {drawn.left + 20, drawn.top}}, solid);
        ASSERT_EQ(list.Batches().size(), drawn.batches);
        EXPECT_EQ(list.Batches()[0].blended, true);
        // Small and clear of the other texture, the solid quad goes into the first batch, and the
        // last is the other texture's blended one. Otherwise it ends the list in an unblended
        // batch of its own: at 30 high it takes 20 * 30 = 600 of 10000, and from x = 25 it
        // overlaps the other quad at 20 to 30.
        EXPECT_EQ(list.Batches().back().blended, drawn.blended);
        // What the solid quad hides is left out wherever it is drawn.
        EXPECT_EQ(list.Quads().size(), 3u);
    }
}

TEST_F(RenderSystemTest, OnlyAnEffectAtWorkBreaksABatch) {
    const Sprite sprite{.texture = atlas, .rect = {{0, 0}, {1, 1}}};
    // Neither additive drawing nor the special shader with its effects at rest parts the two
    // sprites.
    AddSprite(sprite).SetAdditive(true);
    auto& special = AddSprite(sprite);
    special.GetMaterial().SetShader(Shader::SpriteUniversal);
    special.SetFlipX(true);
    EXPECT_EQ(Frame().Batches().size(), 1u);
    EXPECT_EQ(special.Bounds(), (Rect{{-1, 0}, {0, 1}}));

    special.GetMaterial().SetFloat("_OutlineThickness", 1);
    ASSERT_EQ(Frame().Batches().size(), 2u);
    // The outline needs room, so the quad grows by 0.24 on each side beyond the flipped sprite's
    // corner at (-1, 1).
    EXPECT_THAT(Frame().Quads()[1][2].position, IsAt(-1.24, 1.24));

    // The renderer's own property overrides the material's 1. With the effect off again, the
    // sprite goes back into the shared batch.
    special.Properties().SetFloat("_OutlineThickness", 0);
    EXPECT_EQ(Frame().Batches().size(), 1u);
}

TEST_F(RenderSystemTest, WhatItKeepsListedFollowsEveryChangeToTheTree) {
    // Each step changes the tree one way at random, then the frame is held to one gathered afresh.
    Random random(7);
    // Not in the list of objects, so no random change can destroy it: there is always a parent to
    // grow under.
    Object& top = Make("{}");
    std::vector<Handle<Object>> objects;
    const auto addRenderer = [&](Object& object) {
        auto& rect = object.Add<RectRenderer>();
        rect.SetColor({random.Value(), random.Value(), random.Value(), 1});
        rect.SetSortingOrder(random.Range(0, 2));
    };
    const auto grow = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // The first few go straight under the top object; after that, any listed object may
            // become the parent, which gives trees of varying depth.
            Object& parent = objects.size() < 3 ? top : *random.Pick(objects);
            Object& object = parent.CreateChild("o");
            object.GetTransform().SetLocalPosition({random.Range(-3.0f, 3.0f), random.Range(-2.0f, 2.0f), 0});
            addRenderer(object);
            objects.emplace_back(&object);
        }
    };
    grow(12);
    const auto any = [&]() -> Object& { return *random.Pick(objects); };
    const auto anyRenderer = [&]() -> Renderer* { return any().Get<Renderer>(); };
    const std::vector<std::function<void()>> changes = {
        [&] { any().SetActive(random.Range(0, 3) > 0); },
        [&] {
            // Null when an earlier change removed the object's renderer.
            if (Renderer* renderer = anyRenderer())
                renderer->SetEnabled(!renderer->IsEnabled());
        },
        [&] {
            Object& object = any();
            // An object put below one of its own descendants would close a loop in the tree, so
            // then it goes to the top object instead.
            if (Object& parent = any(); !parent.IsInside(object))
                object.SetParent(&parent);
            else
                object.SetParent(&top);
        },
        [&] { any().Destroy(); },
        [&] { any().CreateChild("new").GetTransform().SetLocalX(random.Range(-5.0f, 5.0f)); },
        [&] { addRenderer(any()); },
        [&] {
            if (Renderer* renderer = anyRenderer())
                renderer->DestroyComponent();
        },
        [&] { any().SetTreeLayer(random.Range(0, 4) ? Layer::World : Layer::Debug); },
        [&] {
            any().GetTransform().SetLocalPosition({random.Range(-5.0f, 5.0f), 0, random.Range(-1.0f, 1.0f)});
        },
        [&] {
            if (random.Range(0, 2))
                any().Add<CanvasGroup>().SetAlpha(random.Range(0.2f, 1.0f));
            else
                any().Add<Clip>().SetLocalRect({{-2, -2}, {random.Range(-1.0f, 3.0f), 2}});
        },
        [&] {
            if (auto* group = any().Get<CanvasGroup>())
                group->SetAlpha(random.Range(0.0f, 1.0f));
        },
        [&] {
            if (auto* clip = any().Get<Clip>())
                clip->SetEnabled(!clip->IsEnabled());
        },
    };
    // Copies a list into plain values that can be compared. No change turns an object, so two
    // opposite corners settle each rectangle, and the random colours tell apart those that lie
    // alike.
    const auto drawn = [](const DrawList& list) {
        std::vector<std::tuple<float, float, float, float, int, int, int, int>> quads;
        for (const Quad& quad : list.Quads())
            quads.emplace_back(quad[0].position.x, quad[0].position.y, quad[2].position.x, quad[2].position.y,
                               quad[0].color.r, quad[0].color.g, quad[0].color.b, quad[0].color.a);
        std::vector<std::pair<Rect, size_t>> batches;
        for (const DrawList::Batch& batch : list.Batches())
            batches.emplace_back(batch.visible, batch.quadCount);
        return std::pair(quads, batches);
    };
    for (int step = 0; step < 400; ++step) {
        // A few changes between frames, as in a frame of the game.
        for (int i = random.Range(1, 4); i > 0; --i)
            random.Pick(changes)();
        stage.Step();
        // Handles of objects that went in this step, alone or with a parent, are empty now and
        // must go before anything is picked again. Growing back to six keeps the picks from
        // running dry.
        std::erase_if(objects, [](const Handle<Object>& object) { return !object; });
        grow(std::max(0, 6 - static_cast<int>(objects.size())));
        const auto kept = drawn(Frame());
        // A render system made on the spot has nothing kept from earlier frames, so its frame is
        // the measure for the one that has followed the changes.
        ASSERT_EQ(kept, drawn(RenderSystem(world, cameras).BuildFrame())) << "step " << step;
    }
}

} // namespace
} // namespace wisp
