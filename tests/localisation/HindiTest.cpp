/*
 * Checks the converter that turns Hindi text into glyph codes in the order they are drawn, and the
 * component that applies it to a label. The codes are code points borrowed from other scripts, so
 * converted text can look like fresh input, and the component must tell its own output from new
 * text.
 */
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "localisation/hindi/HindiConverter.h"
#include "support/BareGame.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace wisp {
namespace {

// The converter works on UTF-8; this wrapper lets the cases be written and compared by code point.
std::u32string Convert(std::u32string_view text) {
    return DecodeUtf8(HindiConverter().Convert(EncodeUtf8(text)));
}

TEST(HindiConverter, GivesGlyphCodesInTheOrderDrawn) {
    // Some signs change places: the short i is typed after its consonant but drawn before it, and
    // a leading र् moves behind the syllable. A letter with a separate nukta gives the same code
    // as the single character. The zero-width joiner is dropped, and the non-joiner becomes a word
    // joiner.
    const std::pair<std::u32string_view, std::u32string_view> cases[] = {
        {U"a  b\n\n{0} ", U"a  b\n\n{0} "},
        {U"a\u200Db\u200Cc", U"ab\u2060c"},
        {U"क्ष ज्ञ", U"\u09AF \u09B0"},
        {U"\u0958 क\u093C", U"\u0958 \u0958"},
        {U"कि", U"\u0A52क"},
        {U"क्ति", U"\u0A5F\u09B3त"},
        {U"स्त्र", U"\u09D3\u0A09"},
        {U"लक्ष्मी", U"ल\u09ADमी"},
        {U"ट्टी", U"ट्टी"},
        {U"ज\u093Cि", U"\u0A57\u095B"},
        {U"र्का", U"का\u09B1"},
        {U"शर्तें", U"शत\u0A90"},
        {U"में", U"म\u0A80"},
    };
    for (const auto& [text, glyphs] : cases)
        EXPECT_EQ(Convert(text), glyphs) << EncodeUtf8(text);
}

// Under the sanitizers this shows that no step reads or writes past a word.
TEST(HindiConverter, TakesAnyJumbleThatCanBeTyped) {
    // Holds marks that cannot start a proper word, a Latin letter and a few glyph codes. The fixed
    // seed repeats the same words on every run. No word may grow to more than twice its length, so
    // nine letters give at most eighteen.
    constexpr std::u32string_view Keys = U"कषजञरटनऩ्््ि़िाेंa\u200D\u09B1\u09AF\u09B3";
    Random random(1);
    for (int i = 0; i < 5000; ++i) {
        std::u32string word;
        for (int length = random.Range(1, 9); length > 0; --length)
            word += random.Pick(Keys);
        EXPECT_LE(Convert(word).size(), 2 * word.size());
    }
}

TEST(HindiConverter, PrintsACollectionALineAnItem) {
    const LogCapture log;
    HindiConverter::PrintCollection(std::vector{3, 0, 12});
    HindiConverter::PrintCollection(std::vector<std::string>{});
    EXPECT_EQ(log.text, "3\n0\n12\n");
}

TEST(HindiTransform, ConvertsNewTextButNotItsOwn) {
    BareGame game;
    game.Start();
    Object& object =
        game.Spawn(R"({ "components": { "Label": { "text": "र्का कि" }, "HindiTransform": {} } })");
    Label& label = object.Require<Label>();
    const auto reactivate = [&] {
        object.SetActive(false);
        object.SetActive(true);
        return DecodeUtf8(label.Text());
    };
    const std::u32string once = Convert(U"र्का कि");
    // Guards the checks below: if converting this word twice changed nothing, they could not
    // notice a second conversion.
    ASSERT_NE(Convert(Convert(U"कार्यालय")), Convert(U"कार्यालय"));

    EXPECT_EQ(reactivate(), once);
    label.SetText("कार्यालय");
    // New text is converted when the object is switched on again, and the next switch leaves that
    // result alone.
    EXPECT_EQ(reactivate(), Convert(U"कार्यालय"));
    EXPECT_EQ(reactivate(), Convert(U"कार्यालय"));
}

} // namespace
} // namespace wisp
