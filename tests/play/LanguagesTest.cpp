/*
 * Holds each supported language to the English text table and the sound list, and checks that a
 * chosen language takes hold. The fixture starts a game and reads the language codes, English
 * texts and sounds through that game's resources. Its tests switch languages through the
 * localization controller or the settings screen, then look at texts, glyphs, clips and labels.
 * One test instead scans the source tree for quoted keys. The first-run and sound-switch tests
 * start games of their own, so no earlier choice reaches them.
 */
#include "audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/neighbours/IVoiceManager.h"
#include "framework/util/StringExtensions.h"
#include "support/TestGame.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

namespace wisp {
namespace {

using Keys = std::set<std::string>;

Json Load(const Resources& resources, const std::string& path) {
    // The last two arguments make malformed text throw and let comments stand in the JSON.
    return Json::parse(resources.Read(path), nullptr, true, true);
}

/// Every text in double quotes, in the code and in the templates.
Keys QuotedTexts() {
    // The working directory must hold "authored". Its real path is taken, with links resolved, so
    // the parent is the folder that it truly lies in.
    const std::filesystem::path checkout = std::filesystem::canonical("authored").parent_path();
    Keys texts;
    for (const char* folder : {"src", "resources"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(checkout / folder)) {
            if (!Keys{".h", ".cpp", ".json"}.contains(entry.path().extension()))
                continue;
            const std::string source = ReadFile(entry.path()).value();
            // A text ends at the next quote or at the line's end, so an unpaired quote spoils no
            // more than its own line. In x("a", "b") the first quote is at 2 and its end at 4,
            // which gives a; the search goes on from 5 and finds the next at 7. An escaped quote
            // also ends a text.
            for (size_t open = 0, close = 0; (open = source.find('"', close + 1)) != source.npos;) {
                close = std::min(source.find_first_of("\"\n", open + 1), source.size());
                texts.insert(source.substr(open + 1, close - open - 1));
            }
        }
    return texts;
}

/// What a key has before its first dot or underscore, with that mark; nothing if it has neither.
std::string FamilyOf(const std::string& key) {
    // "Popup.Title" gives "Popup." and "s_click" gives "s_". With no mark, npos + 1 wraps to 0 and
    // the result is empty.
    return key.substr(0, key.find_first_of("._") + 1);
}

// ASSERT_TRUE leaves only this function: if the name never appears, the failure is recorded,
// nothing is tapped and the calling test goes on.
void TapWhenThere(Driver& driver, const char* name) {
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.FindTouchable(name).has_value(); })) << name;
    driver.Tap(name);
}

class Languages : public testing::Test {
protected:
    Languages() {
        const Resources& resources = game.Start().Get<Resources>();
        codes = Load(resources, "Localization/Settings/LanguagesSettings.json")["SupportedLanguages"];
        english = Load(resources, "Localization/Text/en.json")["TextValues"];
        sounds = Load(resources, "Sounds/SoundsConfig.json");
    }

    // Asked of the current run at each call, so it still holds after a test has started the game
    // again.
    ILocalizationController& Language() { return game->Get<ILocalizationController>(); }

    TestGame game;
    std::vector<std::string> codes;
    Json english, sounds;
};

TEST_F(Languages, EachHasEveryTextWithItsPlaceholdersAndGlyphs) {
    // An empty list would let the loops below pass without checking anything.
    ASSERT_EQ(codes.size(), 8u);
    FontLibrary& fonts = game->Get<FontLibrary>();
    for (const std::string& code : codes) {
        Language().LocalizationChange(code);
        for (const auto& [key, original] : english.items()) {
            SCOPED_TRACE(fmt::format("{}: {}", code, key));
            const std::string plain = Language().GetText(key, true), shown = Language().GetText(key);
            EXPECT_FALSE(plain.empty());
            // Only the number of opening braces is compared, so a translation may put its
            // placeholders in another order.
            EXPECT_EQ(std::ranges::count(plain, '{'), std::ranges::count(original.get<std::string>(), '{'));
            // Arabic is checked in the form that FixArabicString returns, whose characters may
            // differ from those in the table. A line break needs no glyph.
            for (const char32_t c :
                 DecodeUtf8(Language().IsArabic() ? StringExtensions::FixArabicString(shown) : shown))
                EXPECT_TRUE(c == U'\n' || fonts.FindVirtual(c) || fonts.FindFor(c, FontName::Comfortaa))
                    << int(c);
        }
    }
}

TEST_F(Languages, EachHasAClipForEverySound) {
    for (const std::string& code : codes)
        for (const Json& sound : sounds) {
            // The list names the clips in the "ru" folder; for "de", "/ru/" becomes "/de/". A path
            // without that folder stays the same for each language.
            const std::string path = ReplaceAll(sound["ClipResourcesPath"], "/ru/", "/" + code + "/");
            EXPECT_TRUE(AudioClip::Load(game->Get<Resources>(), path)) << path;
        }
}

