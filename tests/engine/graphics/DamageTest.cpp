#include "engine/graphics/Damage.h"

#include <gmock/gmock.h>

#include <vector>

namespace wisp {
namespace {

constexpr int Width = 640, Height = 480;
const PixelBox Screen{0, 0, Width, Height};

/// A quad of one colour standing in a box of the screen, where one unit is one pixel.
struct Shown {
    PixelBox box;
    uint64_t paint = 1;
    uint8_t red = 255;
};

Quad QuadOf(const Shown& shown) {
    const auto [left, bottom, right, top] = shown.box;
    const auto corner = [&](int x, int y) {
        return Vertex{{x, y}, {0, 0}, PackedColor(Color{shown.red / 255.0f, 0, 0})};
    };
    return {corner(left, bottom), corner(right, bottom), corner(right, top), corner(left, top)};
}

/// Every pixel of the box lies in one of the boxes.
bool Covers(std::span<const PixelBox> boxes, const PixelBox& box) {
    for (int y = box.bottom; y < box.top; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (std::ranges::none_of(boxes, [&](const PixelBox& b) {
                    return b.Overlaps({x, y, x + 1, y + 1});
                }))
                return false;
    return true;
}

/// A frame of the main menu, a character to a cell, the top row first; the rows below these stay as they
/// were.
constexpr std::string_view MenuCells[] = {
    "................##........##############..............######....................",
    ".............#######.....################...........##########..................",
    "...........#########.....################...........##########..................",
    "##.........###########...################.....##....##########..................",
    "##.........###########...#################...####...##########..................",
    "###........###########...##################..####...##########..................",
    "###........###########...###..###...#######...###########.............######....",
    "###........###########...###..###...#######.....#########.........##########....",
    "###........##########............###..##........#########.......###############.",
    "###.........##########...........###............#########....#..###############.",
    ".......############.##...........###............#########....#..################",
    "......#############.............................#########.......################",
    "......#########.................................#########.......################",
    "......#########..............................##.#########..###..################",
    "......#########..............................##.########..##########............",
    "......#########.....###........................#####################............",
    "....................###........................#####...#############............",
    "....................###........................#####...#############............",
    "...............................................#####......#########.............",
    ".........................................................##########.............",
    ".........................................................##########.............",
    ".........................................................##########.............",
    ".......................####..............................##########.............",
    "......................######........########..............########..............",
    ".....................#########.....##########...................................",
    ".....................#########....############..................................",
    ".....................#########....############..................................",
    ".....................#########....############..................................",
    ".....................##########...############..................................",
    ".....................##########...############..................................",
    ".....................##########...############..................................",
    "..................############....############..................................",
    "..................###########.....############..................................",
    "..................###########.....############..................................",
    "..................##########......############..................................",
    "..................##########.......##########...................................",
    "......................######........########....................................",
};

long AreaOf(std::span<const PixelBox> boxes) {
    long area = 0;
    for (const PixelBox& box : boxes)
        area += box.Area();
    return area;
}

class DamageTest : public testing::Test {
protected:
    std::vector<PixelBox> Frame(const std::vector<Shown>& quads, uint64_t background = 0, int width = Width,
                                int height = Height) {
        damage.Begin(width, height, background);
        for (const Shown& shown : quads)
            damage.Add(QuadOf(shown), shown.paint, shown.box);
        const auto boxes = damage.Finish();
        return {boxes.begin(), boxes.end()};
    }

    Damage damage;
    const Shown sky{Screen, 7, 100};
    const Shown house{{40, 40, 200, 200}};
    const Shown tree{{400, 300, 460, 420}};
};

TEST_F(DamageTest, AFirstFrameIsWholeAndAnUnchangedOneIsNothing) {
    EXPECT_THAT(Frame({sky, house, tree}), testing::ElementsAre(Screen));
    EXPECT_THAT(Frame({sky, house, tree}), testing::IsEmpty());
    EXPECT_THAT(Frame({sky, house, tree}), testing::IsEmpty());
}

TEST_F(DamageTest, AChangedQuadDamagesWhereItWasAndWhereItIsAndNoMore) {
    Shown moved = tree;
    moved.box = {420, 300, 480, 420};
    Shown recoloured = house;
    recoloured.red = 10;
    Shown repainted = house;
    repainted.paint = 2;
    Shown bird{{300, 100, 310, 110}};
    struct Case {
        const char* what;
        std::vector<Shown> after;
        std::vector<PixelBox> changed;
    };
    const Case cases[] = {
        {"moved", {sky, house, moved}, {tree.box, moved.box}},
        {"recoloured", {sky, recoloured, tree}, {house.box}},
        {"another texture, effect or clip", {sky, repainted, tree}, {house.box}},
        {"gone", {sky, house}, {tree.box}},
        {"new", {sky, house, bird, tree}, {bird.box}},
    };
    for (const Case& c : cases) {
        damage.Forget();
        Frame({sky, house, tree});
        const auto boxes = Frame(c.after);
        for (const PixelBox& box : c.changed)
            EXPECT_TRUE(Covers(boxes, box)) << c.what;
        long changedArea = 0;
        for (const PixelBox& box : c.changed)
            changedArea += box.Area();
        EXPECT_LT(AreaOf(boxes), changedArea + 4 * (Width + Height) * Damage::Cell) << c.what;
        EXPECT_FALSE(std::ranges::any_of(boxes, [&](const PixelBox& box) {
            return box.Overlaps({c.changed[0].right + 2 * Damage::Cell, 0, Width, 20});
        })) << c.what;
        EXPECT_THAT(Frame(c.after), testing::IsEmpty()) << c.what;
    }
}

TEST_F(DamageTest, TwoQuadsThatChangePlacesDamageWhereTheyOverlap) {
    const Shown left{{100, 100, 200, 200}, 1, 10}, right{{150, 150, 250, 250}, 1, 20};
    Frame({sky, left, right});
    const auto boxes = Frame({sky, right, left});
    EXPECT_TRUE(Covers(boxes, {150, 150, 200, 200}));
}

TEST_F(DamageTest, BoxesFollowTheShapeOfWhatChangedRatherThanTheBoxRoundIt) {
    // A page that slides, and a cloud that drifts at its top corner, by the screen's edge: the box round them
    // both is most of the screen, what changed well under half of it.
    const Shown page{{100, 0, 300, 360}}, cloud{{300, 360, 600, 480}};
    Shown slid = page, drifted = cloud;
    slid.box = {108, 0, 308, 360};
    drifted.box = {303, 362, 603, 480};
    Frame({sky, page, cloud, tree});
    const auto boxes = Frame({sky, slid, drifted, tree});
    for (const PixelBox& changed : {page.box, slid.box, cloud.box, drifted.box})
        EXPECT_TRUE(Covers(boxes, changed));
    EXPECT_LT(AreaOf(boxes), Screen.Area() * 45 / 100);
    EXPECT_FALSE(Covers(boxes, tree.box));
}

TEST_F(DamageTest, ChangesCloseTogetherShareABoxAndThoseFarApartDoNot) {
    // Each box is another pass over what meets it: two that would waste little together are one.
    const Shown bird{{100, 100, 140, 130}, 1, 10}, near{{180, 100, 220, 130}, 1, 10},
        far{{500, 400, 540, 430}, 1, 10};
    Frame({sky, bird, near, far});
    Shown flapped = bird, flappedNear = near, flappedFar = far;
    for (Shown* shown : {&flapped, &flappedNear, &flappedFar})
        shown->red = 200;
    const auto boxes = Frame({sky, flapped, flappedNear, flappedFar});
    ASSERT_EQ(boxes.size(), 2u);
    for (const Shown& shown : {bird, near, far})
        EXPECT_TRUE(Covers(boxes, shown.box));
}

TEST_F(DamageTest, TwoBoxesAreNotJoinedIntoOneThatReachesIntoAThird) {
    // Two patches one above the other would waste little together, but the box round them both would cross
    // a long band between them, and that band's box would then be joined to it whatever it wasted.
    const Shown lower{{0, 0, 64, 64}}, band{{32, 64, 640, 128}}, upper{{0, 128, 64, 192}};
    Frame({sky, lower, band, upper});
    std::vector<Shown> after{sky};
    for (Shown shown : {lower, band, upper}) {
        shown.red = 10;
        after.push_back(shown);
    }
    const auto boxes = Frame(after);
    EXPECT_EQ(AreaOf(boxes), lower.box.Area() + band.box.Area() + upper.box.Area());
    for (const Shown& shown : {lower, band, upper})
        EXPECT_TRUE(Covers(boxes, shown.box));
}

TEST_F(DamageTest, ANewSizeBackgroundOrForgettingMakesAWholeFrame) {
    Frame({house});
    EXPECT_THAT(Frame({house}, 0, Width / 2), testing::ElementsAre(PixelBox{0, 0, Width / 2, Height}));
    EXPECT_THAT(Frame({house}, 0, Width / 2), testing::IsEmpty());
    EXPECT_THAT(Frame({house}, 5, Width / 2), testing::ElementsAre(PixelBox{0, 0, Width / 2, Height}));
    damage.Forget();
    EXPECT_THAT(Frame({house}, 5, Width / 2), testing::ElementsAre(PixelBox{0, 0, Width / 2, Height}));
}

TEST_F(DamageTest, ScatteredChangesComeInAFewBoxesAndMostOfTheScreenInOne) {
    std::vector<Shown> before{sky}, after{sky};
    // Two flocks of birds, in corners of the screen far apart.
    for (int i = 0; i < 40; ++i) {
        const int corner = i % 2 == 0 ? 0 : 440;
        const int x = corner + (i * 37) % 180, y = corner / 2 + (i * 23) % 200;
        before.push_back({{x, y, x + 8, y + 8}});
        after.push_back({{x + 3, y + 2, x + 11, y + 10}});
    }
    // A few boxes, holding under half the screen, and every bird where it was and where it is.
    const auto fewBoxesRound = [&] {
        Frame(before);
        const auto boxes = Frame(after);
        EXPECT_LE(boxes.size(), Damage::MostBoxes);
        EXPECT_LT(AreaOf(boxes), Screen.Area() / 2);
        for (size_t i = 1; i < after.size(); ++i)
            EXPECT_TRUE(Covers(boxes, before[i].box) && Covers(boxes, after[i].box)) << i;
        return boxes;
    };
    const auto boxes = fewBoxesRound();
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].Overlaps(boxes[j]));

