/*
 * Spawns localisation components from JSON and checks what their labels, sprites and child objects
 * show as the language changes. The fixture writes an English and a German text under the key "k"
 * before the game starts, and tests add further resources or bindings before the start as well.
 * After that, LocalizationChange drives the components, and the tests read the result from the
 * label or the object tree.
 */
#include "engine/core/Fields.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/text/Label.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/ui/sprites/UniversalSprite.h"
#include "localisation/components/FontsHolder.h"
#include "localisation/components/LocalizedObjects.h"
#include "support/BareGame.h"

#include <gtest/gtest.h>

namespace wisp {
namespace {

// The English text has tags and spaces, to show that components treat them apart from letters. The
// German one is three plain letters, which keeps counting simple.
class Localised : public testing::Test {
protected:
    Localised() {
        game.WriteResource("Localization/Text/en.json",
                           R"({ "LanguageCode": "en", "TextValues": { "k": "Go <b>o</b> co" } })");
        game.WriteResource("Localization/Text/de.json",
                           R"({ "LanguageCode": "de", "TextValues": { "k": "Los" } })");
    }

    // Takes the inside of the components object, without its braces, and adds it after an empty
    // Label. It starts the game, so resources and bindings must be ready before the call.
    Label& SpawnLabel(const std::string& component) {
        game.Start();
        return game.Spawn(R"({ "components": { "Label": {}, )" + component + "} }").Require<Label>();
    }
    ILocalizationController& Language() { return game->Get<ILocalizationController>(); }

    BareGame game;
};

TEST_F(Localised, StairsDecorateEachLetterOnceByItsPlace) {
    // The two patterns take turns over the letters alone: G gets the first, o the second, o the
    // first, c the second, o the first. Spaces and the bold tags pass through without using up a
    // turn. The second pattern names no colour and falls back to white.
    const Label& label = SpawnLabel(R"("StairsLocalizationLabel": { "key": "k", "titlePattern": [
        { "charColor": "#ff0000", "charOffset": 0.5 }, { "charOffset": -2 } ] })");
    const auto red = [](std::string c) { return "<voffset=0.5><color=#FF0000>" + c + "</color></voffset>"; };
    const auto white = [](std::string c) { return "<voffset=-2><color=#FFFFFF>" + c + "</color></voffset>"; };
    EXPECT_EQ(label.Text(), red("G") + white("o") + " <b>" + red("o") + "</b> " + white("c") + red("o"));
    EXPECT_EQ(label.ShownText(), "Go o co");
}

TEST_F(Localised, ABorderSymbolStandsBesideTheTextOfEveryLanguage) {
    // The left symbol turns into a sprite tag with a space after it, while a blank right symbol
    // adds nothing.
    const Label& label = SpawnLabel(R"("LocalizationLabelWithBorderSprites": {
        "key": "k", "leftSymbol": "GUI/Kit/starFull", "rightSymbol": " " })");
    Language().LocalizationChange("de");
    EXPECT_EQ(label.Text(), "<sprite name=\"GUI/Kit/starFull\"> Los");
}

TEST_F(Localised, TheEndingAppearsADotAtATimeAndStartsOverWithANewLanguage) {
    const Label& label = SpawnLabel(R"("LocalizationLabelWithEndLineAnimation": { "key": "k" })");
    // Stops the English ending partway, so that the count of 3 below can only come from starting
    // over.
    game->Wait(0.7f);
    Language().LocalizationChange("de");
    std::vector<int> counts;
    // "Los" and its three dots make six characters. One more dot shows every half second, from 3
    // up to 6, and then the ending begins again at 3.
    for (int i = 0; i < 5; ++i, game->Wait(0.5f))
        counts.push_back(label.MaxVisibleCharacters());
    EXPECT_EQ(counts, (std::vector{3, 4, 5, 6, 3}));
    EXPECT_EQ(label.Text(), "Los...");
}

TEST_F(Localised, AuthoredArabicIsFixedOnce) {
    Label& label = SpawnLabel(
        R"("Label": { "text": "سلام", "alignment": "TopLeft" }, "ArabicFixerLabel": { "labels": ["."] })");
    // Switching the object off and on gives the component a second chance to run. The text must
    // not be fixed again, as that would spoil letters already put in their joined forms.
    label.GetObject().SetActive(false);
    label.GetObject().SetActive(true);
    // Four typed letters become three glyphs, because lam and alef join into one. The alignment is
    // mirrored along with the direction, from TopLeft to TopRight.
    EXPECT_EQ(label.Text(), "\uFEB3\uFEFC\uFEE1");
    EXPECT_TRUE(label.IsRightToLeft());
    EXPECT_EQ(label.Format().alignment, TextAlignment::TopRight);
}

TEST_F(Localised, ALabelAboutToShowHasItsTextAheadAndKeepsItsLayoutAsItShows) {
    game.Start();
    Language().LocalizationChange("de");
    Object& window = game.Spawn(R"({ "active": false, "children": [ { "components": {
        "Label": { "autoSize": true, "fontSizeMax": 60 },
        "LocalizationLabel": { "key": "k", "customParams": [ { "localizationCode": "de", "fontAutoSizeMax": 40 } ] }
    } } ] })");
    Label& label = *window.Children()[0]->Get<Label>();
    auto& renderSystem = game->Get<RenderSystem>();
    // The window is still inactive, yet ShowSoon must already give its labels the German text and
    // the German size limit of 40.
    renderSystem.ShowSoon(window);
    EXPECT_EQ(label.Text(), "Los");
    EXPECT_EQ(label.Format().fontSizeMax, 40);

    Owner listener;
    int changes = 0;
    // Subscribed only after the text was set ahead, so the counter sees just what activation does.
    // Setting the same text again would count as a change and cost the layout made ahead.
    label.OnTextChanged.Subscribe(&listener, [&] { ++changes; });
    renderSystem.BuildFrame();
    window.SetActive(true);
    EXPECT_EQ(changes, 0) << "what was laid out ahead stays";
    EXPECT_EQ(label.Text(), "Los");

    // English has no size of its own here, so the label must return to the authored 60 and not
    // keep the German 40.
    Language().LocalizationChange("en");
    EXPECT_EQ(label.Text(), "Go <b>o</b> co");
    EXPECT_EQ(label.Format().fontSizeMax, 60) << "as authored, not as the language before had it";
}

