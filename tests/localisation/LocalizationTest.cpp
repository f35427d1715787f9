/*
 * Checks how the game picks its language, finds texts and templates, and keeps a label in step.
 * Language settings and texts are written as resources before a start, and StartIn then launches
 * the game under a given device locale. Two codes are followed throughout: the one the app
 * displays and the raw one meant for servers. Stored choices carry over from one start to the
 * next, which the restart test depends on.
 */
#include "engine/text/Label.h"
#include "framework/logging/IDebugService.h"
#include "framework/logging/LogMessage.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/util/StringExtensions.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace wisp {
namespace {

// It is an Owner as well, so tests can subscribe to events with `this`.
class LocalizationTest : public testing::Test, public Owner {
protected:
    // Hindi keeps glyph codes under the key and readable text under the key with ".Origin".
    // English has such a twin too, to show that it is ignored there, and a null text. Some
    // supported languages have no text file, as only their codes are checked.
    LocalizationTest() {
        WriteSettings(false);
        WriteTexts("en", R"({ "Hello": "Hello", "Hello.Origin": "unused", "Blank": null })");
        WriteTexts("de", R"({ "Hello": "Hallo" })");
        WriteTexts("hi", R"({ "Hello": "glyphs", "Hello.Origin": "नमस्ते" })");
        WriteTexts("fa-ir", R"({ "Hello": "سلام" })");
    }

    void WriteSettings(bool autoDetect) {
        game.WriteResource("Localization/Settings/LanguagesSettings.json",
                           fmt::format(R"({{ "DefaultLanguageCode": "en", "AutoDetectLanguage": {},
            "SupportedLanguages": ["en", "de", "ru", "es-mx", "zh-tw", "id", "hi", "fa-ir"] }})",
                                       autoDetect));
    }
    void WriteTexts(std::string_view code, std::string_view values) {
        game.WriteResource(fmt::format("Localization/Text/{}.json", code),
                           fmt::format(R"({{ "LanguageCode": "{}", "TextValues": {} }})", code, values));
    }
    // Each call starts the game again, so use the controller returned by the latest one.
    ILocalizationController& StartIn(std::string locale) {
        game.setup.deviceLocale = std::move(locale);
        return game.Start().Get<ILocalizationController>();
    }

    TestGame game;
};

TEST_F(LocalizationTest, DetectsTheAppsAndTheServersLanguageFromTheDevice) {
    // With detection on, every start follows the device. The fixture's default is off, where only
    // the first run does.
    WriteSettings(true);
    // The app falls back to a language it supports, while the raw code stays closer to the device.
    // Ukrainian shows Russian but remains "uk"; the old code "iw" becomes "he" for servers, and
    // the app uses English. For Finnish both end up as "en".
    const struct {
        const char *locale, *app, *raw;
    } cases[] = {
        {"de_AT", "de", "de"},       {"en-GB", "en", "en-gb"},    {"uk_UA", "ru", "uk"},
        {"es_US", "es-mx", "es-mx"}, {"zh_HK", "zh-tw", "zh-tw"}, {"zh-Hant-MO", "zh-tw", "zh-tw"},
        {"in_ID", "id", "id"},       {"iw_IL", "en", "he"},       {"fi_FI", "en", "en"},
    };
    for (const auto& [locale, app, raw] : cases) {
        const ILocalizationController& texts = StartIn(locale);
        EXPECT_EQ(texts.CurrentLanguageCode(), app) << locale;
        EXPECT_EQ(texts.CurrentRawLanguageCode(), raw) << locale;
    }
}

