/*
 * Checks the text helpers against exact expected strings: Arabic laid out for a label, Base64,
 * length-prefixed gzip and AES. The compressed and encrypted results travel as Base64, so a fault
 * in that codec shows up in the later tests too.
 */
#include "framework/util/Encoding.h"
#include "framework/util/EncryptionService.h"
#include "framework/util/StringExtensions.h"

#include <gtest/gtest.h>

namespace wisp {

namespace {

TEST(FixArabicString, PreparesTextForARightToLeftLabel) {
    // The expected text is in display order. Lines are reversed one by one and digits turn with
    // them, so 12 becomes 21, while tags and placeholders stay readable. Empty lines vanish:
    // "ab\n\ncd\n" gives "ba\ndc".
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"ab\n\ncd\n", "ba\ndc"},
        // Beh takes its first, middle and last forms, and loses its vowel mark.
        {"\u0628\u064E\u0628\u0628", "\uFE91\uFE92\uFE90"},
        {"\u0644\u0627 12", "\uFEFB 21"},
        {"\u0628 {0}", "\uFE8F {0}"},
        {"<color=#F00>\u0628</color>", "<color=#F00>\uFE8F</color>"},
        // A tag that comes twice, and a word that is spelt like it, are each turned once.
        {"<br>\u0628<br> br", "<br>\uFE8F<br> rb"},
        // Tags keep their order and nesting, also around runs that change places.
        {"\u0628 <b>x</b> <b>y</b>", "\uFE8F <b>y</b> <b>x</b>"},
        {"<b>\u0628 <i>x</i> y</b>", "<b>\uFE8F y <i>x</i></b>"},
        {"a<br>b \u0628", "b<br>a \uFE8F"},
    };
    for (const auto& [text, fixed] : cases)
        EXPECT_EQ(StringExtensions::FixArabicString(text), fixed) << text;
}

TEST(Base64, ReadsWithOrWithoutPaddingAndRefusesTheRest) {
    // The explicit length keeps both zero bytes; without it the string would end at the first.
    for (const std::string& bytes :
         {std::string(), std::string("a"), std::string("ab"), std::string("\0\xff\0", 3)})
        EXPECT_EQ(DecryptFromBase64ToString(EncryptToBase64(bytes)), bytes);
    EXPECT_EQ(DecryptFromBase64ToString("YWI"), "ab");
    EXPECT_EQ(DecryptFromBase64ToString("YQ==\n"), "a");
    // In turn: a lone digit, whose six bits cannot fill a byte, padding in the middle, and two
    // characters outside the standard alphabet.
    for (const char* text : {"Y", "Y=Q=", "YW!i", "YWJj-"})
        EXPECT_FALSE(DecryptFromBase64ToString(text)) << text;
}

TEST(CompressString, IsReadBackOnlyWithItsTrueLength) {
    const std::string text(100000, 'w');
    EXPECT_EQ(DecompressString(CompressString(text)), text);
    EXPECT_EQ(DecompressString(CompressString("")), "");

    // The frame is the length as four little-endian bytes, here 4 for "wisp", followed by a gzip
    // stream that opens with 1f 8b.
    const std::string frame = DecryptFromBase64ToString(CompressString("wisp")).value();
    EXPECT_EQ(frame.substr(0, 6), std::string("\4\0\0\0\x1f\x8b", 6));
    // One too few, one too many, then two huge lengths, the first of which is -1 when read as
    // signed.
    for (const char* length : {"\3\0\0\0", "\5\0\0\0", "\xff\xff\xff\xff", "\xff\xff\xff\x7f"})
        EXPECT_FALSE(DecompressString(EncryptToBase64(std::string(length, 4) + frame.substr(4))));
    EXPECT_FALSE(DecompressString(EncryptToBase64(frame.substr(0, frame.size() - 1))));
}

TEST(AesEncryptionService, AgreesWithOtherImplementations) {
    struct Aes : AbstractAesEncryptionService {
        std::vector<uint8_t> Key() const override { return std::vector<uint8_t>(16, 0x11); }
        Iv InitializationVector() const override { return {1}; }
    } aes;
    EXPECT_EQ(aes.EncryptString("wisp"), "Ks7NX4mR4fKf7E99iEAgmg==");
    EXPECT_EQ(aes.DecryptString("Ks7NX4mR4fKf7E99iEAgmg=="), "wisp");
    // AAAA decodes to three bytes, less than one AES block, and the answer is an empty string.
    EXPECT_EQ(aes.DecryptString("AAAA"), "");
}

} // namespace

} // namespace wisp