TEST_F(Localised, AFontsHolderGivesEachLanguageItsFont) {
    game.WriteResource("Fonts/Plain.json", R"({ "font": "DejaVuSans" })");
    // Only German is given a font. Its entry names the Plain resource, which in turn names
    // DejaVuSans; English has no entry and gets Comfortaa back. The binding is set before
    // SpawnLabel, which starts the game.
    game.rebind = [](Container& app) {
        app.Bind<FontsHolder>(FontsHolderData{.customFonts = {{"de", "Plain"}}});
    };
    const Label& label = SpawnLabel(R"("LocalizationLabel": { "key": "k" })");
    Language().LocalizationChange("de");
    EXPECT_EQ(label.GetFont(), FontName::DejaVuSans);
    Language().LocalizationChange("en");
    EXPECT_EQ(label.GetFont(), FontName::Comfortaa);
}

TEST_F(Localised, ObjectsAndTemplatesFollowTheLanguage) {
    game.WriteResource("Localization/Prefabs/en/Sign.json", R"({ "name": "English", "position": [3, 3] })");
    game.WriteResource("Localization/Prefabs/de/Sign.json", R"({ "name": "German" })");
    game.Start();
    Object& root = game.Spawn(R"({
        "components": { "LocalizationTemplate": { "key": "Sign" }, "LocalizationObject": {
            "defaultObject": "Any", "objectsData": [ { "languageCode": "de", "object": "De" } ] } },
        "children": [ { "name": "Any" }, { "name": "De", "active": false } ] })");
    // The template's own position of 3, 3 is dropped: the instance sits at its parent's origin.
    EXPECT_EQ(root.Find("English")->GetTransform().LocalPosition(), Vec3());

    Language().LocalizationChange("de");
    game->Step();

    EXPECT_TRUE(root.Find("German") && !root.Find("English"));
    // A language listed in objectsData shows its own object and hides the default one, even though
    // "De" was authored inactive.
    EXPECT_TRUE(root.Find("De")->IsActive() && !root.Find("Any")->IsActive());
}

TEST_F(Localised, ASpriteIsNamedAfterItsKeyAndTheLanguage) {
    // Records the name it is given instead of looking up a picture, so the test needs no sprite
    // for it.
    struct Named : UniversalSprite {
        void SetSprite(std::string_view spriteName) override { name = spriteName; }
        std::string name;
    };
    game.Start();
    Object& object = game.Spawn(R"({ "active": false, "components": { "SpriteRenderer": {} } })");
    // The component is added in code, so its fields are described and loaded by hand. The object
    // stays inactive until that is done, so that the component wakes with its key and sprites in
    // place.
    const auto& sprite = object.Add<Named>();
    Fields fields;
    object.Add<LocalizationSprite>().Describe(fields);
    const Node record = Node::Parse(R"({ "key": "flag", "sprites": ["."] })", "Test").On(object, object);
    fields.Load({&record, 1});
    object.SetActive(true);

    Language().LocalizationChange("de");

    // The name is the key, an underscore and the language code: "flag" and "de" give "flag_de".
    EXPECT_EQ(sprite.name, "flag_de");
}

TEST_F(Localised, APickerUnfoldsTheOtherLanguagesAndFoldsUpOnAChoice) {
    // Each entry begins with a comma because the list follows the Caption child. The buttons'
    // colliders start disabled, so the first tap can only reach the picker itself.
    std::string buttons;
    for (const std::string_view code : {"en", "de", "es", "fr", "ru"})
        buttons.append(R"(, { "name": ")")
            .append(code)
            .append(R"(", "components": { "BoxCollider": { "enabled": false }, "UIItem": {},
            "LocalizationPickButton": { "deployedButton": "..", "localizationCode": ")")
            .append(code)
            .append("\" } } }");
    game.Start();
    const Object& picker = game.Spawn(R"({ "name": "Picker", "components": { "BoxCollider": {}, "UIItem": {},
        "LocalizationDeployedButton": { "buttons": ["en", "de", "es", "fr", "ru"], "authorLabels": ["Caption"] } },
        "children": [ { "name": "Caption" })" +
                                      buttons + "] }");
    const auto place = [&](const char* code) { return picker.Find(code)->GetTransform().LocalPosition(); };

    game->Tap("Picker");
    game->Wait(1);
    // The current language keeps the picker's place while the others spread out in steps of 2.3:
    // German straight below, Russian one step further to the right. The caption gives way
    // meanwhile.
    EXPECT_EQ(place("en"), Vec3());
    EXPECT_EQ(place("de"), Vec3(0, -2.3f, -1));
    EXPECT_EQ(place("ru"), Vec3(2.3f, -2.3f, -1));
    EXPECT_FALSE(picker.Find("Caption")->IsActive());

    game->Tap("fr");
    game->Wait(1);
    EXPECT_EQ(Language().CurrentLanguageCode(), "fr");
    // The chosen button takes the front place, and the others can no longer be touched once the
    // picker is folded.
    EXPECT_EQ(place("fr"), Vec3(0, 0, -0.5f));
    EXPECT_FALSE(game->FindTouchable("de"));
}

} // namespace
} // namespace wisp