TEST_F(LocalizationTest, OnlyTheFirstRunDetectsAndAManualChoiceSurvivesARestart) {
    EXPECT_EQ(StartIn("de-DE").CurrentLanguageCode(), "de");
    // The German found in the first run is kept although the device now says Russian.
    EXPECT_EQ(StartIn("ru-RU").CurrentLanguageCode(), "de");

    StartIn("ru-RU").LocalizationChange("hi", true);
    ILocalizationController& texts = StartIn("ru-RU");
    EXPECT_EQ(texts.CurrentLanguageCode(), "hi");
    EXPECT_EQ(texts.CurrentRawLanguageCode(), "hi");

    texts.LocalizationChange("fa-ir", true); // which no server knows
    EXPECT_EQ(texts.CurrentRawLanguageCode(), "en");
    // An unsupported code is not taken; the language falls back to the device's, here Russian.
    texts.LocalizationChange("xx", true);
    EXPECT_EQ(texts.CurrentLanguageCode(), "ru");
}

TEST_F(LocalizationTest, OnlyHindiHasPlainTwinsAndWhatIsMissingIsLogged) {
    game.WriteResource("Localization/Prefabs/hi/Logo.json", "{}");
    ILocalizationController& texts = StartIn("hi-IN");
    EXPECT_EQ(texts.GetText("Hello"), "glyphs");
    // The second argument asks for the readable twin instead of the glyph codes.
    EXPECT_EQ(texts.GetText("Hello", true), "नमस्ते");
    EXPECT_EQ(texts.GetLocalizedTemplate("Logo"), "Localization/Prefabs/hi/Logo");

    texts.LocalizationChange("en");
    std::vector<std::string> logged;
    game->Get<IDebugService>().OnRawLog.Subscribe(
        this, [&logged](const LogMessage& entry) { logged.push_back(entry.message); });
    EXPECT_EQ(texts.GetText("Hello", true), "Hello");
    // Keys are case-sensitive. A missing key logs two messages, that the key is missing and that
    // the text is empty; a null text logs only the second.
    EXPECT_EQ(texts.GetText("hello"), "");
    EXPECT_EQ(texts.GetText("Blank"), "");
    // The listener writes to a local vector, while its owner, the fixture, lives on after the test
    // body. It has to go before the vector does.
    game->Get<IDebugService>().OnRawLog.Unsubscribe(this);
    EXPECT_THAT(logged, testing::ElementsAre("Missing text with key: hello",
                                             "Empty localized text with key: hello, languageCode: en",
                                             "Empty localized text with key: Blank, languageCode: en"));

    LogCapture log;
    // The template was written for Hindi alone, so English gets no path, only a log entry.
    EXPECT_FALSE(texts.GetLocalizedTemplate("Logo"));
    EXPECT_TRUE(log.Has("Missing localized prefab with key: Logo, languageCode: en"));
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageInTextDirectionAndSize) {
    ILocalizationController& texts = StartIn("en-US");
    Object& object = game.Spawn(R"({ "components": {
        "Label": { "alignment": "TopLeft", "fontSizeMax": 80 },
        "LocalizationLabel": { "key": "Hello", "isArabicAlligment": true,
                               "customParams": [{ "localizationCode": "de", "fontAutoSizeMax": 50 }] } } })");
    const Label& label = object.Require<Label>();
    EXPECT_EQ(label.Text(), "Hello");

    texts.LocalizationChange("fa-ir");
    EXPECT_EQ(label.Text(), StringExtensions::FixArabicString("سلام"));
    EXPECT_TRUE(label.IsRightToLeft());
    EXPECT_EQ(label.Format().alignment, TextAlignment::TopRight);

    // The language changes while the label is inactive, so it has to catch up on waking. Besides
    // the text, that undoes the right-to-left flag and the mirrored alignment left from Persian,
    // and applies the German size limit of 50.
    object.SetActive(false);
    texts.LocalizationChange("de");
    object.SetActive(true);
    EXPECT_EQ(label.Text(), "Hallo");
    EXPECT_FALSE(label.IsRightToLeft());
    EXPECT_EQ(label.Format().alignment, TextAlignment::TopLeft);
    EXPECT_EQ(label.Format().fontSizeMax, 50);

    texts.LocalizationChange("en");
    // English has no custom size, so the authored 80 returns.
    EXPECT_EQ(label.Format().fontSizeMax, 80);
}

} // namespace
} // namespace wisp
