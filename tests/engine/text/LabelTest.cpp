/*
 * Checks labels from their JSON fields to the quads they put in a draw list. Make() writes a
 * one-label description to a temporary folder and has the world instantiate it, and Draw()
 * collects the quads in drawing order. The tests look at colours, glyph resolution, preparing in
 * small steps, change notifications and how late a font is needed.
 */
#include "engine/text/Label.h"

#include "engine/base/Resources.h"
#include "engine/core/Core.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Screen.h"
#include "engine/pictures/PictureLibrary.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace wisp {
namespace {

class LabelTest : public testing::Test, public Owner {
protected:
    LabelTest() {
        _world.AppServices().BindInstance(_fonts);
        _world.AppServices().BindInstance(_pictures);
        _world.AppServices().BindInstance(_screen);
    }

    Label& Make(std::string_view fields) {
        // A new name for each label, so that a second label does not get the description of the
        // first.
        const std::string name = fmt::format("Label{}", ++_made);
        _folder.Write(name + ".json", fmt::format(R"({{"components": {{"Label": {{ {} }} }} }})", fields));
        return _world.AppServices().Instantiate(name).Require<Label>();
    }

    std::vector<Quad> Draw(Label& label) {
        DrawList list;
        list.SetView(Rect::Around({}, Vec2(ViewHeight)));
        label.Draw(list);
        return {list.Quads().begin(), list.Quads().end()};
    }

    TempFolder _folder;
    Resources _resources{{_folder.Path()}};
    FontLibrary _fonts;
    PictureLibrary _pictures{_resources};
    Screen _screen;
    // Declared after the services bound to it, so it is destroyed before them.
    World _world{_resources, 0};
    int _made = 0;
};

TEST_F(LabelTest, DrawsOutlinesBehindTheVisibleLettersInTheirColours) {
    Label& label = Make(R"("text": "a <color=#ff0000>b</color>c", "color": "#00ff00", "alpha": 0.2,
                           "outline": 6, "outlineColor": "#0000ff", "visibleCharacters": 3)");
    // An alpha of 0.2 turns 255 into 51, and the colours are premultiplied. The three visible
    // characters are "a", the space and "b". The space yields no quad, so there are two blue
    // outlines, then a green and a red letter.
    std::vector<std::array<int, 4>> colors;
    for (const Quad& quad : Draw(label))
        colors.push_back({quad[0].color.r, quad[0].color.g, quad[0].color.b, quad[0].color.a});
    EXPECT_EQ(colors, (decltype(colors){{0, 0, 51, 51}, {0, 0, 51, 51}, {0, 51, 0, 51}, {51, 0, 0, 51}}));
    EXPECT_EQ(label.ShownText(), "a bc");
}

TEST_F(LabelTest, GlyphsFollowTheSizeOnScreen) {
    Label& label = Make(R"("text": "H", "fontSize": 100)");
    // The height of the glyph in texture coordinates, which grows with the resolution it was
    // rasterised at.
    const auto texelHeight = [&] {
        const Quad quad = Draw(label).at(0);
        return quad[0].uv.y - quad[2].uv.y;
    };
    const float small = texelHeight();
    _screen.Resize(2048, 1536);
    EXPECT_NEAR(texelHeight() / small, 2, 0.15);
    // The doubled scale comes on top of the larger screen, hence 4 times the first height.
    label.GetTransform().SetLocalScale(2);
    EXPECT_NEAR(texelHeight() / small, 4, 0.3);
}

TEST_F(LabelTest, PreparedAheadAFewGlyphsAtATimeItDrawsAsItWouldHave) {
    DrawList list;
    list.SetView(Rect::Around({}, Vec2(ViewHeight)));
    const auto stepsToPrepare = [&](Label& label) {
        int steps = 0;
        // Prepare() returns true while there is more to do, so the final call, which returns
        // false, is not counted.
        while (label.Prepare(list))
            ++steps;
        return steps;
    };
    EXPECT_EQ(stepsToPrepare(Make(R"("text": "defgh")")), 1 + 3 + 1)
        << "laid out, five glyphs two at a time, then taken";

    const std::string fields = R"("text": "abcab", "outline": 6)";
    // Has to be drawn before the second label is prepared. It leaves the glyphs fetched, so that
    // preparing needs no steps for them.
    const std::vector<Quad> drawn = Draw(Make(fields));
    Label& label = Make(fields);
    EXPECT_EQ(stepsToPrepare(label), 1 + 1) << "the glyphs, outlines too, that drawing fetched";
    const std::vector<Quad> prepared = Draw(label);
    ASSERT_EQ(prepared.size(), drawn.size());
    for (size_t i = 0; i < prepared.size(); ++i)
        for (size_t corner = 0; corner < 4; ++corner) {
            EXPECT_EQ(prepared[i][corner].position, drawn[i][corner].position);
            EXPECT_EQ(prepared[i][corner].uv, drawn[i][corner].uv);
        }
}

TEST_F(LabelTest, AListenerCanMeasureAndBendEachNewText) {
    Label& label = Make(R"("text": "a")");
    const float flatY = Draw(label).at(0)[0].position.y;
    std::vector<size_t> lengths;
    label.OnTextChanged.Subscribe(this, [&] {
        lengths.push_back(label.Characters().size());
        auto vertices = label.CharacterVertices(0);
        // Bends the first character alone, so the second shows where an untouched one lies.
        for (Vec2& vertex : vertices)
            vertex.y += 1;
        label.SetCharacterVertices(0, vertices);
    });
    label.SetText("aa");
    // Neither the same text again nor a new alpha counts as a new text, so two lengths are
    // recorded, not four.
    label.SetText("aa");
    label.SetAlpha(0.5f);
    label.SetText("<b></b>aaa");

    EXPECT_EQ(lengths, (std::vector<size_t>{2, 3}));
    const auto quads = Draw(label);
    // Raised by 1 and not by 2 after two notifications, because every new text starts from flat
    // vertices.
    EXPECT_NEAR(quads.at(0)[0].position.y, flatY + 1, 1e-5);
    EXPECT_NEAR(quads.at(1)[0].position.y, flatY, 1e-5);
}

TEST_F(LabelTest, NeedsNoFontUntilItIsMeasuredOrDrawn) {
    // The temporary folder holds no fonts, so anything that needs one from here on throws.
    _fonts = FontLibrary({_folder.Path()});
    Label& label = Make(R"("text": "a")");
    label.SetText("<i>b</i>");
    _world.Step();
    EXPECT_EQ(label.ShownText(), "b");
    EXPECT_ANY_THROW(label.RenderedSize());
}

} // namespace
} // namespace wisp
