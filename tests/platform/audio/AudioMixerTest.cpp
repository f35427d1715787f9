/*
 * Plays a half-second tone through a mixer into a listening ear and judges the result by loudness,
 * frequency and what the playback handle reports. The mixer's clock moves by Tick and the device's
 * by listening, so a test can drive both together through the fixture's Listen, or move one alone
 * to act out a lagging device or a stalled game. Streams are also read directly, without a mixer,
 * to compare samples, and broken Opus data is loaded to see how it is refused.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Resources.h"
#include "support/Ear.h"
#include "support/Fixtures.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <thread>

namespace wisp {
namespace {

constexpr float Frame = 1 / 60.0f;
constexpr float ToneLoudness = 0.354f;

struct AudioMixerTest : testing::Test {
    Heard Listen(float seconds) {
        return ear.Listen(seconds, [this] { mixer.Tick(Frame); });
    }
    /// After a change of volume has had time to glide.
    float SettledLoudness() {
        Listen(0.05f);
        return Listen(0.1f).Loudness();
    }

    TempFolder folder;
    Resources resources{{folder.Path(), FixtureFolder()}};
    std::shared_ptr<const AudioClip> tone = AudioClip::Load(resources, "media/tone");
    Ear ear;
    AudioMixer mixer{&ear};
};

TEST_F(AudioMixerTest, AClipIsHeardOnceAtItsOwnLevelAndLength) {
    EXPECT_FLOAT_EQ(tone->Length(), 0.5f);
    const auto playback = mixer.Play(tone);
    const Heard heard = Listen(0.5f);
    EXPECT_NEAR(heard.Loudness(), ToneLoudness, 0.01);
    EXPECT_NEAR(heard.Frequency(), 440, 6);
    EXPECT_TRUE(Listen(1).IsSilent());
    EXPECT_TRUE(playback->HasEnded());
}

TEST_F(AudioMixerTest, SoundsEndByTheClockWithOrWithoutADevice) {
    AudioMixer deaf(nullptr);
    for (AudioMixer* each : {&mixer, &deaf}) {
        const auto plain = each->Play(tone);
        const auto fast = each->Play(tone, {.pitch = 2});
        const auto looped = each->Play(tone, {.loop = true});
        // At 0.49 seconds the plain sound has 0.01 left, while the one at double pitch has covered
        // 0.98 and is past its 0.5. At 0.6 the loop has wrapped once and stands at 0.1.
        each->Tick(0.49f);
        EXPECT_FALSE(plain->HasEnded());
        EXPECT_TRUE(fast->HasEnded());
        each->Tick(0.11f);
        EXPECT_TRUE(plain->HasEnded());
        EXPECT_FALSE(looped->HasEnded());
        EXPECT_NEAR(looped->Time(), 0.1, 0.001);
    }
}

TEST_F(AudioMixerTest, ADeviceThatLagsTheClockStillPlaysTheLastSyllable) {
    auto playback = mixer.Play(tone);
    Listen(0.4f);
    // The clock passes the clip's end at 0.51 seconds while the device has given out just 0.4, so
    // the last 0.1 has yet to be heard, even with the handle gone.
    mixer.Tick(0.11f);
    ASSERT_TRUE(playback->HasEnded());
    playback.reset();
    EXPECT_NEAR(Listen(0.1f).Loudness(), ToneLoudness, 0.02);
}

TEST_F(AudioMixerTest, ALoopHasNoSeamAndOutlastsALongFrame) {
    auto playback = mixer.Play(tone, {.loop = true});
    Heard heard = Listen(1.6f);
    // The frames came far faster than the game's: the decoding thread gets the time that they take there to
    // fill the second ahead, which the next frame queues.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    const Heard next = Listen(Frame);
    heard.samples.insert(heard.samples.end(), next.samples.begin(), next.samples.end());
    // No tick runs here, so these 0.8 seconds come from what was already queued.
    const Heard stalled = ear.Listen(0.8f, [] {});
    heard.samples.insert(heard.samples.end(), stalled.samples.begin(), stalled.samples.end());
    // A gap would shift the tone's phase: 1200 frames are exactly 11 of its waves.
    for (size_t i = 12000; i < heard.samples.size(); ++i)
        ASSERT_NEAR(heard.samples[i], heard.samples[4800 + i % 1200], 0.1) << i;

    // Two seconds outlast the second queued ahead, so the voice runs dry; the ticks in
    // SettledLoudness must bring it back.
    ear.Listen(2, [] {});
    EXPECT_NEAR(SettledLoudness(), ToneLoudness, 0.01) << "a voice that ran dry starts again";
    playback.reset();
    EXPECT_LT(SettledLoudness(), 0.001);
}

TEST_F(AudioMixerTest, SourceGroupAndListenerVolumesMultiply) {
    folder.Write("Mixer.json", R"({"groups": [{"name": "Sfx", "exposedVolume": "SfxVolume"},
                                              {"name": "Music", "exposedVolume": "MusicVolume"}]})");
    ASSERT_TRUE(mixer.LoadGroups(resources, "Mixer"));
    const auto playback = mixer.Play(tone, {.group = mixer.FindGroup("Sfx"), .volume = 0.5f, .loop = true});
    mixer.SetExposedVolume("MusicVolume", -80);
    EXPECT_NEAR(SettledLoudness(), ToneLoudness / 2, 0.005);
    // Exposed volumes are in decibels: -6 is a factor of about 0.5, which with the source's own
    // 0.5 leaves a quarter. The -80 set on Music is a factor of 0.0001 and must not touch a sound
    // in Sfx.
    mixer.SetExposedVolume("SfxVolume", -6);
    EXPECT_NEAR(SettledLoudness(), ToneLoudness / 4, 0.005);
    mixer.SetListenerVolume(0.5f);
    EXPECT_NEAR(SettledLoudness(), ToneLoudness / 8, 0.005);
    playback->settings.ignoresListener = true;
    EXPECT_NEAR(SettledLoudness(), ToneLoudness / 4, 0.005);
    playback->settings.group = mixer.FindGroup("Music");
    EXPECT_LT(SettledLoudness(), 0.0001);
}

TEST_F(AudioMixerTest, PausingTheAppHoldsSoundsWithoutAnotherTick) {
    // At half pitch the 0.5-second clip lasts a second and sounds at 220 Hz. Half a second of
    // listening leaves it at 0.25, where the pause must hold it, so another half second remains
    // afterwards.
    const auto playback = mixer.Play(tone, {.pitch = 0.5f});
    EXPECT_NEAR(Listen(0.5f).Frequency(), 220, 6);
    mixer.SetPaused(true);
    EXPECT_TRUE(ear.Listen(0.5f, [] {}).IsSilent());
    EXPECT_TRUE(Listen(1).IsSilent());
    EXPECT_NEAR(playback->Time(), 0.25, 0.001);
    mixer.SetPaused(false);
    EXPECT_NEAR(Listen(0.5f).Loudness(), ToneLoudness, 0.02);
    EXPECT_TRUE(Listen(0.5f).IsSilent());
}

/// All that a stream gives, read in the pieces that a device reads: its start, then tenths of a second.
std::vector<AudioFrame> ReadAll(IAudioStream& stream) {
    std::vector<AudioFrame> all;
    for (size_t want = FramesToStart;; want = AudioRate / 10) {
        std::vector<AudioFrame> piece(want);
        // A read may give fewer frames than asked for, so just the count it returns is kept; none
        // at all marks the end.
        const size_t count = stream.Read(piece);
        if (count == 0)
            return all;
        all.insert(all.end(), piece.begin(), piece.begin() + static_cast<long>(count));
    }
}

TEST_F(AudioMixerTest, AClipGivesTheSameSamplesEachTimeItStartsAndLoops) {
    // A seek reads the clip's own decoder from there, so this is what one decoder gives.
    const auto reference = tone->Open();
    reference->Seek(0);
    const std::vector<AudioFrame> expected = ReadAll(*reference);
    ASSERT_EQ(expected.size(), static_cast<size_t>(tone->Length() * AudioRate));
    for (int start = 0; start < 3; ++start) {
        const auto stream = tone->Open();
        EXPECT_EQ(ReadAll(*stream), expected) << "start " << start;
        stream->Seek(0);
        EXPECT_EQ(ReadAll(*stream), expected) << "loop " << start;
    }
}

TEST_F(AudioMixerTest, AMalformedClipIsNamedAndADamagedOneDoesNoHarm) {
    const std::string good = resources.Read("media/tone.opus");
    for (const std::string& bytes : {std::string(), std::string(5000, 'x'), good.substr(0, 60)}) {
        const LogCapture log;
        folder.Write("bad.opus", bytes);
        EXPECT_EQ(AudioClip::Load(resources, "bad"), nullptr);
        EXPECT_TRUE(log.Has("bad.opus"));
    }
    const LogCapture log;
    EXPECT_EQ(AudioClip::Load(resources, "missing"), nullptr);
    for (size_t at = 0; at < good.size(); at += 97) {
        std::string damaged = good;
        // Flipping four bits makes sure that the byte differs. Damage may be refused or may still
        // give a clip; either is accepted, and a clip is played for a moment so that its decoder
        // runs on the damaged data.
        damaged[at] ^= 0x55;
        if (const auto clip = AudioClip::FromOpus("damaged", damaged)) {
            const auto playback = mixer.Play(clip, {.loop = true});
            Listen(0.1f);
        }
    }
}

} // namespace
} // namespace wisp