    // Far more of them, spread over the screen in rows, each in a box of its own at first.
    before.assign(1, sky);
    after.assign(1, sky);
    for (int x = 20; x + 16 < Width; x += 64)
        for (int y = 20; y + 16 < Height; y += 64) {
            before.push_back({{x, y, x + 8, y + 8}});
            after.push_back({{x + 3, y + 2, x + 11, y + 10}});
        }
    fewBoxesRound();

    // The cells that a main menu's sun, clouds, windmill, hero, button and sparkles change in a frame, some
    // 28% of a 1280x720 screen: in six boxes they made one of 82%, drawn whole.
    const PixelBox wide{0, 0, 1280, 720};
    before.assign(1, {wide});
    after.assign(1, {wide});
    for (size_t row = 0; row < std::size(MenuCells); ++row)
        for (size_t column = 0; column < MenuCells[row].size(); ++column)
            if (MenuCells[row][column] == '#') {
                const int x = static_cast<int>(column) * Damage::Cell;
                const int y = wide.top - static_cast<int>(row + 1) * Damage::Cell;
                before.push_back({{x, y, x + Damage::Cell, y + Damage::Cell}});
                after.push_back({{x, y, x + Damage::Cell, y + Damage::Cell}, 2});
            }
    Frame(before, 0, wide.right, wide.top);
    const auto menuBoxes = Frame(after, 0, wide.right, wide.top);
    EXPECT_LE(menuBoxes.size(), Damage::MostBoxes);
    EXPECT_LT(3 * AreaOf(menuBoxes), 2 * wide.Area());
    for (size_t i = 1; i < after.size(); ++i)
        EXPECT_TRUE(Covers(menuBoxes, after[i].box)) << i;

