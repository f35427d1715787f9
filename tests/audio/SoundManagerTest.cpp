/*
 * Plays short tones through the sound manager and checks callbacks, stopping, volume, muting,
 * scene changes, language and background music. Whether a sound started is read from the event
 * list; whether it can be heard, and how loudly, from what the ear picks up. Loudness is compared
 * as a ratio to a tone measured in the same test, so no absolute level matters. The last test
 * leaves the prepared table aside and goes through the game's own.
 */
#include "SoundGame.h"
#include "audio/SoundItem.h"
#include "framework/core/FileManager.h"
#include "support/LogCapture.h"

namespace wisp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SoundManagerTest = SoundGame;

TEST_F(SoundManagerTest, CallsBackOnlyForASoundThatPlayedToItsEnd) {
    LogCapture log;
    Sounds().PlaySfx("a", "", Note("a ended"));
    Sounds().PlaySfx("b", "stopped", Note("b ended"));
    Sounds().PlaySfx("c", "loop", Note("c ended"), true);
    // None of the three plays or calls back, and the last alone leaves a line in the log, because
    // it is in the table but has no clip.
    for (const char* key : {"", "unknown", "lost"})
        Sounds().PlaySfx(key, "unplayable", Note("unplayable ended"));
    EXPECT_THAT(Events(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(log.text, "Start sound with null clip: lost\n");
    EXPECT_FALSE(Sounds().IsPlayedTag("unplayable"));

    // At 0.4 of the tone's 0.5 seconds everything still plays, so the stop cuts b short and its
    // callback must not come.
    game->Wait(ToneSeconds - 0.1f);
    Sounds().StopSound(SoundKeyType::tag, "stopped");
    Sounds().StopSound(SoundKeyType::key, "loop"); // a tag is not a key
    EXPECT_THAT(Events(), IsEmpty());

    game->Wait(1);
    EXPECT_THAT(Events(), ElementsAre("a ended"));
    EXPECT_FALSE(Sounds().IsPlayed("a"));
    EXPECT_TRUE(Sounds().IsPlayed("c"));
}

TEST_F(SoundManagerTest, StopsByGroupOrAllHoweverManyPlay) {
    for (int i = 0; i < 8; ++i)
        Sounds().PlaySfx("a");
    Sounds().PlayMusic("b");
    EXPECT_EQ(Events().size(), 9u);

    Sounds().StopSoundGroup(SoundGroup::Sfx);
    EXPECT_FALSE(Sounds().IsPlayedGroup(SoundGroup::Sfx));
    EXPECT_TRUE(Sounds().IsPlayedTag(SoundManager::MusicTag));
    Sounds().StopAll();
    EXPECT_TRUE(Listen(0.1f).IsSilent());
}

TEST_F(SoundManagerTest, DucksAgainstTheTablesVolume) {
    Sounds().PlayMusic("a");
    const float full = Listen(0.3f).Loudness();
    Sounds().StopAll();
    Sounds().PlayMusic("quiet");
    // Lets the change of volume settle before the measurement; what is heard here is thrown away.
    Listen(0.1f);
    EXPECT_NEAR(Listen(0.3f).Loudness() / full, 0.25f, 0.02f);

    // The factor applies on top of the table's volume: 0.25 times 0.5 gives the 0.125 expected
    // below.
    Sounds().ChangeSoundVolume(SoundKeyType::tag, SoundManager::MusicTag, 0.5f, 0.1f);
    Listen(0.2f);
    EXPECT_NEAR(Listen(0.3f).Loudness() / full, 0.125f, 0.02f);
}

TEST_F(SoundManagerTest, AFadeThatOutlastsItsClipLeavesTheNextSoundAlone) {
    Sounds().PlayMusic("b");
    const float full = Listen(0.3f).Loudness();
    Sounds().StopAll();

    Sounds().PlaySfx("a", "", {this, [this] { Sounds().PlayMusic("b"); }});
    // The fade takes 1 second but the clip ends after 0.5, and its callback then starts b.
    // Listening for 1.2 seconds goes past the fade's end, so a fade that still ran would have made
    // b quieter or stopped it.
    Sounds().StopSound(SoundKeyType::key, "a", 1);
    Listen(1.2f);
    EXPECT_NEAR(Listen(0.3f).Loudness() / full, 1, 0.05f);

    Sounds().StopSound(SoundKeyType::key, "b", 0.2f);
    EXPECT_FALSE(Listen(0.1f).IsSilent());
    Listen(0.2f);
    EXPECT_FALSE(Sounds().IsPlayed("b"));
}

TEST_F(SoundManagerTest, AMutedGroupIsSilentAndStaysSoAfterARestart) {
    const auto isHeard = [this](SoundGroup group) {
        Sounds().PlaySound("a", group, "", false, false, nullptr);
        const bool heard = !Listen(0.1f).IsSilent();
        Sounds().StopAll();
        // Lets the stopped sound die away, so that the next group is not taken for heard because
        // of it.
        Listen(0.1f);
        return heard;
    };
    for (const SoundGroup muted : EnumValues<SoundGroup>()) {
        EXPECT_FALSE(Sounds().SwitchSoundGroupState(muted));
        EXPECT_FALSE(isHeard(muted));
        Start();
        for (const SoundGroup group : EnumValues<SoundGroup>())
            EXPECT_EQ(isHeard(group), group != muted) << NameOf(group) << " with " << NameOf(muted) << " off";
        // Switched back on, so that in the next round one group alone is off.
        EXPECT_TRUE(Sounds().SwitchSoundGroupState(muted));
    }
}

TEST_F(SoundManagerTest, ASceneChangeStopsWhatIsNotKeptAndSwapsTheCachedClips) {
    Sounds().PlaySfx("a", "", Note("a ended"));
    // The last argument keeps b across the scene change; a is stopped by it and its callback never
    // comes.
    Sounds().PlaySfx("b", "", Note("b ended"), false, true);
    ChangeScene(LevelId::MenuChoose);
    game->Wait(PastTheTone);
    EXPECT_THAT(Events(), ElementsAre("a", "b", "b ended"));

    // Only a clip that is in memory outlives its file.
    LogCapture log;
    game.WriteResource("Test/a.opus", "");
    game.WriteResource("Test/c.opus", "");
    EXPECT_EQ(Sounds().GetClipLength("a"), 0);
    EXPECT_NEAR(Sounds().GetClipLength("c"), ToneSeconds, 0.01f);
}

TEST_F(SoundManagerTest, ClipsFollowTheLanguage) {
    LogCapture log;
    for (const char* language : {"en", "de"}) {
        ChangeLanguage(language);
        Sounds().PlaySfx("line");
        // Its clip exists in English alone, so in the German round nothing starts, not even the
        // English one.
        Sounds().PlaySfx("english");
    }
    EXPECT_THAT(Events(), ElementsAre("en/line", "en/english", "de/line"));
}

TEST_F(SoundManagerTest, TheSwitchButtonFlipsEachGroupAndShowsTheFirst) {
    Sounds().SetMusicEnabled(false);
    Object& button =
        game.Spawn(R"({ "name": "Switch", "z": 5, "children": [{ "name": "On" }, { "name": "Off" }],
        "components": { "CircleCollider": { "radius": 1 }, "UIItem": {}, "SwitchSoundGroupButton":
            { "groups": ["Sfx", "Music"], "activatedSprite": ["On"], "deactivatedSprite": ["Off"] } } })");
    EXPECT_TRUE(button.Find("On")->IsActive());
    EXPECT_FALSE(button.Find("Off")->IsActive());

    // Each group is flipped from its own state: effects go from on to off, music from off to on.
    // The sprite follows Sfx, the first in the list.
    game->Tap("Switch");
    EXPECT_FALSE(Sounds().SoundsEnabled());
    EXPECT_TRUE(Sounds().MusicEnabled());
    EXPECT_TRUE(Sounds().VoiceEnabled());
    EXPECT_FALSE(button.Find("On")->IsActive());
    EXPECT_TRUE(button.Find("Off")->IsActive());
}

TEST_F(SoundManagerTest, BackgroundMusicNeverDoublesAndRepeatsOnlyALoneTrack) {
    for (const char* tracks : {R"(["a", "b"])", R"(["c"])"}) {
        const std::string tree =
            std::string(R"({ "components": { "BGMusicController": { "bgMusic": )") + tracks + "} } }";
        game.Spawn(tree);
        game.Spawn(tree);
        // In 1.75 seconds tones of 0.5 start at 0, 0.5, 1 and 1.5, which makes four. Two
        // controllers playing at once would give eight.
        game->Wait(ToneSeconds * 3.5f);
        EXPECT_THAT(Events(), testing::AnyOf(ElementsAre("a", "b", "a", "b"), ElementsAre("b", "a", "b", "a"),
                                             ElementsAre("c", "c", "c", "c")));
        ChangeScene(LevelId::MenuMain);
    }
}

TEST(SoundTableTest, EveryEntryCanBePlayed) {
    TestGame game;
    game.Start();
    const std::vector<SoundItem> table = SoundConfigLoader::LoadConfig(game->Get<FileManager>());
    // Without this an empty table would pass, as the loop would check nothing.
    ASSERT_FALSE(table.empty());
    for (const SoundItem& item : table)
        EXPECT_TRUE(game->Get<SoundManager>().IsClipExists(item.soundId)) << item.soundId;
}

} // namespace
} // namespace wisp
