/*
 * Drives an AudioSource component inside a stepping world and checks by ear when it sounds, holds
 * and stops, and that a clip named in its data but not found makes instantiation throw.
 */
#include "engine/audio/AudioSource.h"

#include "engine/base/ContentError.h"
#include "platform/MediaWorld.h"

namespace wisp {
namespace {

using AudioSourceTest = MediaWorld;

TEST_F(AudioSourceTest, PlaysPausesAndEndsWhateverTheTimeScale) {
    // A scale of 0 stops scaled time, yet the mixer is ticked by the unscaled delta, so the sound
    // must go on.
    world.Time().SetScale(0);
    auto& source = Make(R"("AudioSource": {"clip": "media/tone", "volume": 0.5})").Require<AudioSource>();
    source.Play();
    EXPECT_NEAR(Run(0.25f).Loudness(), 0.177, 0.01);
    source.SetPaused(true);
    EXPECT_TRUE(Run(1).IsSilent());
    EXPECT_NEAR(source.Position(), 0.25, 0.001);
    source.SetPaused(false);
    // From 0.25 this reaches 0.45 of the clip's 0.5 seconds; the next 0.1 takes it past the end.
    EXPECT_FALSE(Run(0.2f).IsSilent());
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopEndsWithItsClipItsActivityOrItsObject) {
    const std::function<void(AudioSource&)> endings[] = {
        [](AudioSource& source) { source.SetClip(nullptr); },
        [](AudioSource& source) { source.GetObject().SetActive(false); },
        [](AudioSource& source) { source.GetObject().Destroy(); },
    };
    for (const auto& end : endings) {
        Object& object =
            Make(R"("AudioSource": {"clip": "media/tone", "loop": true, "playOnActivate": true})");
        Run(1);
        EXPECT_FALSE(Run(0.1f).IsSilent());
        end(object.Require<AudioSource>());
        EXPECT_TRUE(Run(0.1f).IsSilent());
    }
}

TEST_F(AudioSourceTest, AMissingAuthoredClipIsAContentError) {
    EXPECT_THROW(Make(R"("AudioSource": {"clip": "media/none"})"), ContentError);
}

} // namespace
} // namespace wisp
