/*
 * Queues spoken lines of different priorities and checks which one speaks, which waits and when
 * each callback comes. Say notes the end of a line, and the fixture notes its start, so the event
 * list shows how the two interleave.
 */
#include "SoundGame.h"

namespace wisp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VoiceManagerTest : public SoundGame {
protected:
    void Say(const std::string& key, int priority = IVoiceManager::NormalPriority) {
        Voices().PlayVoice(key, IVoiceManager::VoiceTag, Note(key + " done"), priority);
    }
};

TEST_F(VoiceManagerTest, EqualsWaitTheirTurnButARepeatOfTheSpeakingLineIsDropped) {
    for (const char* key : {"a", "b", "a", "c"})
        Say(key);
    EXPECT_THAT(Events(), ElementsAre("a"));
    game->Wait(3 * PastTheTone);
    // The next line starts before the callback of the last one is run, hence b ahead of a done.
    // The second a was dropped without a callback.
    EXPECT_THAT(Events(), ElementsAre("b", "a done", "c", "b done", "c done"));
}

TEST_F(VoiceManagerTest, AHigherLineInterruptsAndALowerOrUnplayableOneIsAnsweredAtOnce) {
    Say("a");
    Say("b");
    Voices().PlayPopupVoice("c", IVoiceManager::VoiceTag, Note("c done"));
    // The waiting b is answered first, then the interrupted a, and c starts after both.
    EXPECT_THAT(Events(), ElementsAre("a", "b done", "a done", "c"));
    EXPECT_FALSE(Sounds().IsPlayed("a"));

    Voices().PlayTutorialVoice("a", IVoiceManager::VoiceTag, Note("a done"));
    Say("lost", IVoiceManager::PopupPriority + 1);
    EXPECT_THAT(Events(), ElementsAre("a done", "lost done"));
    game->Wait(2 * PastTheTone);
    EXPECT_THAT(Events(), ElementsAre("c done"));
}

TEST_F(VoiceManagerTest, ALineAskedForByAnInterruptedOnesCallbackIsNotSpokenOver) {
    Voices().PlayVoice("a", IVoiceManager::VoiceTag, {this, [this] { Say("b"); }});
    Say("c", IVoiceManager::PopupPriority);
    // Exactly one of the two may speak, whichever it is; the other has to wait its turn.
    EXPECT_NE(Sounds().IsPlayed("b"), Sounds().IsPlayed("c"));
    game->Wait(2 * PastTheTone);
    EXPECT_THAT(Events(), testing::IsSupersetOf({"b done", "c done"}));
}

TEST_F(VoiceManagerTest, ASceneChangeCutsOneLineAndCarriesTheNextAcross) {
    Say("a");
    Say("b");
    ChangeScene(LevelId::MenuMain);
    EXPECT_THAT(Events(), ElementsAre("a", "a done", "b"));
    EXPECT_FALSE(Listen(0.2f).IsSilent());
    game->Wait(PastTheTone);
    EXPECT_THAT(Events(), ElementsAre("b done"));
}

TEST_F(VoiceManagerTest, StoppingAnswersTheWaitingLinesOnlyOnALanguageChange) {
    Say("a");
    Say("b");
    Voices().StopCurrentVoiceAndQueue();
    // The waiting b gets no callback here, whereas the language change below answers it too.
    EXPECT_THAT(Events(), ElementsAre("a", "a done"));

    Say("a");
    Say("b");
    ChangeLanguage("de");
    Say("english");
    EXPECT_THAT(Events(), ElementsAre("a", "b done", "a done", "english done"));
    EXPECT_TRUE(Listen(PastTheTone).IsSilent());
    EXPECT_THAT(Events(), IsEmpty());
}

} // namespace
} // namespace wisp
