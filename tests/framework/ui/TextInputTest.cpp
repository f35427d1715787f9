/*
 * Types into text fields through the game's keyboard and checks the text kept, the focus events
 * and when the keyboard closes. Taps choose the field, typed characters pass through its rules,
 * and the result shows on the field's label. Start must run first, since it fills the field
 * pointers.
 */
#include "engine/text/Label.h"
#include "framework/ui/text_input/TextInputListeners.h"
#include "framework/ui/text_input/TextInputs.h"
#include "support/BareGame.h"

#include <gmock/gmock.h>

namespace wisp {
namespace {

class TextInputTest : public testing::Test, public Owner {
protected:
    // May run more than once in a test: the game starts anew, and the pointers and subscriptions
    // move to the new fields. Only the note reports its focus.
    void Start() {
        game.Start();
        note = game.Spawn(R"({ "name": "Note", "template": "GUI/WideButton", "children": [{ "name": "Hint" }],
            "components": { "RichTextInput": { "inputField": "Text", "emptyDisplayText": "Hint" } } })")
                   .Get<RichTextInput>();
        age = game.Spawn(R"({ "name": "Age", "template": "GUI/WideButton", "position": [0, 4],
            "components": { "RichTextAgeInput": { "inputField": "Text" } } })")
                  .Get<RichTextInput>();
        note->OnFocusEnable.Subscribe(this, [this] { focus += '+'; });
        note->OnFocusDisable.Subscribe(this, [this] { focus += '-'; });
    }

    std::string focus;
    BareGame game;
    RichTextInput* note = nullptr;
    RichTextInput* age = nullptr;
};

TEST_F(TextInputTest, TheFieldTappedLastHasTheKeyboardUntilItCloses) {
    for (const bool editor : {false, true}) {
        if (editor)
            game.rebind = [](Container& container) { container.Bind<EditorTextInput>().As<ITextInput>(); };
        // The replacement binding is set before the start, so the second round plays the same
        // steps with the editor's input.
        Start();
        game->Tap("Note");
        // A backspace removes a whole character, not a byte: two of them turn "Grüß" into "Gr",
        // and "n" makes "Grn".
        game->Type("Grüß\b\bn");
        EXPECT_FALSE(note->GetObject().Find("Hint")->IsActive());

        game->Tap("Age");
        game->Type("1a");
        // Had the keyboard kept the rejected letter, the backspace would remove only that and
        // leave "14".
        game->Type("\b4");
        EXPECT_EQ(age->Text(), "4") << "the keyboard's own text is corrected too";

        game->Tap("Note");
        // The line break closes the keyboard, so what is typed next reaches no field.
        game->Type("!\n");
        game->Type("unheard");
        EXPECT_THAT(game->Labels(), testing::UnorderedElementsAre("Grn!", "4"));
        // Emptied as it is read, so the second round starts with a clean record.
        EXPECT_EQ(std::exchange(focus, {}), "+-+-");
    }
}

TEST_F(TextInputTest, TheKeyboardClosesOnTheBackKeyAndWithItsField) {
    Start();
    game->Tap("Note");
    game->Back();
    EXPECT_EQ(focus, "+-");
    game->Tap("Note");
    // Deactivating the focused field has to release the keyboard too, with the same event as a
    // normal close.
    note->GetObject().SetActive(false);
    EXPECT_EQ(focus, "+-+-");
    EXPECT_FALSE(game->Get<IScreenKeyboard>().IsActive());
}

TEST_F(TextInputTest, AnAgeIsAtMostTwoDigits) {
    Start();
    int changes = 0;
    age->OnTextChanged.Subscribe(this, [&] { ++changes; });
    // Other characters are dropped, then one leading zero if more follows, then the rest is cut to
    // two: "007" becomes "07".
    const std::pair<const char*, const char*> cases[] = {
        {"7", "7"}, {"07", "7"}, {"007", "07"}, {"123", "12"}, {"a5b", "5"}, {"0", "0"}, {"x", ""}};
    for (const auto& [typed, kept] : cases) {
        age->WriteText(typed);
        EXPECT_EQ(age->Text(), kept);
    }
    // Seven writes give six changes, because "07" is kept as "7", which the field already holds.
    EXPECT_EQ(changes, 6);
}

} // namespace
} // namespace wisp
