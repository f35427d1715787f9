/*
 * Checks the way from marked-up text to placed characters: ParseRichText() splits off the tags,
 * Shape() picks fonts and glyphs, and LayOut() breaks and aligns the lines. Lay() runs all three,
 * and Lines() turns the result back into strings as they would be seen. Further tests cover the
 * UTF-8 conversion, the glyph atlas and a missing font.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/ContentError.h"
#include "engine/pictures/PictureLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace wisp {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
protected:
    TextLayout Lay(std::string_view text, const TextFormat& format = {}, bool rightToLeft = false) {
        const SpriteFinder findSprite = [](std::string_view name) {
            // Knows a single sprite, twice as wide as it is high. For other names the empty sprite
            // makes the tag show as plain text.
            return name == "star" ? SpriteFromImage({20, 10}) : Sprite{};
        };
        return LayOut(Shape(ParseRichText(text, {}, findSprite), _fonts, FontName::Comfortaa, rightToLeft),
                      format);
    }

    /// Each line's characters as they lie from left to right.
    static std::vector<std::string> Lines(TextLayout layout) {
        // Characters are stored in the order of the text, which differs from the visible one in
        // right-to-left scripts. The layout was taken by value, so sorting leaves the caller's
        // untouched.
        std::ranges::stable_sort(layout.characters, {}, [](const TextCharacter& c) { return c.cell.min.x; });
        std::vector<std::string> lines(static_cast<size_t>(layout.lineCount));
        for (const TextCharacter& character : layout.characters)
            if (character.cell.Width() > 0)
                lines[static_cast<size_t>(character.line)] += EncodeUtf8({&character.code, 1});
        return lines;
    }

    FontLibrary _fonts;
};

TEST(Utf8, RoundTripsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(DecodeUtf8("aßक😀"), U"aßक😀");
    EXPECT_EQ(EncodeUtf8(U"aßक😀"), "aßक😀");
    // In turn a lone continuation byte, an overlong zero, a surrogate and a sequence cut short.
    // Each gives one replacement character, however many bytes it had.
    EXPECT_EQ(DecodeUtf8("\x80|\xC0\x80|\xED\xA0\x80|\xE0\xA4"), U"\uFFFD|\uFFFD|\uFFFD|\uFFFD");
}

TEST_F(TextLayoutTest, TagsStyleTheirTextAndNeedNotNest) {
    const auto text = Lay("<b><color=#FF000080>a</b><size=200%>b</color><voffset=10><size=30>c</size></size>"
                          "<alpha=#00><i>d</voffset><sprite name=\"star\">")
                          .characters;
    ASSERT_EQ(text.size(), 5u);
    EXPECT_TRUE(text[0].style.bold && !text[1].style.bold);
    EXPECT_EQ(text[1].style.color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_FALSE(text[2].style.color);
    // Size 30 makes an em of 0.3. Each closing tag undoes one size, so "c" has 30 inside the 200%,
    // and "d" is back at the default em of 0.6, half that of "b".
    EXPECT_THAT((std::array{text[1].emSize, text[2].emSize, text[3].emSize}), ElementsAre(1.2f, 0.3f, 0.6f));
    EXPECT_NEAR(text[2].baseline - text[0].baseline, 0.1f, 1e-5);
    EXPECT_TRUE(text[3].style.italic && text[3].style.alpha == 0);
    // The sprite is as high as the em of 0.6 and, with its 20 by 10 image, 1.2 wide.
    EXPECT_NEAR(text[4].cell.Width(), 1.2f, 1e-5);
}

TEST_F(TextLayoutTest, WhatIsNotATagShowsAsText) {
    for (const char* text : {"<blink>a</blink>", "1 < 2 > 0", "<color=#12>", "<size=big>", "<size=nan>", "a<",
                             "<>", "<sprite name=\"moon\">"})
        EXPECT_THAT(Lines(Lay(text)), ElementsAre(text));
    // The first bracket starts no tag, yet the tag right behind it still counts.
    EXPECT_THAT(Lines(Lay("<<b>a")), ElementsAre("<a"));
}

TEST_F(TextLayoutTest, WrapsAtSpacesThenInsideWords) {
    // The box is exactly as wide as "oo oo", so that text fits and anything wider has to wrap.
    const TextFormat format{.box = {Lay("oo oo").bounds.Width(), 0}};
    EXPECT_THAT(Lines(Lay("oo oo  oo\n\no", format)), ElementsAre("oo oo", "oo", "", "o"));
    // Without the tag "oo o" would fit on the first line; with it the break moves ahead of the
    // whole group.
    EXPECT_THAT(Lines(Lay("oo <nobr>o oo</nobr>", format)), ElementsAre("oo", "o oo"));
    EXPECT_THAT(Lines(Lay("oo-ooo", format)), ElementsAre("oo-", "ooo"));
    EXPECT_THAT(Lines(Lay("oooooo", format)), ElementsAre("oooo", "oo"));
    // Even a box narrower than a letter gets one letter a line, so that wrapping comes to an end.
    EXPECT_THAT(Lines(Lay("oo", {.box = {0.01f, 0}})), ElementsAre("o", "o"));
    EXPECT_EQ(Lay("oooooo", {.box = format.box, .wrap = false}).lineCount, 1);
    EXPECT_EQ(Lay("").bounds.Size(), Vec2());
}

TEST_F(TextLayoutTest, AutoSizeTakesTheLargestSizeThatFitsWithoutSplittingAWord) {
    const char* text = "Datenschutz und Bedingungen";
    TextFormat format{.box = {3, 2}, .autoSize = true, .fontSizeMin = 10, .fontSizeMax = 100};
    const TextLayout layout = Lay(text, format);
    EXPECT_TRUE(layout.fits);
    EXPECT_THAT(Lines(layout), ElementsAre("Datenschutz", "und", "Bedingungen"));
    // Half a unit more no longer fits, which shows that the size found was close to the largest
    // possible.
    EXPECT_FALSE(Lay(text, {.box = format.box, .fontSize = layout.fontSize + 0.5f}).fits);
    EXPECT_EQ(Lay("Ja", format).fontSize, 100);
    format.fontSizeMin = 90;
    // The minimum wins over the box: the text stays at 90 although a smaller size was needed to
    // fit.
    EXPECT_EQ(Lay(text, format).fontSize, 90);
}

TEST_F(TextLayoutTest, AlignsInItsBox) {
    const auto bounds = [&](TextAlignment alignment) { return Lay("Hi\nthere", {{8, 4}, alignment}).bounds; };
    // The box is centred on the origin, so a width of 8 puts its left edge at -4 and a height of 4
    // its top at 2.
    EXPECT_FLOAT_EQ(bounds(TextAlignment::TopLeft).min.x, -4);
    EXPECT_FLOAT_EQ(bounds(TextAlignment::TopLeft).max.y, 2);
    EXPECT_LT(Distance(bounds(TextAlignment::Center).Center(), Vec2()), 1e-5);
    EXPECT_LT(Distance(bounds(TextAlignment::BottomRight).Center(), -bounds(TextAlignment::TopLeft).Center()),
              1e-5);
    // One line's height for the first line and two for the spaced second make 3.
    EXPECT_FLOAT_EQ(Lay("a\nb", {.lineSpacing = 2}).bounds.Height(), 3 * Lay("a").bounds.Height());
}

TEST_F(TextLayoutTest, OtherScriptsFallBackJoinAndRunTheirWay) {
    const TextLayout arabic = Lay("ببب 12");
    EXPECT_THAT(Lines(arabic), ElementsAre("12 ببب"));
    EXPECT_EQ(arabic.characters[0].font, &_fonts.Get(FontName::NotoSansArabic));
    // The same letter three times, so a difference in advance can come only from the joined forms.
    EXPECT_NE(arabic.characters[0].advance, arabic.characters[2].advance) << "Initial and final forms differ";

    const TextLayout hindi = Lay("कि");
    // Two code points form one cluster: the first carries both glyphs and the second is marked as
    // continuing it.
    EXPECT_EQ(hindi.characters[0].glyphs.size(), 2u);
    EXPECT_TRUE(hindi.characters[1].continuesCluster);
    // A private-use code point that stands for a whole text has to be laid out like that text.
    _fonts.DefineVirtual(0xE000, {U"कि"});
    EXPECT_EQ(Lay("\uE000").bounds, hindi.bounds);
}

TEST_F(TextLayoutTest, TheRightToLeftFlagOnlyReversesEachLine) {
    // Digits are reversed too, unlike in the Arabic case above, where "12" keeps its order.
    EXPECT_THAT(Lines(Lay("ab 12\ncd", {}, true)), ElementsAre("21 ba", "dc"));
    const auto letters = Lay("ببب", {}, true).characters;
    EXPECT_EQ(letters[0].advance, letters[2].advance) << "There is no second shaping";
}

TEST_F(TextLayoutTest, AFullAtlasStartsAfreshAndLeavesOldGlyphsWhole) {
    GlyphAtlas atlas;
    Font& font = _fonts.Get(FontName::Comfortaa);
    const unsigned glyph = font.Shape(U"W", false)[0].id;
    const Sprite first = atlas.Get(font, {glyph, 256});
    EXPECT_EQ(atlas.Get(font, {glyph, 256}).uv, first.uv);
    Sprite last;
    // The 56 sizes are 56 separate glyphs, together more than one texture holds.
    for (int size = 200; size < 256; ++size) {
        last = atlas.Get(font, {glyph, size});
        EXPECT_TRUE(last.uv.max.x <= 1 && last.uv.max.y <= 1);
    }
    EXPECT_NE(last.texture, first.texture);
    // The atlas has dropped the old texture, and the sprite alone keeps it alive, so its glyph
    // stays drawable.
    EXPECT_EQ(first.texture.use_count(), 1);
}

TEST(FontLibrary, AMissingFontIsAnErrorThatNamesIt) {
    FontLibrary fonts({"/nowhere"});
    EXPECT_THAT([&] { fonts.Get(FontName::Comfortaa); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Comfortaa-Bold.ttf")));
}

} // namespace
} // namespace wisp
