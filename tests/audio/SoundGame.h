/*
 * Sets up a running game whose sound output can be listened to and whose started clips are logged
 * by name. The constructor writes the clips, the sound table, the languages and the scenes before
 * it starts the game, which then reads them. Clip starts and the callbacks made by Note go into
 * one list, so a test can check their order against each other.
 */
#pragma once

#include "audio/SoundManager.h"
#include "audio/VoiceManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Files.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/scenes/LevelChanger.h"
#include "support/Ear.h"
#include "support/Fixtures.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace wisp {

/// The game with empty scenes, in English and German, and a table whose every clip is the same short tone.
class SoundGame : public testing::Test, public Owner {
protected:
    static constexpr float ToneSeconds = 0.5f;
    static constexpr float PastTheTone = ToneSeconds + 0.1f;

    SoundGame() {
        const std::string tone = ReadFile(FixtureFolder() / "media/tone.opus").value();
        // The table below also names Test/lost and paths under Test/ru, for which no file is
        // written. English has both line and english, German has line alone.
        for (const std::string clip : {"a", "b", "c", "en/line", "de/line", "en/english"})
            game.WriteResource("Test/" + clip + ".opus", tone);
        game.WriteResource("Sounds/SoundsConfig.json", R"([
            { "SoundId": "a", "ClipResourcesPath": "Test/a" },
            { "SoundId": "b", "ClipResourcesPath": "Test/b" },
            { "SoundId": "c", "ClipResourcesPath": "Test/c", "_scenes": [2] },
            { "SoundId": "a", "ClipResourcesPath": "Test/b" },
            { "SoundId": "quiet", "Volume": 0.25, "ClipResourcesPath": "Test/a" },
            { "SoundId": "line", "ClipResourcesPath": "Test/ru/line" },
            { "SoundId": "english", "ClipResourcesPath": "Test/ru/english" },
            { "SoundId": "lost", "ClipResourcesPath": "Test/lost" } ])");
        game.WriteResource("Localization/Settings/LanguagesSettings.json",
                           R"({ "DefaultLanguageCode": "en", "SupportedLanguages": ["en", "de"] })");
        for (const std::string scene : {"Logo", "MenuMain", "MenuChoose"})
            game.WriteResource("Scenes/" + scene + ".json", R"({ "components": { "Camera": {} } })");
        game.setup.audio = &ear;
        Start();
    }

    // May be called again to restart the game; the new game has to be subscribed to afresh. The
    // prefix is cut off, so Test/en/line is noted as en/line.
    void Start() {
        game.Start().Get<AudioMixer>().OnPlay.Subscribe(this, [this](const AudioClip& clip) {
            events.push_back(clip.Name().substr(std::string_view("Test/").size()));
        });
    }

    SoundManager& Sounds() { return game->Get<SoundManager>(); }
    VoiceManager& Voices() { return game->Get<VoiceManager>(); }

    Callback<> Note(std::string text) {
        return {this, [this, text] { events.push_back(text); }};
    }
    /// What has started to play and what has been noted, since this was last asked.
    std::vector<std::string> Events() { return std::exchange(events, {}); }

    Heard Listen(float seconds) {
        return ear.Listen(seconds, [this] { game->Step(); });
    }
    void ChangeScene(LevelId level) {
        game->Get<LevelChanger>().StartLoadLevel(level, false);
        game->Step();
    }
    void ChangeLanguage(std::string_view code) {
        game->Get<ILocalizationController>().LocalizationChange(code);
    }

    // The ear and the events are declared before the game, so they are destroyed after it: the
    // game holds a pointer to the ear, and its callbacks write to the events.
    Ear ear;
    std::vector<std::string> events;
    TestGame game;
};

} // namespace wisp