// Keys come in families, "Popup." or "s_", so whatever is quoted and begins like one is taken for a key.
TEST_F(Languages, EveryKeyThatCodeOrContentNamesIsInItsTable) {
    Keys known, families;
    for (const auto& [key, text] : english.items())
        known.insert(key);
    for (const Json& sound : sounds)
        known.insert(sound["SoundId"].get<std::string>());
    std::ranges::transform(known, std::inserter(families, families.end()), FamilyOf);
    // Keys without a mark give an empty family. Left in, it would make every quoted text without a
    // dot or underscore count as a key.
    families.erase("");

    // These begin like keys of a family but are not looked up in the tables.
    const Keys preferences{"Common.FeedbackSuccess", "Common.LastSessionTimer", "Common.Rate.Available",
                           "Common.TotalSessionTimer"};
    for (const std::string& text : QuotedTexts()) {
        if (!families.contains(FamilyOf(text)) || preferences.contains(text) || text.ends_with(".json"))
            continue;
        // The code completes some keys with a number or a name.
        const std::string stem = text.substr(0, text.find('{'));
        // The first key not below the stem: if any key starts with the stem, this one does. For
        // "Popup.{}" the stem is "Popup.", and one key of that family is enough.
        const auto match = known.lower_bound(stem);
        const bool partial = stem != text || stem.ends_with('.') || stem.ends_with('_');
        // Adding "0" accepts a text that the code completes with a number, as long as the
        // numbering has a 0.
        EXPECT_TRUE(known.contains(text) || known.contains(text + "0") ||
                    (partial && match != known.end() && match->starts_with(stem)))
            << text;
    }
}

TEST_F(Languages, AChoiceInTheSettingsChangesLabelsAndVoicesAtOnceAndLasts) {
    TapWhenThere(*game, "Settings");
    TapWhenThere(*game, "Language");
    TapWhenThere(*game, "de");
    EXPECT_THAT(game->Labels(), testing::Contains("Sprache"));

    const Owner listener;
    float seconds = 0;
    game->Get<AudioMixer>().OnPlay.Subscribe(&listener,
                                             [&](const AudioClip& clip) { seconds = clip.Length(); });
    game->Get<IVoiceManager>().PlayVoice("goodAction1");
    // The clip is recognised by its length alone. If nothing is played, seconds stays 0.
    EXPECT_EQ(seconds, AudioClip::Load(game->Get<Resources>(), "Sounds/Voices/de/goodAction1")->Length());

    // The second run begins under a French locale, which must not displace the saved choice.
    game.Set("locale", "fr-FR");
    game.Start();
    EXPECT_EQ(Language().CurrentLanguageCode(), "de");
}

TEST_F(Languages, TheCreditsFollowTheLanguageButKeepTheirNames) {
    for (const auto& [code, heading] : {std::pair{"en", "Crafts"}, {"de", "Gestaltung"}}) {
        Language().LocalizationChange(code);
        TapWhenThere(*game, "About");
        game->Wait(2);
        EXPECT_THAT(game->Labels(), testing::IsSupersetOf({heading, "Festival (SLT)"}));
        // Leaves the credits, so that the next round can find "About" again.
        game->Back();
        game->Wait(2);
    }
}

// Both separators and a bare code are tried, and a language outside the list falls back to
// English. Each locale gets a new game, as a saved choice would win over it.
TEST(FirstRun, FollowsTheLocale) {
    for (const auto& [locale, code] :
         {std::pair{"pt_BR", "pt"}, {"hi-IN", "hi"}, {"ar", "ar"}, {"ja-JP", "en"}}) {
        TestGame game;
        game.Set("locale", locale);
        EXPECT_EQ(game.Start().Get<ILocalizationController>().CurrentLanguageCode(), code);
    }
}

TEST(SettingsPopup, EachSwitchTurnsOffItsOwnGroup) {
    TestGame game;
    TapWhenThere(game.Start(), "Settings");
    const std::pair<const char*, SoundGroup> switches[] = {
        {"Effects", SoundGroup::Sfx}, {"Music", SoundGroup::Music}, {"Voice", SoundGroup::Voice}};
    // Each group must still be on when its turn comes, so a switch that also silenced a later
    // group fails in the next round.
    for (const auto& [name, group] : switches) {
        EXPECT_TRUE(game->Get<SoundManager>().GetSoundGroupState(group));
        TapWhenThere(*game, name);
        EXPECT_FALSE(game->Get<SoundManager>().GetSoundGroupState(group));
    }
}

} // namespace
} // namespace wisp