    // A change of size alone makes a frame whole, so a frame of this size comes first.
    Frame({sky, house});
    Shown dimmed = sky;
    dimmed.red = 50;
    EXPECT_THAT(Frame({dimmed, house}), testing::ElementsAre(Screen));
}

TEST(SolidCoverTest, LeavesBareEveryPixelThatNothingFillsInBoxesThatDoNotOverlap) {
    // A screen whose sides are not a whole number of cells, and boxes that fill cells whole or in part.
    constexpr int Wide = 100, High = 70;
    struct Case {
        std::vector<PixelBox> filled;
        PixelBox asked;
        long mostBare;
    };
    const Case cases[] = {
        {{}, {0, 0, Wide, High}, Wide * High},
        {{{0, 0, Wide, High}}, {0, 0, Wide, High}, 0},
        // Only the cells that a box fills whole are left out, the last ones at the screen's edges too.
        {{{5, 3, 90, 60}}, {0, 0, Wide, High}, Wide * High - 64 * 32},
        // Cells that two boxes fill only together stay bare.
        {{{0, 0, Wide, 40}, {0, 40, 50, High}}, {0, 0, Wide, High}, Wide * 16 + 52 * 22},
        {{{0, 0, 40, High}, {40, 0, Wide, High}}, {0, 0, Wide, High}, 16 * High},
        {{{10, 10, 60, 50}, {30, 0, 80, 20}}, {20, 5, 70, 65}, 50 * 60},
        {{{16, 16, 48, 48}}, {20, 20, 40, 40}, 0},
    };
    for (const Case& test : cases) {
        SolidCover cover;
        cover.Begin(Wide, High);
        for (const PixelBox& box : test.filled)
            cover.Add(box);
        std::vector<PixelBox> bare;
        cover.Uncovered(test.asked, bare);
        const auto filled = [&](int x, int y) {
            return std::ranges::any_of(test.filled, [&](const PixelBox& box) {
                return box.Overlaps({x, y, x + 1, y + 1});
            });
        };
        for (int y = test.asked.bottom; y < test.asked.top; ++y)
            for (int x = test.asked.left; x < test.asked.right; ++x) {
                const auto holding = std::ranges::count_if(bare, [&](const PixelBox& box) {
                    return box.Overlaps({x, y, x + 1, y + 1});
                });
                ASSERT_LE(holding, 1) << x << ", " << y;
                ASSERT_TRUE(holding == 1 || filled(x, y)) << x << ", " << y;
            }
        for (const PixelBox& box : bare)
            EXPECT_EQ(box.Within(test.asked), box);
        EXPECT_LE(AreaOf(bare), test.mostBare);
    }
}

} // namespace
} // namespace wisp
